/*
 * Checks the work done on the millisecond tick: key scanning, the seconds timer, the power latch,
 * battery supervision, LED blinking and the microphone level. Tests set pins, counters or ADC
 * values by hand and advance time with tick(), so a delay is exact to the millisecond. Outputs are
 * read back from Key, the RGB globals and the simulated pins. The counters live in globals, which
 * is why init() and freshScanner() bring them to a known state first.
 */
#include <QtTest>

#include "fwtest.h"

class KeysTest : public QObject
{
    Q_OBJECT

private:
    static void enter(bool down)
    {
        // The key pulls its pin low when pressed; released, the pin goes back to its idle level.
        if (down)
            fw_host_gpio_set_input(GPIOE, 5, 0);
        else
            fw_host_gpio_release_input(GPIOE, 5);
    }

    // Fresh scanner with both keys released long enough to clear the power-on lock.
    static void freshScanner()
    {
        Key_Scan_Initial();
        tick(150);
        Key = 0;
    }

private slots:
    void init()
    {
        resetBoard();
        key_interface_init();
        power_ctrl_interface_init();
        RGB_interface_init();
        power_service_init();
        SetRGB(RGB_OFF, RGB_DARK);
        // With both limits at 0 the zeroed ADC buffer still passes as a good battery, so the tests
        // for other things see no warning or power-off.
        BATT_LOW_VALUE = 0;
        BATT_EMPTY_VALUE = 0;
        for (int i = 0; i < ANALOG_NUM; i++)
            hwAdcBuffer[i] = 0;
    }

    void pressTimeline_data()
    {
        QTest::addColumn<bool>("owned");
        QTest::addColumn<int>("holdMs");
        QTest::addColumn<int>("code");
        QTest::newRow("20 ms tap") << false << 20 << 0;
        QTest::newRow("100 ms tap") << false << 100 << int(KEY_STOP);
        QTest::newRow("100 ms tap, key owned") << true << 100 << int(KEY_SHORT_OWNED);
        QTest::newRow("1 s press") << false << 1000 << int(KEY_STOP);
    }

    void pressTimeline()
    {
        QFETCH(bool, owned);
        QFETCH(int, holdMs);
        QFETCH(int, code);
        freshScanner();
        // Asking for button 1 sets KeyGoLineFlag, and the same press then gives KEY_SHORT_OWNED
        // instead of KEY_STOP.
        if (owned)
            button_state(1);
        enter(true);
        tick(holdMs);
        // A short press gives no code while the key is down. It comes after the release: not yet
        // after 25 ms, but there after 25 + 15 = 40.
        QCOMPARE(int(Key), 0);
        enter(false);
        tick(25);
        QCOMPARE(int(Key), 0); // the release is debounced for 30 ms
        tick(15);
        QCOMPARE(int(Key), code);
    }

    void longPress_data()
    {
        QTest::addColumn<bool>("owned");
        QTest::addColumn<int>("code");
        QTest::newRow("power off") << false << int(KEY_POWER);
        QTest::newRow("owned") << true << int(KEY_LONG_OWNED);
    }

    void longPress()
    {
        QFETCH(bool, owned);
        QFETCH(int, code);
        freshScanner();
        if (owned)
            button_state(1);
        enter(true);
        tick(1500);
        // A long press reports while the key is still down, between 1500 and 1600 ms.
        QCOMPARE(int(Key), 0);
        tick(100);
        QCOMPARE(int(Key), code);
        Key = 0;
        tick(1000); // repeat phase: no further code while held
        enter(false);
        tick(100);
        // The release after a long press must not add a short-press code.
        QCOMPARE(int(Key), 0);
    }

    void keyHeldAtPowerUpGivesNothing()
    {
        // Pressed before the scanner starts, so the press that switched the robot on is ignored
        // for as long as it lasts. After a release, the next press counts normally.
        enter(true);
        Key_Scan_Initial();
        tick(3000);
        QCOMPARE(int(Key), 0);
        enter(false);
        tick(100);
        QCOMPARE(int(Key), 0);
        enter(true);
        tick(100);
        enter(false);
        tick(60);
        QCOMPARE(int(Key), int(KEY_STOP));
    }

    void secondKeyGivesNoCode()
    {
        freshScanner();
        fw_host_gpio_set_input(GPIOC, 10, 0);
        tick(2000);
        fw_host_gpio_release_input(GPIOC, 10);
        tick(100);
        QCOMPARE(int(Key), 0);
    }

    void buttonStateReadsTheKeyNow()
    {
        clr_Goline_KeyFlag();
        // The return value follows the pin at once, without a tick or debouncing, and the flag is
        // set even though the key is up.
        QCOMPARE(button_state(1), 0);
        QCOMPARE(int(KeyGoLineFlag), 1);
        enter(true);
        QCOMPARE(button_state(1), 1);
        QCOMPARE(button_state(2), 0);
        clr_Goline_KeyFlag();
        QCOMPARE(int(KeyGoLineFlag), 0);
    }

    void timerCountsMilliseconds()
    {
        reset_time();
        QCOMPARE(seconds(), 0.0f);
        tick(1500);
        QCOMPARE(seconds(), 1.5f);
    }

    void inactivityReleasesThePowerLatch()
    {
        MainPower(1);
        // Three ticks end 2 ms short of the limit and the latch holds; five more go past it and
        // the latch drops.
        nobuttontime = INACTIVITY_LIMIT - 5;
        tick(3);
        QCOMPARE(fw_host_gpio_out(GPIOE, 6), 1);
        unsigned reloads = fw_host_iwdg_reloads();
        tick(5);
        QCOMPARE(fw_host_gpio_out(GPIOE, 6), 0);
        unsigned after = fw_host_iwdg_reloads();
        tick(100);
        QCOMPARE(fw_host_iwdg_reloads(), after); // the watchdog is left to expire
        QVERIFY(after >= reloads);
    }

    void batteryGoodTurnsTheLedWhite()
    {
        tick(1999);
        QCOMPARE(int(RGBCOLOR), int(RGB_OFF));
        tick(1);
        QCOMPARE(int(RGBCOLOR), int(RGB_WHITE));
        QCOMPARE(int(RGBMODE), int(RGB_STEADY)); // scheduler not running
        QCOMPARE(int(battFulltime), 2001);
    }

    void batteryLowTurnsTheLedRed()
    {
        // An ADC value of 0 still gives (0 + 100) * 4 = 400 mV, below the limit of 5000.
        BATT_LOW_VALUE = 5000; // the empty port reads as 400 mV
        tick(2000);
        QCOMPARE(int(RGBCOLOR), int(RGB_RED));
        QCOMPARE(int(RGBMODE), int(RGB_SLOW_BLINK));
    }

    void batteryEmptyPowersOff()
    {
        MainPower(1);
        BATT_EMPTY_VALUE = 5000;
        tick(2000);
        QCOMPARE(fw_host_gpio_out(GPIOE, 6), 1);
        // The verdict falls at 2000 ms, but the latch is released one tick later.
        tick(1);
        QCOMPARE(fw_host_gpio_out(GPIOE, 6), 0);
    }

    void slowBlinkCycle()
    {
        SetRGB(RGB_RED, RGB_SLOW_BLINK);
        // From 0 the LED is off for ticks 1 to 500 and lit for 501 to 1000. Tick 1001 turns it off
        // and wraps the counter, so a full cycle is 1001 ticks.
        RGBCnt = 0;
        QCOMPARE(fw_host_gpio_out(GPIOE, 13), 0); // lit at once (low = lit)
        tick(1);
        QCOMPARE(fw_host_gpio_out(GPIOE, 13), 1);
        tick(499);
        QCOMPARE(fw_host_gpio_out(GPIOE, 13), 1);
        tick(1);
        QCOMPARE(fw_host_gpio_out(GPIOE, 13), 0);
        tick(499);
        QCOMPARE(fw_host_gpio_out(GPIOE, 13), 0);
        tick(1);
        QCOMPARE(fw_host_gpio_out(GPIOE, 13), 1);
        QCOMPARE(int(RGBCnt), 0);
    }

    void fastBlinkCycle()
    {
        SetRGB(RGB_GREEN, RGB_FAST_BLINK);
        RGBCnt = 0;
        QCOMPARE(fw_host_gpio_out(GPIOE, 14), 0); // lit at once
        for (int ms = 1; ms <= 201; ms++) {
            tick(1);
            // off while the counter is 1..100, lit 101..200, off again as it wraps at 201
            const int lit = ms > 100 && ms <= 200;
            // The pin is low when the LED is lit, so the level is inverted before the comparison.
            QVERIFY2((fw_host_gpio_out(GPIOE, 14) == 0) == lit, qPrintable(QString::number(ms)));
        }
        QCOMPARE(int(RGBCnt), 0);
    }

    void microphoneLevel()
    {
        // Port 1 alternates between raw 0 and raw 400 (scaled 528). Whatever the phase of the
        // 101 ms window, after 250 ms the last window saw only this signal:
        // 101 * 528^2 = 28157184; >> 16 = 429; / 20 = 21.
        Detect_Ene(1);
        for (int i = 0; i < 250; i++) {
            hwAdcBuffer[0] = (i % 2) ? 400 : 0;
            tick(1);
        }
        // The call returns the level gathered on port 1 and selects port 2 for the windows that
        // follow.
        QCOMPARE(Detect_Ene(2), 21);
        QCOMPARE(int(mic_ch), 2);
        hwAdcBuffer[0] = 0;
        hwAdcBuffer[1] = 3100; // a steady signal on the new port: no level
        // 250 ms is longer than two windows, so nothing from the old port is left in the last full
        // one.
        tick(250);
        QCOMPARE(Detect_Ene(2), 0);
    }

    void batteryVoltageFromPortSix()
    {
        hwAdcBuffer[5] = 1000; // scaled 1320
        // 1320 * 3300 / 4096 is 1063 in whole numbers; (1063 + 100) * 4 = 4652 mV. The division
        // comes before the offset and the factor, so its rounding is multiplied too.
        QCOMPARE(get_battery(), (1320 * 3300 / 4096 + 100) * 4);
    }
};

QTEST_APPLESS_MAIN(KeysTest)
#include "test_keys.moc"

/*
 * Drives the robot API on the simulated board and checks what reaches the hardware side. A test
 * stores raw readings in hwAdcBuffer or Gray, or calls an output function, then compares the
 * returned value, the PID targets, the GPIO levels or the host clock. All of these are globals
 * shared between tests, so init() resets the board and zeroes both buffers first. The generated C
 * program is linked in as well, and its two volume wrappers are called from here.
 */
#include <QtTest>

#include <climits>

#include "fwtest.h"

// The API header's short constant names (A, B, C ...) stay out of this file: declarations only.
extern "C" {
// These declarations must be kept in step with the runtime by hand. C linkage carries no parameter
// types, so a wrong type here would still link and pass garbage.
void move(int direction, int speed);
void off_motor(int port);
void set_light(int output, int state);
int random_number(int a, int b);
int math_modulus(int a, int b);
int math_round(double x);
double math_sin(double degrees);
double math_asin(double x);
double math_pow10(double x);
int get_infrared_distance(int port);
int get_analog_input(int port);
int touch_switch_pressed(int port);
int obstacle_infrared_detected(int port);
int single_grayscale_detected(int port, int line);
int integrated_grayscale_detected(int channel, int line);
int get_integrated_grayscale(int channel);
int touch_event(int port);
void wait(float seconds);
void generated_main(void);
void generated_models(void);
int generated_volume_default(void);
int generated_volume_port3(void);
}

class ApiTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        resetBoard();
        // Qt Test calls init() before each test function and each data row, so a reading stored by
        // one row cannot reach the next.
        for (int i = 0; i < ANALOG_NUM; i++)
            hwAdcBuffer[i] = 0;
        for (int k = 0; k < GRAY_NUM; k++)
            Gray[k] = 0;
    }

    // Linking is the real check: a call in the generated program without a definition stops the
    // build. The address of a function is never null, so the comparisons hold once the test
    // starts.
    void everyGeneratedCallLinks()
    {
        // generated_program.c is compiled and linked into this test; it is never run.
        QVERIFY(&generated_main != nullptr);
        QVERIFY(&generated_models != nullptr);
    }

    void volumeCallWithAndWithoutPort()
    {
        // Port 3 goes first, so the 0 expected afterwards shows that the form without an argument
        // selects port 0 and does not just leave an untouched start value.
        generated_volume_port3();
        QCOMPARE(int(mic_ch), 3);
        generated_volume_default();
        QCOMPARE(int(mic_ch), 0);
    }

    void moveDirections_data()
    {
        QTest::addColumn<int>("direction");
        QTest::addColumn<int>("m1");
        QTest::addColumn<int>("m2");
        // The two motors need opposite signs to drive straight and equal signs to spin on the
        // spot.
        QTest::newRow("forward") << 1 << 40 << -40;
        QTest::newRow("backward") << 2 << -40 << 40;
        QTest::newRow("spin 3") << 3 << -40 << -40;
        QTest::newRow("spin 4") << 4 << 40 << 40;
        QTest::newRow("unknown") << 5 << 0 << 0;
    }

    void moveDirections()
    {
        QFETCH(int, direction);
        QFETCH(int, m1);
        QFETCH(int, m2);
        move(direction, 40);
        // Speed is scaled by 64/100 with the fraction cut towards zero: 40 gives 25 and -40 gives
        // -25.
        QCOMPARE(int(pid[0].target), m1 * 64 / 100);
        QCOMPARE(int(pid[1].target), m2 * 64 / 100);
        // An unknown direction has to leave the motor idle with target 0, not active at zero
        // speed.
        QCOMPARE(int(pid[0].mode), m1 ? int(PID_ACTIVE) : int(PID_IDLE));
    }

    void offMotorOutsideTheFourChangesNothing()
    {
        move(1, 40);
        // Motor 1 is started first so that a wrong stop would show; only port 1, which is pid[0],
        // may turn it idle.
        off_motor(0xFF);
        off_motor(0);
        QCOMPARE(int(pid[0].mode), int(PID_ACTIVE));
        off_motor(1);
        QCOMPARE(int(pid[0].mode), int(PID_IDLE));
    }

    void analogScaling_data()
    {
        QTest::addColumn<int>("raw");
        QTest::addColumn<int>("scaled");
        QTest::newRow("15 reads 0") << 15 << 0;
        // Scaling is by 1.32 with the fraction dropped. 19 would come to 25 but falls below the
        // cut-off, while 20 gives 26; 3100 would give 4092 and is held at 4000.
        QTest::newRow("19 reads 0") << 19 << 0;
        QTest::newRow("20") << 20 << 26;
        QTest::newRow("1000") << 1000 << 1320;
        QTest::newRow("3100 capped") << 3100 << 4000;
    }

    void analogScaling()
    {
        QFETCH(int, raw);
        QFETCH(int, scaled);
        hwAdcBuffer[2] = uint16_t(raw);
        QCOMPARE(get_analog_input(3), scaled);
        QCOMPARE(AI(3), scaled);
    }

    void analogPortsOutOfRange()
    {
        // Filling the whole buffer makes a stray read visible: a port that is not rejected would
        // return 3960 instead of 0.
        for (int i = 0; i < ANALOG_NUM; i++)
            hwAdcBuffer[i] = 3000;
        QCOMPARE(ZW_AI(6), 0); // port 6 is the battery
        QCOMPARE(AI(6), 3960);
        QCOMPARE(AI(0), 0);
        QCOMPARE(AI(7), 0);
        QCOMPARE(_AI(-1), 0);
        QCOMPARE(get_analog_input(-3), 0);
    }

    void sensorThresholds()
    {
        hwAdcBuffer[0] = 3030; // 3999
        QCOMPARE(get_infrared_distance(1), 99);
        QCOMPARE(touch_switch_pressed(1), 1);
        QCOMPARE(obstacle_infrared_detected(1), 0);
        // The touch limit lies between these two neighbouring raw values: 1516 scales to 2001 and
        // 1515 to 1999, so no raw value scales to exactly 2000.
        hwAdcBuffer[0] = 1516; // 2001
        QCOMPARE(touch_switch_pressed(1), 1);
        hwAdcBuffer[0] = 1515; // 1999
        QCOMPARE(touch_switch_pressed(1), 0);
        QCOMPARE(single_grayscale_detected(1, 1), 0);
        hwAdcBuffer[0] = 300; // 396
        QCOMPARE(obstacle_infrared_detected(1), 1);
        QCOMPARE(single_grayscale_detected(1, 2), 1);
        QCOMPARE(touch_event(1), 0);
    }

    void greyBoardPercentAndLines()
    {
        // 2499 is one step short of full scale: 2499 / 25 is 99.96, cut to 99.
        Gray[4] = 2499; // channel 1 of the API
        QCOMPARE(get_integrated_grayscale(1), 99);
        QCOMPARE(integrated_grayscale_detected(1, 1), 1);
        QCOMPARE(integrated_grayscale_detected(1, 2), 0);
        QCOMPARE(get_integrated_grayscale(6), 0);
    }

    void digitalOutputs()
    {
        DO_interface_init();
        // 0x22 sets bits 1 and 5. Bit 1 is output 2 on PE3; the other two pins checked must stay
        // low.
        setDO(0x22, 1); // bit 5 is no output
        QCOMPARE(fw_host_gpio_out(GPIOE, 3), 1); // output 2
        QCOMPARE(fw_host_gpio_out(GPIOE, 4), 0);
        QCOMPARE(fw_host_gpio_out(GPIOE, 0), 0);
        set_light(5, 1);
        QCOMPARE(fw_host_gpio_out(GPIOE, 0), 1);
        set_light(6, 1);
        set_light(0, 1);
        QCOMPARE(fw_host_gpio_out(GPIOE, 4), 0);
    }

    void randomNumbers_data()
    {
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::newRow("1..10") << 1 << 10;
        QTest::newRow("equal") << 3 << 3;
        // With these bounds b - a + 1 is 0, which would be a division by zero if used as a modulus
        // unchecked. In the last row the same expression overflows int.
        QTest::newRow("b = a - 1") << 5 << 4;
        QTest::newRow("swapped") << 10 << 1;
        QTest::newRow("negative") << -7 << -2;
        QTest::newRow("whole range") << INT_MIN << INT_MAX;
    }

    void randomNumbers()
    {
        QFETCH(int, a);
        QFETCH(int, b);
        const int lo = qMin(a, b), hi = qMax(a, b);
        for (int i = 0; i < 200; i++) {
            // Moves the tick counter by 37 per draw, so the 200 draws happen at different times.
            // Both bounds count as valid results, in either order.
            SystemTimeCnt = uint32_t(i * 37);
            int r = random_number(a, b);
            QVERIFY2(r >= lo && r <= hi, qPrintable(QString::number(r)));
        }
    }

    void arithmetic()
    {
        // A zero divisor returns the dividend, and the sign follows the dividend as with C's %.
        // INT_MIN % -1 overflows in C and can trap, so it needs its own answer of 0.
        QCOMPARE(math_modulus(7, 0), 7);
        QCOMPARE(math_modulus(-7, 3), -1);
        QCOMPARE(math_modulus(7, -3), 1);
        QCOMPARE(math_modulus(INT_MIN, -1), 0);
        QCOMPARE(math_round(2.5), 3);
        QCOMPARE(math_round(-2.5), -3);
        QCOMPARE(math_round(2.49), 2);
        QCOMPARE(math_round(1e12), INT_MAX);
        QVERIFY(qAbs(math_sin(30) - 0.5) < 1e-9);
        QVERIFY(qAbs(math_asin(1) - 90.0) < 1e-9);
        QCOMPARE(math_pow10(2), 100.0);
    }

    void waitTruncatesToMilliseconds_data()
    {
        QTest::addColumn<float>("seconds");
        QTest::addColumn<uint>("ms");
        QTest::newRow("1.5 ms") << 0.0015f << 1u;
        QTest::newRow("zero") << 0.0f << 0u;
        // A negative time must count as zero; converted straight to unsigned it could become a
        // very long wait.
        QTest::newRow("negative") << -2.0f << 0u;
        QTest::newRow("quarter") << 0.25f << 250u;
    }

    void waitTruncatesToMilliseconds()
    {
        QFETCH(float, seconds);
        QFETCH(uint, ms);
        // Time is taken from the host's simulated clock, so the result is exact and does not
        // depend on the speed of the machine.
        uint32_t start = fw_host_now_ms();
        wait(seconds);
        QCOMPARE(fw_host_now_ms() - start, ms);
    }
};

QTEST_APPLESS_MAIN(ApiTest)
#include "test_api.moc"

/*
 * Checks the line follower from its arithmetic up to whole drives. The early tables call the
 * calculation functions with plain numbers; later tests load the calibration, power and motor
 * globals, put raw readings in Gray and look at pid and the flags. Where a call blocks, a second
 * task changes Gray or Key on a schedule, and the simulated clock shows when the call came back.
 * Gray is indexed by board channel from 0, while the follower counts positions from 1 in the
 * opposite direction: position p is Gray[5 - p].
 */
#include <QtTest>

#include "fwtest.h"

using Windows = QVector<int>; // pairs of [from, to) in ms after the start
Q_DECLARE_METATYPE(Windows)

class GoLineTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        resetBoard();
        for (int k = 0; k < GRAY_NUM; k++)
            Gray[k] = 0;
    }

    void normalise_data()
    {
        QTest::addColumn<int>("reading");
        QTest::addColumn<int>("background");
        QTest::addColumn<int>("span");
        QTest::addColumn<int>("value");
        // (1750 - 500) * 100 / 2500 = 50: the distance from the background in percent of the span.
        QTest::newRow("half way") << 1750 << 500 << 2500 << 50;
        QTest::newRow("background") << 500 << 500 << 2500 << 0;
        QTest::newRow("line") << 3000 << 500 << 2500 << 100;
        QTest::newRow("zero span") << 1750 << 500 << 0 << 0;
        // (250 - 500) * 100 / -500 = 50: the signs cancel, so a line that reads lower than its
        // background still gives a positive percentage.
        QTest::newRow("negative span kept") << 250 << 500 << -500 << 50;
    }

    void normalise()
    {
        QFETCH(int, reading);
        QFETCH(int, background);
        QFETCH(int, span);
        QFETCH(int, value);
        QCOMPARE(goline_normalise(reading, background, span), value);
    }

    void steering_data()
    {
        QTest::addColumn<int>("L");
        QTest::addColumn<int>("C");
        QTest::addColumn<int>("R");
        QTest::addColumn<int>("flagBefore");
        QTest::addColumn<int>("flag2Before");
        QTest::addColumn<bool>("drives");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("right");
        QTest::addColumn<int>("flagAfter");
        // The full power steering() passes in, so the other expected speeds read as percentages of
        // it: 45 is a factor of 0.45.
        const int a = 100;
        QTest::newRow("centred, straight") << 0 << 95 << 0 << 2 << 0 << true << a << a << 0;
        QTest::newRow("centred, C 95 with a side") << 30 << 95 << 10 << 0 << 0 << true << a << a << 1;
        // C 95 kept both motors at full power in the rows above; C 70 slows the motor on the side
        // where the line shows, and flag records that side.
        QTest::newRow("centred, 70 not above 75") << 60 << 70 << 10 << 0 << 0 << true << 75 << a << 1;
        QTest::newRow("centred left, 36 gives 0.45") << 30 << 36 << 10 << 0 << 0 << true << 45 << a << 1;
        QTest::newRow("centred right, 36 gives 0.4") << 10 << 36 << 30 << 0 << 0 << true << a << 40 << 2;
        QTest::newRow("centred, sides small") << 5 << 30 << 3 << 1 << 0 << true << a << a << 0;
        // The two sides are not mirror images: C 8 with 55 at the side gives 0 when the line is
        // left but 15 when it is right. A change to one side can't simply be copied to the other.
        QTest::newRow("off left, C 8, L 55") << 55 << 8 << 0 << 0 << 0 << true << 0 << a << 1;
        QTest::newRow("off left, C 30") << 55 << 30 << 0 << 0 << 0 << true << 35 << a << 1;
        QTest::newRow("off left, L 35") << 35 << 3 << 0 << 0 << 0 << true << -10 << a << 1;
        QTest::newRow("off right, C 8, R 55") << 0 << 8 << 55 << 0 << 0 << true << a << 15 << 2;
        QTest::newRow("off right, C 3, R 55") << 0 << 3 << 55 << 0 << 0 << true << a << 0 << 2;
        QTest::newRow("off right, C 3, R 75") << 0 << 3 << 75 << 0 << 0 << true << a << 10 << 2;
        // With flag 0 the choice falls to flag2: 1 turns back left and 2 turns back right, even
        // where the opposite sensor reads more (R 10 against L 2 here).
        QTest::newRow("lost, left seen last") << 2 << 0 << 10 << 0 << 1 << true << -30 << a << 1;
        QTest::newRow("lost, right seen last") << 10 << 0 << 3 << 0 << 2 << true << a << -30 << 2;
        // Three rows step down with flag 1: L 20 turns back at -15, L 8 harder at -30, and L 5 no
        // longer drives.
        QTest::newRow("lost, memory left, L 20") << 20 << 0 << 0 << 1 << 0 << true << -15 << a << 1;
        QTest::newRow("lost, memory left, L 8") << 8 << 0 << 0 << 1 << 0 << true << -30 << a << 1;
        QTest::newRow("lost, memory left, L 5") << 5 << 0 << 0 << 1 << 0 << false << 0 << 0 << 1;
        QTest::newRow("lost, memory right, R 20") << 0 << 0 << 20 << 2 << 0 << true << a << -15 << 2;
        QTest::newRow("lost, straight, nothing seen") << 0 << 0 << 0 << 0 << 0 << false << 0 << 0 << 0;
    }

    void steering()
    {
        QFETCH(int, L);
        QFETCH(int, C);
        QFETCH(int, R);
        QFETCH(int, flagBefore);
        QFETCH(int, flag2Before);
        QFETCH(bool, drives);
        QFETCH(int, left);
        QFETCH(int, right);
        QFETCH(int, flagAfter);
        // The last two fields are the outer positions 1 and 5, held at 0 so that the middle
        // readings and the stored flags decide.
        SteerInput in{L, C, R, 0, 0};
        int32_t f = flagBefore, f2 = flag2Before;
        int l = 0, r = 0;
        QCOMPARE(bool(goline_steer(100, 1, &in, &f, &f2, &l, &r)), drives);
        // Rows that don't drive carry zeros as fillers for the speeds; the flag is checked either
        // way.
        if (drives) {
            QCOMPARE(l, left);
            QCOMPARE(r, right);
        }
        QCOMPARE(int(f), flagAfter);
    }

    void outerSensorsOrder_data()
    {
        QTest::addColumn<int>("order");
        QTest::addColumn<int>("flag2");
        QTest::newRow("order 0: position 5 wins") << 0 << 2;
        QTest::newRow("order 1: position 1 wins") << 1 << 1;
    }

    void outerSensorsOrder()
    {
        QFETCH(int, order);
        QFETCH(int, flag2);
        // Both outer sensors report the line at once. Each sets flag2 to its own side, so the one
        // handled last decides the result.
        SteerInput in{0, 95, 0, 1, 1};
        int32_t f = 0, f2 = 0;
        int l, r;
        goline_steer(50, order, &in, &f, &f2, &l, &r);
        QCOMPARE(int(f2), flag2);
    }

    void straightMemoryTurnsTowardAnOuterSensor()
    {
        SteerInput in{0, 0, 0, 0, 1};
        int32_t f = 0, f2 = 1;
        int l = 0, r = 0;
        // position 5 sees the line: flag2 turns to 2 and the robot turns back right
        QVERIFY(goline_steer(100, 0, &in, &f, &f2, &l, &r));
        QCOMPARE(int(f2), 2); // order 0: position 5 sets it last
        QCOMPARE(l, 100);
        QCOMPARE(r, -30);
    }

    void stepReadsTheBoardAndDrivesThePatrolMotors()
    {
        // Board channel k is position 6 - k; line 3000, background 500 on every position.
        Hb1 = Hb2 = Hb3 = Hb4 = Hb5 = 3000;
        Hb6 = Hb7 = Hb8 = Hb9 = Hb10 = 500;
        // 1750 is the midpoint (3000 + 500) / 2 and 2500 the span 3000 - 500. Both follow from the
        // Hb values above, so they must be recalculated if those change.
        Cz1 = Cz5 = Cz_2 = Cz_4 = 1750;
        Cz2 = Cz3 = Cz4 = 2500;
        GrayType = 1;
        Pow_a = 100;
        Pow_b = -100;
        DCL = 1;
        DCR = 2;
        flag = flag2 = 0;
        // Index 3 is board channel 4, hence position 2: (1750 - 500) * 100 / 2500 = 50 for L.
        // Index 2 is position 3 and reaches 100.
        const uint16_t channels[5] = {500, 500, 3000, 1750, 500}; // C 100, L 50
        for (int k = 0; k < 5; k++)
            Gray[k] = channels[k];
        Zx(50, 1);
        // C above 90: straight at full power on both sides; the right motor is mirrored
        QCOMPARE(int(pid[0].target), 50 * 64 / 100);
        QCOMPARE(int(pid[1].target), -50 * 64 / 100);
        // L 50 against R 0 still records the left side, although the robot drives straight.
        QCOMPARE(int(flag), 1);
    }

    void sensorConditions_data()
    {
        QTest::addColumn<int>("reading");
        QTest::addColumn<int>("comparison");
        QTest::addColumn<int>("value");
        QTest::addColumn<bool>("holds");
        QTest::newRow(">") << 10 << int(CMP_GREATER) << 5 << true;
        QTest::newRow("<") << 10 << int(CMP_LESS) << 5 << false;
        QTest::newRow("=") << 5 << int(CMP_EQUAL) << 5 << true;
        QTest::newRow("!=") << 4 << int(CMP_NOT_EQUAL) << 5 << true;
        // An unknown comparison code counts as a condition that doesn't hold, so waiting on it
        // ends at once.
        QTest::newRow("unknown stops") << 4 << 9 << 5 << false;
    }

    void sensorConditions()
    {
        QFETCH(int, reading);
        QFETCH(int, comparison);
        QFETCH(int, value);
        QFETCH(bool, holds);
        QCOMPARE(bool(motor_sensor_holds(reading, comparison, value)), holds);
    }

    void motorSensorWaitsWhileTheConditionHolds()
    {
        GrayType = 1;
        Pow_a = Pow_b = 100;
        DCL = 1;
        DCR = 2;
        Gray[4] = 100; // get_Gray(1) reads value 5
        // Static because the task is a lambda without captures: only that kind converts to the
        // plain function pointer xTaskCreate takes, and it can't reach the test's ordinary locals.
        static uint32_t s_changedAt;
        s_changedAt = 0;
        auto later = [](void *) {
            vTaskDelay(50);
            Gray[4] = 7;
            s_changedAt = fw_host_now_ms();
            // A FreeRTOS task function must not return, so the task sleeps on after its last step.
            for (;;)
                vTaskDelay(1000);
        };
        xTaskCreate(later, "later", 256, nullptr, 2, nullptr);
        // The test body goes on after this call, so the task and the blocking call below share the
        // simulated clock.
        vTaskStartScheduler();
        motor_sensor(40, 40, 1, CMP_NOT_EQUAL, 7);
        QVERIFY(s_changedAt >= 50);
        QVERIFY(fw_host_now_ms() - s_changedAt <= 2);
        QCOMPARE(int(pid[0].mode), int(PID_IDLE));
        QCOMPARE(int(flag1), 0);
    }

    void calibrationVerdict_data()
    {
        QTest::addColumn<int>("line");
        QTest::addColumn<int>("background");
        QTest::addColumn<bool>("ok");
        QTest::newRow("1001 apart") << 2001 << 1000 << true;
        QTest::newRow("exactly 1000 apart") << 2000 << 1000 << false;
        // 500 - 3000 must count as negative. Taken as an unsigned 32-bit difference it would wrap
        // to a huge number and pass the limit.
        QTest::newRow("surfaces swapped") << 500 << 3000 << false;
    }

    void calibrationVerdict()
    {
        QFETCH(int, line);
        QFETCH(int, background);
        QFETCH(bool, ok);
        // Words 0 to 4 hold the line readings of positions 1 to 5, words 5 to 9 their backgrounds.
        // The others lie 3400 apart, so position 3, overwritten below, decides the verdict alone.
        for (int k = 0; k < 5; k++) {
            WriteEEPROM(k, 3500);
            WriteEEPROM(5 + k, 100);
        }
        WriteEEPROM(2, uint32_t(line));
        WriteEEPROM(7, uint32_t(background));
        QCOMPARE(bool(goline_calibration_ok()), ok);
    }

    void calibrationMeasuresBothSurfaces()
    {
        GrayType = 1;
        auto user = [](void *) {
            // the user puts the robot on the line, presses, then on the background, presses
            vTaskDelay(10);
            for (int k = 0; k < 5; k++)
                Gray[k] = uint16_t(3000 + k);
            Key = KEY_SHORT_OWNED;
            // The pause lets the measuring call finish with the first press before the readings
            // change and the key comes again.
            vTaskDelay(40);
            for (int k = 0; k < 5; k++)
                Gray[k] = uint16_t(500 + k);
            Key = KEY_SHORT_OWNED;
            for (;;)
                vTaskDelay(1000);
        };
        xTaskCreate(user, "user", 256, nullptr, 2, nullptr);
        vTaskStartScheduler();
        patr_environmental_acquiment();
        // positions 1..5 are board channels 5..1
        for (int k = 0; k < 5; k++) {
            // For k = 0 the word belongs to position 1, which is Gray[4], so 3004 is expected; k =
            // 4 gives 3000. Distinct values make a swapped channel visible.
            QCOMPARE(int(ReadEEPROM(k)), 3000 + 4 - k);
            QCOMPARE(int(ReadEEPROM(5 + k)), 500 + 4 - k);
        }
        QCOMPARE(int(ReadEEPROM(10)), 0);
        QCOMPARE(int(KeyGoLineFlag), 0);
        QVERIFY(goline_calibration_ok());
    }

    void patrolForATimeStopsAfterIt()
    {
        Hb1 = Hb2 = Hb3 = Hb4 = Hb5 = 3000;
        Hb6 = Hb7 = Hb8 = Hb9 = Hb10 = 500;
        Cz1 = Cz5 = 1750;
        Cz2 = Cz3 = Cz4 = 2500;
        GrayType = 1;
        Pow_a = Pow_b = 100;
        DCL = 1;
        DCR = 2;
        // Cleared first, so the 1 checked at the end comes from the drive itself.
        flag1 = 0;
        Gray[2] = 3000; // centred on the line
        SysTick->LOAD = 71999;
        SysTick->CTRL = 7; // the millisecond clock behind seconds()
        uint32_t start = fw_host_now_ms();
        patr_time(50, 0.5f);
        uint32_t took = fw_host_now_ms() - start;
        QVERIFY2(took >= 500 && took <= 502, qPrintable(QString::number(took)));
        QCOMPARE(int(flag1), 1);
        QCOMPARE(int(pid[0].mode), int(PID_IDLE));
        QCOMPARE(int(pid[1].mode), int(PID_IDLE));
    }

    void patrolToACrossing_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<Windows>("position1");
        QTest::addColumn<Windows>("position5");
        QTest::addColumn<int>("secondsAfter");
        QTest::addColumn<int>("end");
        // Left and right: follow until the outer sensor has seen the line and left it, then drive on.
        QTest::newRow("left") << 0 << Windows{300, 400} << Windows{} << 1 << 1400;
        // The sensor leaves the line at 400 ms and one second of driving follows: 400 + 1000 =
        // 1400.
        QTest::newRow("right") << 2 << Windows{} << Windows{300, 400} << 1 << 1400;
        // T: both outer sensors within 70 ms; 200 ms apart is no crossing yet.
        QTest::newRow("T") << 1 << Windows{300, 400, 800, 900} << Windows{500, 600, 840, 950} << 0 << 950;
    }

    // In the T row the outer sensors first meet the line at 300 and 500 ms, 200 apart, and the
    // drive goes on. At 800 and 840 they are 40 apart, and the drive ends when the later one
    // leaves the line at 950.
    void patrolToACrossing()
    {
        QFETCH(int, type);
        QFETCH(Windows, position1);
        QFETCH(Windows, position5);
        QFETCH(int, secondsAfter);
        QFETCH(int, end);
        Hb1 = Hb2 = Hb3 = Hb4 = Hb5 = 3000;
        Hb6 = Hb7 = Hb8 = Hb9 = Hb10 = 500;
        Cz1 = Cz5 = Cz_2 = Cz_4 = 1750;
        Cz2 = Cz3 = Cz4 = 2500;
        GrayType = 1;
        Pow_a = Pow_b = 100;
        DCL = 1;
        DCR = 2;
        flag1 = 0;
        Gray[0] = Gray[1] = Gray[3] = Gray[4] = 500;
        Gray[2] = 3000; // centred on the line
        SysTick->LOAD = 71999;
        SysTick->CTRL = 7; // the millisecond clock behind seconds()

        static Windows s_left, s_right;
        static uint32_t s_start;
        // Statics keep the values of the previous row, so they are filled again before the task
        // starts.
        s_left = position1;
        s_right = position5;
        s_start = fw_host_now_ms();
        auto floor = [](void *) {
            auto on = [](const Windows &w, uint32_t t) {
                // Windows are half open: {300, 400} covers 300 to 399. An empty list never
                // matches.
                for (int i = 0; i + 1 < w.size(); i += 2)
                    if (t >= uint32_t(w[i]) && t < uint32_t(w[i + 1]))
                        return true;
                return false;
            };
            for (;;) {
                uint32_t t = fw_host_now_ms() - s_start;
                Gray[4] = on(s_left, t) ? 3000 : 500;  // position 1 is board channel 5
                Gray[0] = on(s_right, t) ? 3000 : 500; // position 5 is board channel 1
                vTaskDelay(1);
            }
        };
        xTaskCreate(floor, "floor", 256, nullptr, 2, nullptr);
        vTaskStartScheduler();
        patr_road(type, 50, secondsAfter);
        uint32_t took = fw_host_now_ms() - s_start;
        QVERIFY2(took >= uint32_t(end) && took <= uint32_t(end) + 3, qPrintable(QString::number(took)));
        QCOMPARE(int(flag1), 1);
        QCOMPARE(int(pid[0].mode), int(PID_IDLE));
        QCOMPARE(int(pid[1].mode), int(PID_IDLE));
    }

    void turnWaitsForEachPositionThenBrakes()
    {
        Hb1 = Hb2 = Hb3 = Hb4 = Hb5 = 3000;
        Hb6 = Hb7 = Hb8 = Hb9 = Hb10 = 500; // midpoints 1750
        GrayType = 1;
        Pow_a = Pow_b = 100;
        DCL = 1;
        DCR = 2;
        // Both flags start non-zero, so the zeros checked at the end must come from patr_turn.
        flag = 2;
        flag1 = 1;
        static uint32_t s_pos3At;
        auto line = [](void *) {
            // the line passes under positions 1, 2 and 3 in turn (board channels 5, 4, 3)
            vTaskDelay(20);
            Gray[4] = 3000;
            vTaskDelay(20);
            Gray[3] = 3000;
            vTaskDelay(20);
            Gray[2] = 3000;
            s_pos3At = fw_host_now_ms();
            for (;;)
                vTaskDelay(1000);
        };
        xTaskCreate(line, "line", 256, nullptr, 2, nullptr);
        vTaskStartScheduler();
        patr_turn(1, -30, 30); // turning left to the centre position
        uint32_t end = fw_host_now_ms();
        // The turn has to last until position 3 sees the line, and the call returns about 50 ms
        // later with the motor idle.
        QVERIFY2(end >= s_pos3At + 50 && end <= s_pos3At + 53, qPrintable(QString("%1 %2").arg(end).arg(s_pos3At)));
        QCOMPARE(int(pid[0].mode), int(PID_IDLE));
        QCOMPARE(int(flag), 0);
        QCOMPARE(int(flag1), 0);
    }
};

// This main creates no application object. The moc file is included below because a Q_OBJECT class
// defined in a .cpp file needs its generated code in the same translation unit.
QTEST_APPLESS_MAIN(GoLineTest)
#include "test_goline.moc"

/*
 * Exercises the motor part of the runtime on a simulated board: speed to target, duty to timer
 * compare values, the speed loop, stall handling and the distance and angle moves. Each test
 * starts from init(), which puts the shared pid, Position and reverse-flag arrays in a known
 * state. Loop tests call motor_control_step() directly with made-up encoder counts, while the move
 * tests install a TIM6 handler that turns simulated encoders and then runs the real interrupt
 * code. Calls take ports from 1 but the arrays are indexed from 0, so port 1 is pid[0].
 */
#include <QtTest>

#include "fwtest.h"

class MotorTest : public QObject
{
    Q_OBJECT

private:
    // Runs the control loop n times with d0 counts for motor 1 and none for the others, so only
    // motor 1 seems to turn.
    static void steps(int n, int32_t d0)
    {
        const int32_t delta[MOTOR_NUM] = {d0, 0, 0, 0};
        for (int i = 0; i < n; i++)
            motor_control_step(delta);
    }

private slots:
    // Qt Test runs this before each data row as well as each test, so a reverse flag set by the
    // "inverted" row cannot leak into the next one.
    void init()
    {
        resetBoard();
        init_control_tab();
        for (int i = 0; i < MOTOR_NUM; i++)
            s_chMotorReverseFlag[i] = 0;
    }

    // The rows fit speed * 64 / 100 truncated toward zero: 50 gives 32, 3 gives 1.92 and so 1, and
    // 1 gives 0.64 and so 0.
    void targetFromSpeed_data()
    {
        QTest::addColumn<int>("speed");
        QTest::addColumn<bool>("reversed");
        QTest::addColumn<int>("target");
        QTest::newRow("half") << 50 << false << 32;
        QTest::newRow("half back") << -50 << false << -32;
        QTest::newRow("inverted") << 50 << true << -32;
        QTest::newRow("slow") << 3 << false << 1;
        QTest::newRow("crawl truncates to 0") << 1 << false << 0;
        QTest::newRow("full") << 100 << false << 64;
    }

    void targetFromSpeed()
    {
        QFETCH(int, speed);
        QFETCH(bool, reversed);
        QFETCH(int, target);
        // The direction flag has to be set before set_motor(), whose resulting target is checked
        // for the flipped sign.
        if (reversed)
            reverse_motor(1);
        set_motor(1, speed);
        QCOMPARE(int(pid[0].target), target);
        QCOMPARE(int(pid[0].mode), int(PID_ACTIVE));
    }

    void portsOutsideTheFourAreIgnored()
    {
        for (int port : {0, 5, -1, 255}) {
            set_motor(port, 50);
            reverse_motor(port);
            reset_motor_encoder(port);
            set_motor_new(port, 80);
            // A port that does not exist reads 0, whereas a real one starts at ENCODER_CENTRE.
            QCOMPARE(motor_encoder(port), 0);
        }
        for (int i = 0; i < MOTOR_NUM; i++) {
            QCOMPARE(int(pid[i].mode), int(PID_IDLE));
            QCOMPARE(int(s_chMotorReverseFlag[i]), 0);
        }
    }

    // One percent of duty is 36 timer counts, so 50 gives 1800 and 100 gives the full 3600. At
    // most one channel of a pair is non-zero.
    void pwmPair_data()
    {
        QTest::addColumn<int>("port");
        QTest::addColumn<int>("duty");
        QTest::addColumn<int>("low");
        QTest::addColumn<int>("high");
        // The wiring negates the duty; motors 1 and 3 drive a positive negated duty on the higher channel.
        QTest::newRow("m1 forward") << 1 << 50 << 1800 << 0;
        QTest::newRow("m1 back") << 1 << -50 << 0 << 1800;
        QTest::newRow("m2 forward") << 2 << 50 << 0 << 1800;
        QTest::newRow("m3 back") << 3 << -100 << 0 << 3600;
        QTest::newRow("m4 back") << 4 << -100 << 3600 << 0;
        QTest::newRow("clamped") << 1 << 150 << 3600 << 0;
        QTest::newRow("stop") << 2 << 0 << 0 << 0;
    }

    void pwmPair()
    {
        QFETCH(int, port);
        QFETCH(int, duty);
        QFETCH(int, low);
        QFETCH(int, high);
        // Both start at 1 so that an expected 0 shows the function really wrote it and did not
        // just leave the variable alone.
        uint16_t lo = 1, hi = 1;
        motor_pwm_pair(port, duty, &lo, &hi);
        QCOMPARE(int(lo), low);
        QCOMPARE(int(hi), high);
    }

    void pwmWritesTheCompareRegisters()
    {
        // The same 150 as in the "clamped" row, now followed through to the timer: motor 1 forward
        // uses the lower channel, motor 4 forward the higher one with 25 * 36 = 900.
        set_motor_new(1, 150);
        QCOMPARE(int(TIM8->CCR3), 3600);
        QCOMPARE(int(TIM8->CCR4), 0);
        set_motor_new(4, 25);
        QCOMPARE(int(TIM4->CCR1), 0);
        QCOMPARE(int(TIM4->CCR2), 900);
    }

    // Follows one motor through three steps. The gains show in the outputs: 5 per count of error
    // and 0.1 per count of integral.
    void speedLoopIntegratesAndClamps()
    {
        set_motor(1, 50);
        steps(1, 0);
        // error 32: integral 32, output 32*5 + 3.2 clamped to 100
        QCOMPARE(int(pid[0].integral), 32);
        QCOMPARE(pid[0].output, 100.0f);
        steps(1, 32);
        // on target: P 0, integral unchanged
        QCOMPARE(int(pid[0].error), 0);
        QCOMPARE(pid[0].output, 3.2f);
        steps(1, 40);
        // error -8 with a positive integral resets it
        QCOMPARE(int(pid[0].integral), 0);
        QCOMPARE(pid[0].output, -40.0f);
    }

    // Target -64 against a motor that never moves adds -64 per step, which would reach -1280 after
    // 20 steps without the limit.
    void integralIsLimited()
    {
        set_motor(2, -100);
        const int32_t still[MOTOR_NUM] = {0, 0, 0, 0};
        for (int i = 0; i < 20; i++)
            motor_control_step(still);
        QCOMPARE(int(pid[1].integral), -PID_INTEGRAL_LIMIT);
    }

    // The loop builds up an integral first, so that the zero at the end proves the record was
    // cleared and was not simply empty.
    void idleMotorRecordIsCleared()
    {
        set_motor(1, 50);
        steps(3, 0);
        set_motor(1, 0);
        steps(1, 0);
        QCOMPARE(int(pid[0].mode), int(PID_IDLE));
        QCOMPARE(int(pid[0].integral), 0);
        QCOMPARE(int(pid[0].target), 0);
    }

    // Walks through a whole stall. The target falls to the crawl value when a full window passes
    // without movement, the flag clears after a window with movement, and the old target returns
    // only after STALL_RECOVER_TICKS further steps.
    void stallLowersAndRestoresTheTarget()
    {
        set_motor(1, 50);
        steps(50, 0);
        QCOMPARE(int(pid[0].target), 32);
        steps(1, 0); // 51st call: held still for a whole window
        QCOMPARE(int(pid[0].target), STALL_CRAWL_TARGET);
        QCOMPARE(int(get_single_motor_stalling_flag(0)), 1);
        steps(1, 0);
        QCOMPARE(pid[0].output, float(pid[0].integral) * 0.1f); // no P term while stalled

        steps(50, 1); // moves 51 counts in the next window
        QCOMPARE(int(get_single_motor_stalling_flag(0)), 0);
        QCOMPARE(int(pid[0].target), STALL_CRAWL_TARGET);
        // One step short of the recovery time the target must still be the crawl value; the next
        // step brings back 32.
        steps(STALL_RECOVER_TICKS - 1, 1);
        QCOMPARE(int(pid[0].target), STALL_CRAWL_TARGET);
        steps(1, 1);
        QCOMPARE(int(pid[0].target), 32);
    }

    void forwardMotionIsNotAStall()
    {
        // The 16-bit stall accumulator wraps on the first forward count.
        set_motor(1, 50);
        steps(STALL_WINDOW_CALLS, 30);
        QCOMPARE(int(get_single_motor_stalling_flag(0)), 0);
        QCOMPARE(int(pid[0].target), 32);
    }

    // The speed is negative here to show that the lowered target keeps the direction of travel.
    // Stopping must drop the flag at once, without another loop step.
    void stopClearsAStall()
    {
        set_motor(1, -60);
        steps(STALL_WINDOW_CALLS, 0);
        QCOMPARE(int(pid[0].target), -STALL_CRAWL_TARGET);
        set_motor(1, 0);
        QCOMPARE(int(get_single_motor_stalling_flag(0)), 0);
    }

    void positionStartsCentredAndCounts()
    {
        QCOMPARE(motor_encoder(1), ENCODER_CENTRE);
        // Each step adds its count to the position, so three times -7 is 21 below the start. A
        // reset afterwards sets 0, not the centre value.
        steps(3, -7);
        QCOMPARE(motor_encoder(1), ENCODER_CENTRE - 21);
        reset_motor_encoder(1);
        QCOMPARE(motor_encoder(1), 0);
    }

    // The handler stores how far each counter is from the centre and puts the counter back there,
    // so the next reading is again only the movement since the last tick.
    void interruptReadsAndRecentresEncoders()
    {
        encoder_init();
        fw_host_encoder_move(TIM3, 12);
        fw_host_encoder_move(TIM5, -4);
        TIM6_IRQHandler();
        QCOMPARE(int(Encode[0]), 12);
        QCOMPARE(int(Encode[3]), -4);
        QCOMPARE(int(TIM_GetCounter(TIM3)), ENCODER_CENTRE);
    }

    void highMaskBitsSelectNoMotor()
    {
        // Ports 5..8 enter the mask but there is no fifth motor: nothing runs, nothing waits.
        set_motor_ad(0xF0, 100, 50, 50, 50, 50);
        ZW_DaulMotor_Distance(6, 8, 40, 40, 100);
        for (int i = 0; i < MOTOR_NUM; i++) {
            QCOMPARE(int(pid[i].mode), int(PID_IDLE));
            // A position still at the centre shows that the move did not even zero the counters.
            QCOMPARE(int(Position[i]), ENCODER_CENTRE);
        }
    }

    void integralRulesAtTheirThresholds()
    {
        // With target 32, the measured values 0, 34, 35, 36 and 29 give errors 32, -2, -3, -4 and
        // 3, one on each side of every threshold.
        set_motor(1, 50); // target 32
        const int measured[] = {0, 34, 35, 36, 29};
        const int integral[] = {32, 32, 0, -4, 0};
        // error 32 adds; -2 neither adds nor resets; -3 resets a positive sum without adding;
        // -4 adds; 3 resets a negative sum without adding
        for (int i = 0; i < 5; i++) {
            steps(1, measured[i]);
            QCOMPARE(int(pid[0].integral), integral[i]);
        }
        QCOMPARE(pid[0].output, 15.0f); // P = 3 * 5, no integral
        QCOMPARE(int(TIM8->CCR3), 15 * 36);
        steps(1, 32);
        QCOMPARE(int(pid[0].errorChange), 3 - (-4)); // last error minus the one before
    }

    void dualDistanceGivesEachPortItsSpeed()
    {
        encoder_init();
        _TIM6_Init();
        // The handler lambda captures nothing, so what it shares with the test must be static.
        // Statics outlive the call, hence the explicit zeroing.
        static int s_target1, s_target2;
        s_target1 = s_target2 = 0;
        fw_host_set_isr(TIM6_IRQn, [] {
            // The target is copied while the motor is active, because the finished move leaves it
            // idle. The encoder must move before TIM6_IRQHandler() runs so that the same tick
            // counts it.
            if (pid[0].mode == PID_ACTIVE) {
                s_target1 = pid[0].target;
                fw_host_encoder_move(TIM3, 7);
            }
            if (pid[1].mode == PID_ACTIVE) {
                s_target2 = pid[1].target;
                fw_host_encoder_move(TIM2, 3);
            }
            TIM6_IRQHandler();
        });
        ZW_DaulMotor_Distance(2, 1, 30, 60, 100);
        QCOMPARE(s_target1, 38); // motor 1 is port2: speed2 60
        QCOMPARE(s_target2, 19); // motor 2 is port1: speed1 30
        // 14 ticks of 7 counts make 98, so the 15th ends the move at 105, when motor 2 has 15 * 3
        // = 45. Positions run from 0 here, not from the centre.
        QCOMPARE(int(Position[0]), 105); // the first to cover 100 counts stops both
        QCOMPARE(int(Position[1]), 45);
        QCOMPARE(int(pid[0].mode), int(PID_IDLE));
        QCOMPARE(int(pid[1].mode), int(PID_IDLE));
    }

    // One degree is 2.4 counts, truncated to 2.
    void angleMoveRunsDegreesTimes864Over360_data()
    {
        QTest::addColumn<int>("degrees");
        QTest::addColumn<int>("counts");
        QTest::newRow("turn") << 360 << 864;
        QTest::newRow("one degree") << 1 << 2;
    }

    void angleMoveRunsDegreesTimes864Over360()
    {
        QFETCH(int, degrees);
        QFETCH(int, counts);
        encoder_init();
        _TIM6_Init();
        static int s_perStep;
        s_perStep = 1;
        fw_host_set_isr(TIM6_IRQn, [] {
            // a motor that turns one count per 10 ms while driven
            if (pid[0].mode == PID_ACTIVE)
                fw_host_encoder_move(TIM3, s_perStep);
            TIM6_IRQHandler();
        });
        motor_angle(1, 50, degrees);
        // The match is exact because the motor gains one count per tick and cannot overshoot,
        // unlike the 7-count steps of the dual move.
        QCOMPARE(int(Position[0]), counts);
        QCOMPARE(int(pid[0].mode), int(PID_IDLE));
    }
};

QTEST_APPLESS_MAIN(MotorTest)
#include "test_motor.moc"

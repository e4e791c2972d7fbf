/*
 * Boots the whole runtime with a small user program and watches it in simulated time.
 * fw_runtime_main() creates the tasks and returns, and nothing further happens until
 * fw_host_run_ms() advances the clock. The user functions leave their traces in static variables,
 * which init() clears because they outlive a test.
 */
#include <QtTest>

#include "fwtest.h"

extern "C" {
int fw_runtime_main(void);

static volatile uint32_t s_mainStartedAt;
static volatile int s_task1Runs;
static volatile int s_task2Runs;

// The generated program's strong definitions replace the runtime's weak defaults.
void user_main(void)
{
    s_mainStartedAt = fw_host_now_ms();
}

void user_task1(void)
{
    s_task1Runs++;
}

void user_task2(void)
{
    s_task2Runs++;
}
}

class TasksTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        fw_host_reset();
        s_mainStartedAt = 0;
        s_task1Runs = 0;
        s_task2Runs = 0;
    }

    void startUpCreatesTheTasksAndRunsTheProgram()
    {
        // Cells are two bytes wide, hence the factor 2. The slot must be stored before start-up,
        // which shows it in smgbuf[0] beside the letters.
        uint8_t *slot = fw_host_flash(0x08018C00u + 2 * EEPROM_CELL_SLOT);
        slot[0] = 3;
        slot[1] = 0;
        QCOMPARE(fw_runtime_main(), 0); // the host scheduler returns at once

        // The reload value is one less than the 72000 clocks of a period.
        QCOMPARE(int(SysTick->LOAD), 71999);
        QCOMPARE(int(SysTick->CTRL), 7);
        QCOMPARE(int(smgbuf[3]), int(SEG_R));
        QCOMPARE(int(smgbuf[2]), int(SEG_U));
        QCOMPARE(int(smgbuf[1]), int(SEG_N));
        QCOMPARE(int(smgbuf[0]), 3);
        QVERIFY(xTaskGetHandle("Screen_task") != nullptr);
        QVERIFY(xTaskGetHandle("display_task") != nullptr);
        QVERIFY(xTaskGetHandle("host_task1") != nullptr);
        QVERIFY(xTaskGetHandle("host_task2") != nullptr);
        QVERIFY(xTaskGetHandle("host_task3") == nullptr);

        fw_host_run_ms(100);
        QCOMPARE(int(s_task1Runs), 1); // parallel tasks start at once and run once
        QCOMPARE(int(s_task2Runs), 1);
        // Still 0 after 100 ms: user_main() waits while the parallel tasks have already run. The
        // checks below place its start between 1200 and 1210 ms.
        QCOMPARE(int(s_mainStartedAt), 0);
        QCOMPARE(int(RGBCOLOR), int(RGB_WHITE));

        fw_host_run_ms(1150);
        // Larger than the six expected bytes, so extra output would make the comparison fail.
        uint8_t out[16];
        size_t n = fw_host_usart_output(USART2, out, sizeof out);
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(out), int(n)), QByteArray("update"));
        QVERIFY(s_mainStartedAt >= 1200);
        QVERIFY(s_mainStartedAt <= 1210);
        QCOMPARE(int(s_task1Runs), 1);
        QVERIFY(!fw_host_iwdg_expired());
    }

    // The check before the key press shows that start-up alone requests no reset. At 50 ms
    // user_main() has not started, so the stop key works even before the program runs.
    void stopKeyResetsTheProcessor()
    {
        fw_runtime_main();
        fw_host_run_ms(50);
        QVERIFY(!fw_host_reset_requested());
        Key = KEY_STOP;
        fw_host_run_ms(2);
        QVERIFY(fw_host_reset_requested());
        QCOMPARE(int(TIM8->CCR3), 0);
    }
};

QTEST_APPLESS_MAIN(TasksTest)
#include "test_tasks.moc"

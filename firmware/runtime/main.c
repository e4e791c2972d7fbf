/*
 * Starts the board and runs the generated program under FreeRTOS. main initialises the hardware,
 * starts SysTick, shows the selected program slot, creates the tasks and hands control to the
 * scheduler. One task refreshes the screen, one runs user_main after a short announcement, and one
 * per numbered user task calls its function through a table. Task bodies end in an endless loop
 * because a FreeRTOS task must not return.
 */
#include "GUI.h"
#include "bsp.h"
#include "user_main.h"
#include "user_task_table.h"
#include "Wav_Decode.h"

#define TASK_STACK_WORDS 256
#define TASK_PRIORITY    2
/* Fits the prefix of 9 characters, up to three digits and the terminator, 13 bytes in all. */
#define TASK_NAME_SIZE   16

/* Host test builds link their own main; they compile this one under another name. */
#ifdef FW_RUNTIME_MAIN_NAME
#define main FW_RUNTIME_MAIN_NAME
#endif

void wait(float secs);

/* The generated program defines user_task1 .. user_taskN; one it lacks reads as NULL. */
#define USER_TASK_DECL(n) extern void user_task##n(void) __attribute__((weak));
#define USER_TASK_ENTRY(n) user_task##n,
/* Declaring all the ranges costs nothing, as an unreferenced weak name needs no definition. The
   table takes in just the ranges needed: a USER_TASK_NUMBER of 150 brings in the first two. */
USER_TASKS_000_099(USER_TASK_DECL)
USER_TASKS_100_199(USER_TASK_DECL)
USER_TASKS_200_299(USER_TASK_DECL)
USER_TASKS_300_399(USER_TASK_DECL)
USER_TASKS_400_499(USER_TASK_DECL)
USER_TASKS_500_599(USER_TASK_DECL)
USER_TASKS_600_699(USER_TASK_DECL)
USER_TASKS_700_799(USER_TASK_DECL)
USER_TASKS_800_899(USER_TASK_DECL)
USER_TASKS_900_999(USER_TASK_DECL)

static void (*const s_userTask[])(void) = {
    0, /* user tasks count from 1 */
#if USER_TASK_NUMBER > 0
    USER_TASKS_000_099(USER_TASK_ENTRY)
#endif
#if USER_TASK_NUMBER >= 100
    USER_TASKS_100_199(USER_TASK_ENTRY)
#endif
#if USER_TASK_NUMBER >= 200
    USER_TASKS_200_299(USER_TASK_ENTRY)
#endif
#if USER_TASK_NUMBER >= 300
    USER_TASKS_300_399(USER_TASK_ENTRY)
#endif
#if USER_TASK_NUMBER >= 400
    USER_TASKS_400_499(USER_TASK_ENTRY)
#endif
#if USER_TASK_NUMBER >= 500
    USER_TASKS_500_599(USER_TASK_ENTRY)
#endif
#if USER_TASK_NUMBER >= 600
    USER_TASKS_600_699(USER_TASK_ENTRY)
#endif
#if USER_TASK_NUMBER >= 700
    USER_TASKS_700_799(USER_TASK_ENTRY)
#endif
#if USER_TASK_NUMBER >= 800
    USER_TASKS_800_899(USER_TASK_ENTRY)
#endif
#if USER_TASK_NUMBER >= 900
    USER_TASKS_900_999(USER_TASK_ENTRY)
#endif
};

/* Leaves out the unused entry 0. It can be zero, which is why the handle array below has at least
   one element. */
#define USER_TASK_SLOTS (sizeof s_userTask / sizeof s_userTask[0] - 1)

TaskHandle_t tScreenTask_Handler;
TaskHandle_t tUserTask0_Handler;
TaskHandle_t tUserTaskN_Handler[USER_TASK_SLOTS > 0 ? USER_TASK_SLOTS : 1];

/* Delays only the calling task. Fractions of a millisecond are cut off, so 0.25 waits 250 ms and
   0.0005 gives a delay of zero ticks. */
void wait(float secs)
{
    if (secs <= 0.0f)
        return;
    uint32_t ms = (uint32_t)(secs * 1000.0f);
    vTaskDelay(ms / portTICK_PERIOD_MS);
}

void music(int sound)
{
    InitSound(sound, 1);
}

void PlaySound(int sound)
{
    InitSound(sound, 0);
}

static void Screen_task(void *arg)
{
    (void)arg;
    for (;;)
        ScreenDisplay_API();
}

/* user_main starts about 1.2 seconds after this task does; the numbered user tasks do not wait for
   it. */
static void host_task0(void *arg)
{
    (void)arg;
    SetRGB(RGB_WHITE, RGB_SLOW_BLINK);
    vTaskDelay(1000 / portTICK_PERIOD_MS);
    BT_mode(0);
    vTaskDelay(200 / portTICK_PERIOD_MS);
    user_main();
    for (;;)
        vTaskDelay(100 / portTICK_PERIOD_MS);
}

/* Runs user task n, passed as the task parameter. */
static void host_taskN(void *arg)
{
    uintptr_t n = (uintptr_t)arg;
    if (s_userTask[n] != 0)
        s_userTask[n]();
    for (;;)
        vTaskDelay(10 / portTICK_PERIOD_MS);
}

/* Digits come out lowest first and are copied back in reverse: 42 is stored as 2, 4 and gives
   host_task42. The do loop makes 0 produce one digit. */
static void task_name(char *out, unsigned n)
{
    char digits[10];
    int d = 0;
    do {
        digits[d++] = (char)('0' + n % 10);
        n /= 10;
    } while (n != 0);
    const char *prefix = "host_task";
    int i = 0;
    while (prefix[i] != '\0') {
        out[i] = prefix[i];
        i++;
    }
    while (d > 0)
        out[i++] = digits[--d];
    out[i] = '\0';
}

int main(void)
{
    bsp_init();
    __set_FAULTMASK(0);
    __set_PRIMASK(0);

    /* The counter runs from 71999 down to 0, a period of 72000 cycles or 1 ms at 72 MHz. CTRL 7
       enables the counter and its interrupt on the processor clock. */
    SysTick->LOAD = 71999;
    SysTick->VAL = 0;
    SysTick->CTRL = 7;
    NVIC_SetPriority(SysTick_IRQn, 0x0F);

    uint8_t slot;
    program_slot_address(ReadEEPROM(EEPROM_CELL_SLOT), &slot);
    display_run_program_idx(slot);

    xTaskCreate(Screen_task, "Screen_task", TASK_STACK_WORDS, NULL, TASK_PRIORITY, &tScreenTask_Handler);
    xTaskCreate(host_task0, "display_task", TASK_STACK_WORDS, NULL, TASK_PRIORITY, &tUserTask0_Handler);
    /* Limits the count to the table, since host_taskN indexes it without a check. */
    unsigned count = USER_TASK_NUMBER < USER_TASK_SLOTS ? USER_TASK_NUMBER : USER_TASK_SLOTS;
    for (unsigned n = 1; n <= count; n++) {
        /* FreeRTOS copies the name into the task's own record. */
        char name[TASK_NAME_SIZE];
        task_name(name, n);
        /* The number itself travels in the pointer argument; the address of n would show a changed
           value by the time the task runs. */
        xTaskCreate(host_taskN, name, TASK_STACK_WORDS, (void *)(uintptr_t)n, TASK_PRIORITY,
                    &tUserTaskN_Handler[n - 1]);
    }

    /* Returns only if the kernel lacks the memory to start. */
    vTaskStartScheduler();
    return 0;
}

#include "FreeRTOS.h"
#include "stm32f10x.h"
#include "task.h"

/* The task structure of the runtime's main module without the board: one display task
   running user_main and one host task per user task, all at priority 2, 256-word stacks. */

void user_main(void);
void user_task1(void);
void user_task2(void);
void user_task3(void);

static void (*const userTasks[])(void) = {user_task1, user_task2, user_task3};

static void hostTask0(void *arg)
{
  (void)arg;
  user_main();
  for (;;)
    vTaskDelay(100);
}

static void hostTaskN(void *arg)
{
  userTasks[(uintptr_t)arg - 1]();
  for (;;)
    vTaskDelay(10);
}

int main(void)
{
  static const char *const names[] = {"host_task1", "host_task2", "host_task3"};
  xTaskCreate(hostTask0, "display_task", 256, NULL, 2, NULL);
  for (uintptr_t n = 1; n <= USER_TASK_NUMBER && n <= 3; n++)
    xTaskCreate(hostTaskN, names[n - 1], 256, (void *)n, 2, NULL);
  vTaskStartScheduler();
  return 0;
}

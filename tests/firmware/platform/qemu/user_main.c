#include "FreeRTOS.h"
#include "semihost.h"
#include "task.h"

/* user_main and two busy user tasks: the tasks never block, so they can only take turns
   through time slicing on the tick. Each reports the ticks it sees. */

static volatile int switches;
static volatile char lastRunner;

static void busy(char who, const char *label)
{
  TickType_t seen = 0;
  for (;;) {
    TickType_t now = xTaskGetTickCount();
    if (now != seen && now >= 5 && now <= 40) {
      seen = now;
      taskENTER_CRITICAL();
      if (lastRunner != who) {
        lastRunner = who;
        switches++;
      }
      taskEXIT_CRITICAL();
      semihost_write_number(label, now);
    }
  }
}

void user_task1(void)
{
  busy('1', "task1 tick ");
}

void user_task2(void)
{
  busy('2', "task2 tick ");
}

void user_main(void)
{
  semihost_write("user_main started\n");
  vTaskDelay(50);
  semihost_write_number("user_main woke at tick ", xTaskGetTickCount());
  semihost_write_number("switches ", (unsigned long)switches);
  semihost_exit(switches >= 10);
}

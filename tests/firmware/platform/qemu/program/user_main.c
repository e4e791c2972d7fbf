#include "FreeRTOS.h"
#include "semihost.h"
#include "semphr.h"
#include "task.h"

/* user_main and two busy user tasks: the tasks never delay, so they can only take turns
   through time slicing on the tick. Each reports the ticks it sees. Task 1 also holds a
   mutex for three ticks now and then; task 2 then has to block on it. */

static volatile int switches;
static volatile char lastRunner;
static volatile int held;
static volatile int violations;
static volatile int blockedTakes;
static SemaphoreHandle_t lock;

static int report(char who, const char *label, TickType_t *seen)
{
  TickType_t now = xTaskGetTickCount();
  if (now == *seen || now < 5 || now > 40)
    return 0;
  *seen = now;
  taskENTER_CRITICAL();
  if (lastRunner != who) {
    lastRunner = who;
    switches++;
  }
  taskEXIT_CRITICAL();
  semihost_write_number(label, now);
  return 1;
}

void user_task1(void)
{
  TickType_t seen = 0;
  for (;;) {
    if (report('1', "task1 tick ", &seen) && seen % 10 == 0 && xSemaphoreTake(lock, portMAX_DELAY) == pdTRUE) {
      held = 1;
      TickType_t until = xTaskGetTickCount() + 3;
      while (xTaskGetTickCount() < until) {
      }
      held = 0;
      xSemaphoreGive(lock);
    }
  }
}

void user_task2(void)
{
  TickType_t seen = 0;
  for (;;) {
    if (!report('2', "task2 tick ", &seen))
      continue;
    TickType_t before = xTaskGetTickCount();
    if (xSemaphoreTake(lock, portMAX_DELAY) != pdTRUE)
      continue;
    if (held)
      violations++;
    if (xTaskGetTickCount() != before)
      blockedTakes++;
    xSemaphoreGive(lock);
  }
}

void user_main(void)
{
  lock = xSemaphoreCreateMutex();
  semihost_write("user_main started\n");
  vTaskDelay(50);
  semihost_write_number("user_main woke at tick ", xTaskGetTickCount());
  semihost_write_number("switches ", (unsigned long)switches);
  semihost_write_number("mutex violations ", (unsigned long)violations);
  semihost_write_number("blocked takes ", (unsigned long)blockedTakes);
  semihost_exit(switches >= 10 && violations == 0 && blockedTakes > 0);
}

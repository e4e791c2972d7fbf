/*
 * Runs FreeRTOS tasks on a host-side kernel with simulated time and checks in which order and at
 * which tick they act. A test creates its tasks, starts the scheduler, which returns to the test
 * here, and lets time pass with fw_host_run_ms. The tasks log into shared vectors that the test
 * then compares with the expected sequence. The kernel and the logs are reset before each test.
 */
#include <QtTest>

#include <vector>

extern "C" {
#include "FreeRTOS.h"
#include "fw_host.h"
#include "queue.h"
#include "semphr.h"
#include "task.h"
}

namespace {

struct Event {
  char who;
  TickType_t tick;
};

std::vector<Event> events;

void record(char who)
{
  events.push_back({who, xTaskGetTickCount()});
}

void delayTask(void *)
{
  for (;;) {
    record('d');
    vTaskDelay(10);
  }
}

void periodicTask(void *)
{
  TickType_t last = xTaskGetTickCount();
  for (;;) {
    vTaskDelay(3); /* work that takes part of the period */
    // vTaskDelayUntil counts from last and moves it on by 7 itself, so the 3 ticks of work do not
    // add up: entries come at 7, 14, 21 and 28. A plain delay of 7 would give 10, 20 and 30.
    vTaskDelayUntil(&last, 7);
    record('p');
  }
}

/* Busy tasks: they never block, they only wait for the next interrupt. */
void spinTask(void *param)
{
  const char who = *static_cast<const char *>(param);
  for (;;) {
    // One entry per turn: the wait lasts until the next tick, which hands the processor to the
    // next task of equal priority.
    record(who);
    __WFI();
  }
}

SemaphoreHandle_t mutex;
int inside;
int maxInside;

void mutexTask(void *param)
{
  const char who = *static_cast<const char *>(param);
  for (int i = 0; i < 3; i++) {
    if (xSemaphoreTake(mutex, portMAX_DELAY) != pdTRUE)
      continue;
    // Counts the tasks between take and give. The delay lets the other task run while the mutex is
    // held, so maxInside would reach 2 if exclusion failed.
    inside++;
    maxInside = qMax(maxInside, inside);
    record(who);
    vTaskDelay(5);
    inside--;
    xSemaphoreGive(mutex);
    taskYIELD();
  }
  vTaskDelete(NULL);
}

SemaphoreHandle_t signal;

void waiterTask(void *)
{
  for (;;) {
    if (xSemaphoreTake(signal, portMAX_DELAY) == pdTRUE)
      record('h');
  }
}

void giverTask(void *)
{
  for (;;) {
    // The small and the capital letter bracket the give, so a waiter that preempts the giver logs
    // its h between them.
    record('g');
    xSemaphoreGive(signal);
    record('G');
    vTaskDelay(10);
  }
}

QueueHandle_t queue;

void producerTask(void *)
{
  // The queue copies the item, so passing the loop variable's address is fine.
  for (int i = 1; i <= 5; i++)
    xQueueSend(queue, &i, portMAX_DELAY);
  vTaskDelete(NULL);
}

std::vector<int> received;

void consumerTask(void *)
{
  int v;
  for (;;) {
    // A receive that times out after 50 ticks is logged as -1, a value the producer does not send.
    if (xQueueReceive(queue, &v, 50) == pdTRUE)
      received.push_back(v);
    else
      received.push_back(-1);
  }
}

// Returns instead of deleting itself; suspendResumeAndReturn expects the kernel to remove such a
// task.
void returningTask(void *)
{
  record('r');
}

// Tasks receive the addresses of these, which therefore must outlive the test function that
// creates them.
const char A = 'a', B = 'b', C = 'c';

}

class RtosTest : public QObject {
  Q_OBJECT

private slots:
  void init()
  {
    fw_host_reset();
    events.clear();
    received.clear();
    inside = maxInside = 0;
  }

  void delayWakesOnTheTick()
  {
    QCOMPARE(xTaskCreate(delayTask, "delay", 256, nullptr, 2, nullptr), pdPASS);
    vTaskStartScheduler();
    fw_host_run_ms(35);
    // Entries at ticks 0, 10, 20 and 30; the next would come at 40, after the 35 ms.
    QCOMPARE(int(events.size()), 4);
    for (int i = 0; i < 4; i++)
      QCOMPARE(events[size_t(i)].tick, TickType_t(10 * i));
    QCOMPARE(xTaskGetTickCount(), TickType_t(35));
  }

  void delayUntilKeepsThePeriod()
  {
    xTaskCreate(periodicTask, "periodic", 256, nullptr, 2, nullptr);
    vTaskStartScheduler();
    fw_host_run_ms(30);
    QCOMPARE(int(events.size()), 4);
    for (int i = 0; i < 4; i++)
      QCOMPARE(events[size_t(i)].tick, TickType_t(7 * (i + 1)));
  }

  void equalPrioritiesShareTheTick()
  {
    xTaskCreate(spinTask, "a", 256, const_cast<char *>(&A), 2, nullptr);
    xTaskCreate(spinTask, "b", 256, const_cast<char *>(&B), 2, nullptr);
    xTaskCreate(spinTask, "c", 256, const_cast<char *>(&C), 2, nullptr);
    vTaskStartScheduler();
    fw_host_run_ms(30);
    QCOMPARE(int(events.size()), 30);
    for (size_t i = 0; i < events.size(); i++) {
      QCOMPARE(events[i].tick, TickType_t(i));
      // With three tasks taking turns, every entry must come from the same task as the one three
      // places before.
      if (i >= 3)
        QCOMPARE(events[i].who, events[i - 3].who);
    }
    QCOMPARE(QByteArray() + events[0].who + events[1].who + events[2].who, QByteArray("abc")); /* creation order */
  }

  void higherPriorityPreemptsAtOnce()
  {
    signal = xSemaphoreCreateBinary();
    QVERIFY(signal != nullptr);
    xTaskCreate(waiterTask, "high", 256, nullptr, 3, nullptr);
    xTaskCreate(giverTask, "low", 256, nullptr, 2, nullptr);
    vTaskStartScheduler();
    fw_host_run_ms(15);
    QCOMPARE(int(events.size()), 6);
    // The waiter blocks first. The low task logs g, its give switches to the waiter at once for h,
    // and then it goes on to G. Tick 10 repeats this, so entry 3 is the second g.
    const char expected[] = "ghGghG";
    for (int i = 0; i < 6; i++)
      QCOMPARE(events[size_t(i)].who, expected[i]);
    QCOMPARE(events[3].tick, TickType_t(10));
  }

  void interruptWakesABlockedTask()
  {
    signal = xSemaphoreCreateBinary();
    xTaskCreate(waiterTask, "waiter", 256, nullptr, 2, nullptr);
    vTaskStartScheduler();
    fw_host_run_ms(5);
    QVERIFY(events.empty());
    BaseType_t woken = pdFALSE;
    QCOMPARE(xSemaphoreGiveFromISR(signal, &woken), pdTRUE); /* the test plays the interrupt */
    QCOMPARE(woken, pdTRUE);
    fw_host_run_ms(1);
    QCOMPARE(int(events.size()), 1);
    // The clock stood at 5 when the semaphore was given, and the task must run before the next
    // tick moves it on.
    QCOMPARE(events[0].tick, TickType_t(5));
  }

  void mutexExcludesAndTimesOut()
  {
    mutex = xSemaphoreCreateMutex();
    xTaskCreate(mutexTask, "a", 256, const_cast<char *>(&A), 2, nullptr);
    xTaskCreate(mutexTask, "b", 256, const_cast<char *>(&B), 2, nullptr);
    vTaskStartScheduler();
    fw_host_run_ms(100);
    QCOMPARE(int(events.size()), 6);
    QCOMPARE(maxInside, 1);
    // Each holder keeps the mutex for 5 ticks after its entry, so no later entry can be closer
    // than that. Six holds fit easily into 100 ms.
    for (size_t i = 1; i < events.size(); i++)
      QVERIFY(events[i].tick >= events[i - 1].tick + 5);
    QCOMPARE(uxTaskGetNumberOfTasks(), UBaseType_t(2)); /* both deleted themselves; idle and timer service remain */
    QVERIFY(xTaskGetHandle("Tmr Svc") != nullptr);
  }

  void mutexHeldOutsideTasks()
  {
    mutex = xSemaphoreCreateMutex();
    QCOMPARE(xSemaphoreTake(mutex, 0), pdTRUE); /* as main does before the scheduler starts */
    xTaskCreate(mutexTask, "a", 256, const_cast<char *>(&A), 2, nullptr);
    vTaskStartScheduler();
    fw_host_run_ms(10);
    QVERIFY(events.empty());
    // Taken outside any task, the mutex has no holder, and the test may give it back. Once task a
    // owns it, the same call is refused.
    QVERIFY(xSemaphoreGetMutexHolder(mutex) == nullptr);
    QCOMPARE(xSemaphoreGive(mutex), pdTRUE);
    fw_host_run_ms(1);
    QCOMPARE(int(events.size()), 1);
    QCOMPARE(events[0].tick, TickType_t(10));
    QVERIFY(xSemaphoreGetMutexHolder(mutex) == xTaskGetHandle("a"));
    QCOMPARE(xSemaphoreGive(mutex), pdFALSE); /* only the holder gives it back */
  }

  void mutexRules()
  {
    /* Outside any task (the test itself): a held mutex times out after the wait. */
    SemaphoreHandle_t m = xSemaphoreCreateMutex();
    QCOMPARE(xSemaphoreTake(m, 0), pdTRUE);
    uint32_t before = fw_host_now_ms();
    // No task can be switched away from here, so the wait itself advances the simulated clock by 5
    // ms.
    QCOMPARE(xSemaphoreTake(m, 5), pdFALSE);
    QCOMPARE(fw_host_now_ms() - before, uint32_t(5));
    SemaphoreHandle_t counting = xSemaphoreCreateCounting(2, 0);
    QCOMPARE(xSemaphoreGive(counting), pdTRUE);
    QCOMPARE(xSemaphoreGive(counting), pdTRUE);
    // The count already stands at its maximum of 2, so a third give fails and leaves it unchanged.
    QCOMPARE(xSemaphoreGive(counting), pdFALSE);
    QCOMPARE(uxSemaphoreGetCount(counting), UBaseType_t(2));
  }

  void queuePassesItemsInOrder()
  {
    queue = xQueueCreate(2, sizeof(int));
    xTaskCreate(consumerTask, "consumer", 256, nullptr, 2, nullptr);
    xTaskCreate(producerTask, "producer", 256, nullptr, 2, nullptr);
    vTaskStartScheduler();
    // After the fifth item the consumer waits 50 ms in vain. Running 60 ms shows exactly one
    // time-out, as the next would end near 100.
    fw_host_run_ms(60);
    QCOMPARE(int(received.size()), 6);
    for (int i = 0; i < 5; i++)
      QCOMPARE(received[size_t(i)], i + 1);
    QCOMPARE(received[5], -1); /* then a 50 ms receive time-out */
    int front = 9, back = 8, out = 0;
    QueueHandle_t q = xQueueCreate(3, sizeof(int));
    xQueueSendToBack(q, &back, 0);
    xQueueSendToFront(q, &front, 0);
    QCOMPARE(xQueueReceive(q, &out, 0), pdTRUE);
    QCOMPARE(out, 9);
  }

  void heapLimitsTasks()
  {
    QVERIFY(xPortGetFreeHeapSize() > 20000);
    vTaskStartScheduler(); /* idle task and timer service take their share */
    const size_t freeAtStart = xPortGetFreeHeapSize();
    // With less than 19000 bytes free, at most four stacks of 1024 words fit, since a fifth would
    // bring the total to 20480.
    QVERIFY(freeAtStart < 19000);
    std::vector<TaskHandle_t> made;
    TaskHandle_t h = nullptr;
    while (xTaskCreate(delayTask, "t", 1024, nullptr, 2, &h) == pdPASS)
      made.push_back(h);
    QCOMPARE(int(made.size()), 4); /* 4 KB stacks */
    for (TaskHandle_t t : made)
      vTaskDelete(t);
    fw_host_run_ms(2); /* the terminated tasks are freed and their blocks merged again */
    QCOMPARE(xPortGetFreeHeapSize(), freeAtStart);
    QVERIFY(xTaskCreate(delayTask, "again", 1024, nullptr, 2, nullptr) == pdPASS);
  }

  void suspendResumeAndReturn()
  {
    TaskHandle_t a = nullptr;
    xTaskCreate(spinTask, "a", 256, const_cast<char *>(&A), 2, &a);
    xTaskCreate(returningTask, "ret", 256, nullptr, 2, nullptr);
    vTaskStartScheduler();
    fw_host_run_ms(3);
    vTaskSuspend(a);
    // The count at the moment of suspension must hold for the next 10 ms, in which a running
    // spinTask would log at each tick.
    const size_t seen = events.size();
    fw_host_run_ms(10);
    QCOMPARE(events.size(), seen);
    vTaskResume(a);
    fw_host_run_ms(2);
    QVERIFY(events.size() > seen);
    QCOMPARE(std::count_if(events.begin(), events.end(), [](const Event &e) { return e.who == 'r'; }), 1l);
    QVERIFY(xTaskGetHandle("ret") == nullptr);
    QVERIFY(xTaskGetHandle("a") == a);
  }

  void delayOutsideTasksAdvancesTheClock()
  {
    // With no task to block, the delay moves the clock forward itself and does not start the
    // scheduler.
    vTaskDelay(25);
    QCOMPARE(fw_host_now_ms(), uint32_t(25));
    QCOMPARE(xTaskGetSchedulerState(), BaseType_t(taskSCHEDULER_NOT_STARTED));
  }
};

QTEST_APPLESS_MAIN(RtosTest)
#include "test_rtos.moc"

/*
 * Keeps the scheduler's books: which tasks exist, which are ready at each priority and which one
 * holds the processor. Creating, waking or resuming a task appends it to its priority's ready
 * list; delaying, suspending or deleting takes it off, and vTaskSwitchContext then points
 * pxCurrentTCB at the head of the highest list that is not empty. The tick wakes timed-out tasks
 * and reports whether a switch is due. Calls such as vTaskSuspend change the lists in a critical
 * section and yield after leaving it, and the idle task frees what vTaskDelete left behind.
 */
#include "kernel.h"

#include <stdio.h>
#include <string.h>

/* Ready tasks wait in one FIFO per priority; the running task stays at the head of its
   list and goes to the tail when it yields or its time slice ends, which gives equal
   priorities their round robin. Blocked tasks are found by scanning all tasks on each
   tick: the runtime has a handful of tasks, so a sorted delay list would buy nothing. */

TCB_t *volatile pxCurrentTCB;

/* Head and tail are NULL together when no task of that priority is ready. */
static TCB_t *readyHead[configMAX_PRIORITIES];
static TCB_t *readyTail[configMAX_PRIORITIES];
static TCB_t *allTasks;
/* Deleted tasks whose memory is still held, linked through next, which is free once a task has
   left its ready list. */
static TCB_t *terminated;
static TCB_t *idleTask;
static volatile TickType_t tickCount;
/* Ticks that came while the scheduler was suspended; xTaskResumeAll replays them. */
static volatile UBaseType_t pendedTicks;
static volatile UBaseType_t suspendDepth;
static volatile BaseType_t schedulerRunning;
/* A switch was wanted but not made yet; the next tick or xTaskResumeAll asks for it, and
   vTaskSwitchContext clears it. */
static volatile BaseType_t yieldPending;
static UBaseType_t taskCount;

/* Prints and returns, so the caller carries on after a failed assertion. */
void vAssertCalled(const char *file, int line)
{
  printf("Error:%s,%d\r\n", file, line);
}

/* The caller keeps interrupts from touching the lists, and t must not be on a ready list already,
   since its next link is overwritten. */
static void readyAppend(TCB_t *t)
{
  UBaseType_t p = t->priority;
  t->next = NULL;
  t->state = eReady;
  if (readyTail[p] != NULL)
    readyTail[p]->next = t;
  else
    readyHead[p] = t;
  readyTail[p] = t;
}

/* Searches the list of the task's present priority, so it must run before that priority is
   changed. A task that is not found leaves the list as it was. */
static void readyRemove(TCB_t *t)
{
  UBaseType_t p = t->priority;
  TCB_t *prev = NULL;
  for (TCB_t *c = readyHead[p]; c != NULL; prev = c, c = c->next) {
    if (c != t)
      continue;
    if (prev != NULL)
      prev->next = c->next;
    else
      readyHead[p] = c->next;
    /* Removing the last task moves the tail back; if it was also the only one, prev is NULL and
       the list ends up empty at both ends. */
    if (readyTail[p] == c)
      readyTail[p] = prev;
    c->next = NULL;
    return;
  }
}

static void allRemove(TCB_t *t)
{
  /* Walking the links rather than the tasks lets the head be unlinked in the same way as a later
     entry. */
  TCB_t **link = &allTasks;
  while (*link != NULL && *link != t)
    link = &(*link)->allNext;
  if (*link == t)
    *link = t->allNext;
}

/* Event lists live in queue.c; a task blocked on one is taken off it here on time-out. */
void vQueueRemoveWaiter(struct QueueDefinition *q, TCB_t *t);

/* Time-out path: the task also leaves the queue's waiter list, or a later event could wake it a
   second time. xTaskWakeWaiter leaves that list to its caller. */
static void makeReady(TCB_t *t)
{
  if (t->waitingOn != NULL)
    vQueueRemoveWaiter(t->waitingOn, t);
  t->waitingOn = NULL;
  t->timedWait = 0;
  readyAppend(t);
}

/* Never blocks, so that a ready task exists whenever vTaskSwitchContext looks for one. */
static void idleBody(void *param)
{
  (void)param;
  for (;;) {
    vTaskReapTerminated();
#ifndef FW_PLATFORM_HOST
    __asm volatile("wfi");
#endif
  }
}

BaseType_t xTaskCreate(TaskFunction_t code, const char *name, uint16_t depth, void *param,
                       UBaseType_t priority, TaskHandle_t *created)
{
  if (priority >= configMAX_PRIORITIES)
    priority = configMAX_PRIORITIES - 1;
  TCB_t *t = pvPortMalloc(sizeof(TCB_t));
  StackType_t *stack = t != NULL ? pvPortMalloc((size_t)depth * sizeof(StackType_t)) : NULL;
  if (t == NULL || stack == NULL) {
    /* The stack was asked for only after the task block succeeded, so at most the block is held
       here. */
    vPortFree(t);
    return errCOULD_NOT_ALLOCATE_REQUIRED_MEMORY;
  }
  memset(t, 0, sizeof *t);
  t->stack = stack;
  t->depth = depth;
  t->priority = priority;
  /* Recognised by its entry function, because the handle reaches the creator only after the task
     is set up. */
  t->isIdle = (code == idleBody);
  if (name != NULL) {
    strncpy(t->name, name, configMAX_TASK_NAME_LEN - 1);
    t->name[configMAX_TASK_NAME_LEN - 1] = '\0';
  }
  /* Filled before xPortInitTask gets the stack, so nothing the port puts there is overwritten. */
  memset(stack, 0xA5, (size_t)depth * sizeof(StackType_t));
  if (xPortInitTask(t, stack + depth, code, param) != pdPASS) {
    vPortFree(stack);
    vPortFree(t);
    return errCOULD_NOT_ALLOCATE_REQUIRED_MEMORY;
  }
  taskENTER_CRITICAL();
  t->allNext = allTasks;
  allTasks = t;
  taskCount++;
  readyAppend(t);
  /* Before the start, pxCurrentTCB follows the highest priority created so far; the strict
     comparison keeps the earlier of two equals. */
  if (pxCurrentTCB == NULL || (!schedulerRunning && priority > pxCurrentTCB->priority))
    pxCurrentTCB = t;
  taskEXIT_CRITICAL();
  /* Stored before the yield below, so a more urgent task started by it finds the handle written. */
  if (created != NULL)
    *created = t;
  if (schedulerRunning && pxCurrentTCB != NULL && priority > pxCurrentTCB->priority)
    portYIELD();
  return pdPASS;
}

void vTaskDelete(TaskHandle_t task)
{
  taskENTER_CRITICAL();
  TCB_t *t = task != NULL ? task : pxCurrentTCB;
  if (t == NULL || t->state == eDeleted) {
    taskEXIT_CRITICAL();
    return;
  }
  /* The running task also has the state eReady, so this covers a task deleting itself. */
  if (t->state == eReady)
    readyRemove(t);
  if (t->waitingOn != NULL)
    vQueueRemoveWaiter(t->waitingOn, t);
  t->waitingOn = NULL;
  t->state = eDeleted;
  allRemove(t);
  taskCount--;
  t->next = terminated;
  terminated = t;
  /* The memory is not freed here: a task deleting itself still runs on its stack until the switch. */
  int self = (t == pxCurrentTCB);
  taskEXIT_CRITICAL();
  /* Must precede the yield, as a task that deleted itself is not scheduled again. */
  vPortTaskDeleted(t);
  if (self && schedulerRunning)
    portYIELD();
}

void vTaskReapTerminated(void)
{
  /* Unlinks one task per critical section and frees it outside, which keeps the time with
     interrupts held off short. */
  for (;;) {
    taskENTER_CRITICAL();
    TCB_t *t = terminated;
    if (t != NULL && t == pxCurrentTCB)
      t = NULL; /* still running on its own stack until the switch */
    if (t != NULL)
      terminated = t->next;
    taskEXIT_CRITICAL();
    if (t == NULL)
      return;
    vPortTaskFreed(t);
    vPortFree(t->stack);
    vPortFree(t);
  }
}

/* Expects a critical section around it. The task keeps running, though marked blocked, until the
   next switch. At tick 1000 a delay of 5 gives wakeTick 1005; without timed that value is ignored. */
static void blockCurrent(TickType_t ticks, BaseType_t timed)
{
  TCB_t *t = pxCurrentTCB;
  readyRemove(t);
  t->state = eBlocked;
  t->timedWait = (uint8_t)(timed ? 1 : 0);
  t->wakeTick = tickCount + ticks;
}

/* Used by queue.c: the current task waits on q (put on q's list by the caller). */
void vTaskBlockCurrentOn(struct QueueDefinition *q, TickType_t ticks)
{
  blockCurrent(ticks, ticks != portMAX_DELAY);
  pxCurrentTCB->waitingOn = q;
}

/* Used by queue.c: a waiter of q got what it waited for. Returns pdTRUE when it should
   pre-empt the running task. */
BaseType_t xTaskWakeWaiter(TCB_t *t)
{
  t->waitingOn = NULL;
  t->timedWait = 0;
  readyAppend(t);
  /* Woken from an interrupt that does not ask for a switch: the next tick makes it. */
  BaseType_t preempt = pxCurrentTCB != NULL && t->priority > pxCurrentTCB->priority;
  if (preempt)
    yieldPending = pdTRUE;
  return preempt;
}

void vTaskDelay(TickType_t ticks)
{
  if (!schedulerRunning || !xPortInTaskContext()) {
    vPortWaitOutsideTask(ticks);
    return;
  }
  /* A delay of 0 does not block; it just gives way to ready tasks of equal or higher priority. */
  if (ticks > 0) {
    taskENTER_CRITICAL();
    blockCurrent(ticks, pdTRUE);
    taskEXIT_CRITICAL();
  }
  portYIELD();
}

void vTaskDelayUntil(TickType_t *previousWake, TickType_t increment)
{
  TickType_t now = xTaskGetTickCount();
  TickType_t wake = *previousWake + increment;
  /* Tells a future wake time from a missed one even when the counter wraps. With 32-bit ticks,
     previous 0xFFFFFFF0 and increment 0x20 give wake 0x10; at 0xFFFFFFF8 wake is below previous,
     so the task waits 0x18 ticks. */
  BaseType_t mustWait;
  if (now < *previousWake)
    mustWait = wake < *previousWake && wake > now;
  else
    mustWait = wake < *previousWake || wake > now;
  *previousWake = wake;
  if (mustWait)
    vTaskDelay(wake - now);
  else if (schedulerRunning && xPortInTaskContext())
    portYIELD();
}

void vTaskSuspend(TaskHandle_t task)
{
  taskENTER_CRITICAL();
  TCB_t *t = task != NULL ? task : pxCurrentTCB;
  if (t == NULL || t->state == eDeleted || t->state == eSuspended) {
    taskEXIT_CRITICAL();
    return;
  }
  if (t->state == eReady)
    readyRemove(t);
  /* Suspending ends a wait for good: vTaskResume makes the task ready and does not put it back on
     the queue. */
  if (t->waitingOn != NULL)
    vQueueRemoveWaiter(t->waitingOn, t);
  t->waitingOn = NULL;
  t->timedWait = 0;
  t->state = eSuspended;
  int self = (t == pxCurrentTCB);
  taskEXIT_CRITICAL();
  if (self && schedulerRunning)
    portYIELD();
}

void vTaskResume(TaskHandle_t task)
{
  if (task == NULL)
    return;
  taskENTER_CRITICAL();
  BaseType_t preempt = pdFALSE;
  /* Only suspended tasks react; resuming a blocked or ready one changes nothing. */
  if (task->state == eSuspended) {
    readyAppend(task);
    preempt = pxCurrentTCB != NULL && task->priority > pxCurrentTCB->priority;
  }
  taskEXIT_CRITICAL();
  if (preempt && schedulerRunning)
    portYIELD();
}

BaseType_t xTaskResumeFromISR(TaskHandle_t task)
{
  uint32_t mask = portSET_INTERRUPT_MASK_FROM_ISR();
  BaseType_t preempt = pdFALSE;
  if (task != NULL && task->state == eSuspended) {
    readyAppend(task);
    preempt = pxCurrentTCB != NULL && task->priority > pxCurrentTCB->priority;
    /* If the handler ignores the returned value, the next tick still makes the switch. */
    if (preempt)
      yieldPending = pdTRUE;
  }
  portCLEAR_INTERRUPT_MASK_FROM_ISR(mask);
  return preempt;
}

UBaseType_t uxTaskPriorityGet(TaskHandle_t task)
{
  TCB_t *t = task != NULL ? task : pxCurrentTCB;
  return t != NULL ? t->priority : 0;
}

void vTaskPrioritySet(TaskHandle_t task, UBaseType_t priority)
{
  if (priority >= configMAX_PRIORITIES)
    priority = configMAX_PRIORITIES - 1;
  taskENTER_CRITICAL();
  TCB_t *t = task != NULL ? task : pxCurrentTCB;
  if (t == NULL) {
    taskEXIT_CRITICAL();
    return;
  }
  /* The list is chosen by priority, so the task leaves under the old value and joins the tail
     under the new one. A task that is not ready just carries the new priority until it is appended
     again. */
  if (t->state == eReady) {
    readyRemove(t);
    t->priority = priority;
    readyAppend(t);
  } else {
    t->priority = priority;
  }
  taskEXIT_CRITICAL();
  if (schedulerRunning)
    portYIELD();
}

/* Running is not stored: it is derived from being the current task with state eReady. */
eTaskState eTaskGetState(TaskHandle_t task)
{
  if (task == pxCurrentTCB && task->state == eReady)
    return eRunning;
  return (eTaskState)task->state;
}

#if configUSE_TIMERS
/* A timer command as queued: command, timer, value. */
typedef struct {
  BaseType_t command;
  void *timer;
  TickType_t value;
  TickType_t spare;
} TimerCommand;

static QueueHandle_t timerQueue;

static void timerServiceBody(void *param)
{
  (void)param;
  TimerCommand c;
  for (;;)
    (void)xQueueReceive(timerQueue, &c, portMAX_DELAY);
}
#endif

void vTaskStartScheduler(void)
{
  if (xTaskCreate(idleBody, "IDLE", configMINIMAL_STACK_SIZE, NULL, tskIDLE_PRIORITY, &idleTask) != pdPASS)
    return;
#if configUSE_TIMERS
  /* Created before the service task, which waits on it; the item size matches the variable that
     task receives into. */
  timerQueue = xQueueCreate(configTIMER_QUEUE_LENGTH, sizeof(TimerCommand));
  if (timerQueue == NULL ||
      xTaskCreate(timerServiceBody, "Tmr Svc", configTIMER_TASK_STACK_DEPTH, NULL, configTIMER_TASK_PRIORITY, NULL) != pdPASS)
    return;
#endif
  /* Holds off the tick while the state is set up and the first task is chosen. */
  portDISABLE_INTERRUPTS();
  schedulerRunning = pdTRUE;
  tickCount = 0;
  /* The first created task of the highest priority runs first. */
  UBaseType_t p = configMAX_PRIORITIES;
  /* The idle task is ready by now, so the search stops with p at least 1. */
  while (p > 0 && readyHead[p - 1] == NULL)
    p--;
  pxCurrentTCB = readyHead[p - 1];
  (void)xPortStartScheduler();
}

/* Calls nest: switches and tick processing stay held until as many xTaskResumeAll calls have
   followed. */
void vTaskSuspendAll(void)
{
  suspendDepth++;
}

BaseType_t xTaskResumeAll(void)
{
  BaseType_t switched = pdFALSE;
  taskENTER_CRITICAL();
  if (suspendDepth > 0)
    suspendDepth--;
  if (suspendDepth == 0) {
    /* The depth is already 0 here, otherwise xTaskIncrementTick would add the ticks to the pending
       count again. */
    while (pendedTicks > 0) {
      pendedTicks--;
      if (xTaskIncrementTick())
        yieldPending = pdTRUE;
    }
  }
  taskEXIT_CRITICAL();
  if (suspendDepth == 0 && yieldPending && schedulerRunning) {
    switched = pdTRUE;
    portYIELD();
  }
  return switched;
}

BaseType_t xTaskGetSchedulerState(void)
{
  if (!schedulerRunning)
    return taskSCHEDULER_NOT_STARTED;
  return suspendDepth > 0 ? taskSCHEDULER_SUSPENDED : taskSCHEDULER_RUNNING;
}

TickType_t xTaskGetTickCount(void)
{
  return tickCount;
}

TickType_t xTaskGetTickCountFromISR(void)
{
  return tickCount;
}

UBaseType_t uxTaskGetNumberOfTasks(void)
{
  return taskCount;
}

TaskHandle_t xTaskGetCurrentTaskHandle(void)
{
  return pxCurrentTCB;
}

TaskHandle_t xTaskGetHandle(const char *name)
{
  /* New tasks go to the front of the list, so among equal names the latest one is found. */
  for (TCB_t *t = allTasks; t != NULL; t = t->allNext)
    if (strncmp(t->name, name, configMAX_TASK_NAME_LEN) == 0)
      return t;
  return NULL;
}

/* The name lies inside the task block and is gone once a deleted task has been reaped. */
const char *pcTaskGetName(TaskHandle_t task)
{
  TCB_t *t = task != NULL ? task : pxCurrentTCB;
  return t != NULL ? t->name : "";
}

BaseType_t xTaskIncrementTick(void)
{
  if (suspendDepth > 0) {
    pendedTicks++;
    return pdFALSE;
  }
  BaseType_t switchNeeded = pdFALSE;
  TickType_t now = ++tickCount;
  for (TCB_t *t = allTasks; t != NULL; t = t->allNext) {
    /* The signed difference survives the counter's wrap: with now 0xFFFFFFFE and wakeTick 5 it is
       -7, so the task goes on waiting. */
    if (t->state != eBlocked || !t->timedWait || (int32_t)(now - t->wakeTick) < 0)
      continue;
    makeReady(t);
    if (pxCurrentTCB != NULL && t->priority >= pxCurrentTCB->priority)
      switchNeeded = pdTRUE;
  }
#if configUSE_TIME_SLICING
  if (pxCurrentTCB != NULL) {
    TCB_t *head = readyHead[pxCurrentTCB->priority];
    /* Two or more ready tasks at the running priority: the slice is over. */
    if (head != NULL && head->next != NULL)
      switchNeeded = pdTRUE;
  }
#endif
  if (yieldPending)
    switchNeeded = pdTRUE;
  return switchNeeded;
}

void vTaskSwitchContext(void)
{
  /* The current task stays on; the request is remembered for xTaskResumeAll. */
  if (suspendDepth > 0) {
    yieldPending = pdTRUE;
    return;
  }
  yieldPending = pdFALSE;
  UBaseType_t p = configMAX_PRIORITIES;
  while (p > 0 && readyHead[p - 1] == NULL)
    p--;
  if (p == 0)
    return; /* nothing ready: only before the idle task exists */
  p--;
  TCB_t *cur = pxCurrentTCB;
  /* Rotates only when the current task's own priority is chosen again. One pre-empted by a higher
     priority stays at the head of its list and continues first there. */
  if (cur != NULL && readyHead[p] == cur && cur->next != NULL) {
    readyHead[p] = cur->next;
    cur->next = NULL;
    readyTail[p]->next = cur;
    readyTail[p] = cur;
  }
  pxCurrentTCB = readyHead[p];
}

BaseType_t xTaskIsYieldPending(void)
{
  return yieldPending;
}

/* Forgets the tasks and counters but frees no task block or stack. */
void vTaskResetKernel(void)
{
  memset(readyHead, 0, sizeof readyHead);
  memset(readyTail, 0, sizeof readyTail);
  allTasks = terminated = idleTask = NULL;
#if configUSE_TIMERS
  timerQueue = NULL;
#endif
  pxCurrentTCB = NULL;
  tickCount = 0;
  pendedTicks = suspendDepth = 0;
  schedulerRunning = yieldPending = pdFALSE;
  taskCount = 0;
}

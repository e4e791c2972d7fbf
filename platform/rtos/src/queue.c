/*
 * Runs queues, semaphores and mutexes on one structure whose count is the stored items, the
 * available takes or, for a mutex, 1 when free. Task-level calls go through waitFor, which runs
 * trySend or tryReceive in a critical section and, on failure, lists and blocks the task until it
 * is woken or its time is up. A send that raises count wakes one waiting receiver, and a receive
 * that lowers it one waiting sender; the woken task tries again, as nothing is handed to it
 * directly. The interrupt forms make the same changes under the interrupt mask but never wait.
 */
#include "kernel.h"

#include <string.h>

/* Queues, semaphores (items of size 0) and mutexes (a semaphore with a holder). */

enum { KIND_QUEUE, KIND_SEMAPHORE, KIND_MUTEX, KIND_RECURSIVE_MUTEX };

struct QueueDefinition {
  /* NULL when itemSize is 0, as for semaphores and mutexes. */
  uint8_t *storage;
  UBaseType_t length;
  UBaseType_t itemSize;
  UBaseType_t count;
  /* Slot of the oldest item; the next free slot is derived from it and count. */
  UBaseType_t readIndex;
  uint8_t kind;
  /* NULL while the mutex is free; otherwise a TCB or the outside-task token. */
  TCB_t *holder;
  UBaseType_t recursion;
  TCB_t *waitSend;
  TCB_t *waitReceive;
};

void vTaskBlockCurrentOn(struct QueueDefinition *q, TickType_t ticks);
BaseType_t xTaskWakeWaiter(TCB_t *t);

/* Appending keeps arrival order, which lets wakeOne pick the longest waiting task among equal
   priorities. */
static void listAppend(TCB_t **list, TCB_t *t)
{
  t->eventNext = NULL;
  while (*list != NULL)
    list = &(*list)->eventNext;
  *list = t;
}

static void listRemove(TCB_t **list, TCB_t *t)
{
  while (*list != NULL && *list != t)
    list = &(*list)->eventNext;
  if (*list == t)
    *list = t->eventNext;
  t->eventNext = NULL;
}

void vQueueRemoveWaiter(struct QueueDefinition *q, TCB_t *t)
{
  listRemove(&q->waitSend, t);
  listRemove(&q->waitReceive, t);
}

/* Wakes the first (highest priority, then longest waiting) task of a list. */
static BaseType_t wakeOne(TCB_t **list)
{
  TCB_t *best = NULL;
  for (TCB_t *t = *list; t != NULL; t = t->eventNext)
    if (best == NULL || t->priority > best->priority)
      best = t;
  if (best == NULL)
    return pdFALSE;
  listRemove(list, best);
  return xTaskWakeWaiter(best);
}

static QueueHandle_t create(UBaseType_t length, UBaseType_t itemSize, uint8_t kind)
{
  if (length == 0)
    return NULL;
  QueueHandle_t q = pvPortMalloc(sizeof(struct QueueDefinition));
  if (q == NULL)
    return NULL;
  memset(q, 0, sizeof *q);
  /* Zero-size items need no storage; if the second allocation fails, the first goes back to the
     heap. */
  if (itemSize > 0) {
    q->storage = pvPortMalloc(length * itemSize);
    if (q->storage == NULL) {
      vPortFree(q);
      return NULL;
    }
  }
  q->length = length;
  q->itemSize = itemSize;
  q->kind = kind;
  return q;
}

QueueHandle_t xQueueCreate(UBaseType_t length, UBaseType_t itemSize)
{
  return create(length, itemSize, KIND_QUEUE);
}

QueueHandle_t xQueueCreateCountingSemaphore(UBaseType_t max, UBaseType_t initial)
{
  QueueHandle_t q = create(max, 0, KIND_SEMAPHORE);
  if (q != NULL)
    q->count = initial > max ? max : initial;
  return q;
}

QueueHandle_t xQueueCreateMutex(BaseType_t recursive)
{
  QueueHandle_t q = create(1, 0, recursive ? KIND_RECURSIVE_MUTEX : KIND_MUTEX);
  if (q != NULL)
    q->count = 1;
  return q;
}

void vQueueDelete(QueueHandle_t q)
{
  if (q == NULL)
    return;
  vPortFree(q->storage);
  vPortFree(q);
}

static void copyIn(QueueHandle_t q, const void *item, BaseType_t position)
{
  if (q->itemSize > 0) {
    UBaseType_t slot;
    /* Adding length before subtracting 1 keeps the unsigned index from wrapping: with length 4,
       readIndex 0 becomes 3. At the back, readIndex 3 and count 2 give slot (3 + 2) % 4 = 1. */
    if (position == queueSEND_TO_FRONT) {
      q->readIndex = (q->readIndex + q->length - 1) % q->length;
      slot = q->readIndex;
    } else {
      slot = (q->readIndex + q->count) % q->length;
    }
    memcpy(q->storage + slot * q->itemSize, item, q->itemSize);
  }
  q->count++;
}

static void copyOut(QueueHandle_t q, void *item, BaseType_t remove)
{
  /* With a NULL item nothing is copied, but remove still drops the entry. */
  if (q->itemSize > 0 && item != NULL)
    memcpy(item, q->storage + q->readIndex * q->itemSize, q->itemSize);
  if (remove) {
    if (q->itemSize > 0)
      q->readIndex = (q->readIndex + 1) % q->length;
    q->count--;
  }
}

/* Who holds a mutex: the running task, or "outside any task" for code that runs before the
   scheduler starts (and, on the host, the test itself), so such code can take and give too. */
static char outsideTasks;

static TCB_t *holderToken(void)
{
  if (xTaskGetSchedulerState() != taskSCHEDULER_NOT_STARTED && xPortInTaskContext())
    return pxCurrentTCB;
  return (TCB_t *)(void *)&outsideTasks;
}

static int isMutex(QueueHandle_t q)
{
  return q->kind == KIND_MUTEX || q->kind == KIND_RECURSIVE_MUTEX;
}

/* The common wait loop: try, else block up to the remaining ticks and try again. */
typedef BaseType_t (*Attempt)(QueueHandle_t q, void *arg, BaseType_t extra, BaseType_t *preempt);

static BaseType_t waitFor(QueueHandle_t q, TCB_t **waitList, Attempt attempt, void *arg, BaseType_t extra,
                          TickType_t wait)
{
  /* Taken once, so waking without success does not restart the timeout: with wait 100 and a failed
     retry after 30 ticks, the task blocks for the remaining 70. */
  TickType_t start = xTaskGetTickCount();
  TickType_t waitedOutside = 0; /* waits outside a task (host tests) count their own ticks */
  for (;;) {
    BaseType_t preempt = pdFALSE;
    taskENTER_CRITICAL();
    BaseType_t done = attempt(q, arg, extra, &preempt);
    if (done) {
      taskEXIT_CRITICAL();
      if (preempt)
        portYIELD();
      return pdPASS;
    }
    BaseType_t inTask = xTaskGetSchedulerState() == taskSCHEDULER_RUNNING && xPortInTaskContext();
    /* Unsigned subtraction stays right when the tick counter wraps: from 0xFFFFFFFE to 3 is 5
       ticks. */
    TickType_t waited = inTask ? xTaskGetTickCount() - start : waitedOutside;
    if (wait == 0 || (wait != portMAX_DELAY && waited >= wait)) {
      taskEXIT_CRITICAL();
      return pdFAIL;
    }
    TickType_t remaining = wait == portMAX_DELAY ? portMAX_DELAY : wait - waited;
    if (inTask) {
      /* Joining the list and blocking share the critical section of the failed attempt, so a send
         or receive from a kernel-calling interrupt cannot slip in between and leave the task
         asleep. The yield follows the exit because on the Cortex-M3 PendSV stays masked while
         BASEPRI is raised. */
      listAppend(waitList, pxCurrentTCB);
      vTaskBlockCurrentOn(q, remaining);
      taskEXIT_CRITICAL();
      portYIELD();
    } else {
      /* Without a task to block, time passes one tick per round, with the critical section
         released. */
      taskEXIT_CRITICAL();
      vPortWaitOutsideTask(1);
      waitedOutside++;
    }
  }
}

static BaseType_t trySend(QueueHandle_t q, void *item, BaseType_t position, BaseType_t *preempt)
{
  if (isMutex(q)) {
    if (q->holder != holderToken() || q->count > 0)
      return pdFALSE;
    /* Nested takes unwind first: two takes bring recursion to 2, the first give lowers it to 1 and
       the second frees the mutex. */
    if (q->kind == KIND_RECURSIVE_MUTEX && q->recursion > 1) {
      q->recursion--;
      return pdTRUE;
    }
    q->holder = NULL;
    q->recursion = 0;
  } else if (q->count >= q->length) {
    return pdFALSE;
  }
  copyIn(q, item, position);
  *preempt = wakeOne(&q->waitReceive);
  return pdTRUE;
}

static BaseType_t tryReceive(QueueHandle_t q, void *item, BaseType_t remove, BaseType_t *preempt)
{
  /* The holder of a recursive mutex gets in again without touching count, which stays 0 until the
     last give. The holder of a plain mutex waits like any other task. */
  if (isMutex(q) && q->kind == KIND_RECURSIVE_MUTEX && q->holder == holderToken() && q->count == 0 && remove) {
    q->recursion++;
    return pdTRUE;
  }
  if (q->count == 0)
    return pdFALSE;
  copyOut(q, item, remove);
  if (remove) {
    if (isMutex(q)) {
      q->holder = holderToken();
      q->recursion = 1;
    }
    *preempt = wakeOne(&q->waitSend);
  }
  return pdTRUE;
}

BaseType_t xQueueGenericSend(QueueHandle_t q, const void *item, TickType_t wait, BaseType_t position)
{
  if (q == NULL)
    return pdFAIL;
  /* A mutex is given by its holder only and never waits. */
  if (isMutex(q))
    wait = 0;
  return waitFor(q, &q->waitSend, trySend, (void *)item, position, wait);
}

BaseType_t xQueueReceive(QueueHandle_t q, void *item, TickType_t wait)
{
  if (q == NULL)
    return pdFAIL;
  return waitFor(q, &q->waitReceive, tryReceive, item, pdTRUE, wait);
}

BaseType_t xQueuePeek(QueueHandle_t q, void *item, TickType_t wait)
{
  if (q == NULL)
    return pdFAIL;
  return waitFor(q, &q->waitReceive, tryReceive, item, pdFALSE, wait);
}

BaseType_t xQueueSemaphoreTake(QueueHandle_t q, TickType_t wait)
{
  return xQueueReceive(q, NULL, wait);
}

BaseType_t xQueueTakeMutexRecursive(QueueHandle_t q, TickType_t wait)
{
  return xQueueReceive(q, NULL, wait);
}

BaseType_t xQueueGiveMutexRecursive(QueueHandle_t q)
{
  return xQueueGenericSend(q, NULL, 0, queueSEND_TO_BACK);
}

BaseType_t xQueueGenericSendFromISR(QueueHandle_t q, const void *item, BaseType_t *woken, BaseType_t position)
{
  /* A mutex belongs to a task, so interrupts may neither give nor take it. */
  if (q == NULL || isMutex(q))
    return pdFAIL;
  uint32_t mask = portSET_INTERRUPT_MASK_FROM_ISR();
  BaseType_t ok = pdFAIL;
  if (q->count < q->length) {
    copyIn(q, item, position);
    BaseType_t preempt = wakeOne(&q->waitReceive);
    /* Only ever set, so one flag can collect the result of several calls in the same interrupt. */
    if (preempt && woken != NULL)
      *woken = pdTRUE;
    ok = pdPASS;
  }
  portCLEAR_INTERRUPT_MASK_FROM_ISR(mask);
  return ok;
}

BaseType_t xQueueGiveFromISR(QueueHandle_t q, BaseType_t *woken)
{
  return xQueueGenericSendFromISR(q, NULL, woken, queueSEND_TO_BACK);
}

BaseType_t xQueueReceiveFromISR(QueueHandle_t q, void *item, BaseType_t *woken)
{
  if (q == NULL || isMutex(q))
    return pdFAIL;
  uint32_t mask = portSET_INTERRUPT_MASK_FROM_ISR();
  BaseType_t ok = pdFAIL;
  if (q->count > 0) {
    copyOut(q, item, pdTRUE);
    BaseType_t preempt = wakeOne(&q->waitSend);
    if (preempt && woken != NULL)
      *woken = pdTRUE;
    ok = pdPASS;
  }
  portCLEAR_INTERRUPT_MASK_FROM_ISR(mask);
  return ok;
}

UBaseType_t uxQueueMessagesWaiting(QueueHandle_t q)
{
  return q != NULL ? q->count : 0;
}

UBaseType_t uxQueueSpacesAvailable(QueueHandle_t q)
{
  return q != NULL ? q->length - q->count : 0;
}

BaseType_t xQueueReset(QueueHandle_t q)
{
  if (q == NULL || isMutex(q))
    return pdFAIL;
  taskENTER_CRITICAL();
  /* Stored bytes stay in place but become unreachable, since count guards every copy out. */
  q->count = 0;
  q->readIndex = 0;
  BaseType_t preempt = wakeOne(&q->waitSend);
  taskEXIT_CRITICAL();
  if (preempt)
    portYIELD();
  return pdPASS;
}

TaskHandle_t xQueueGetMutexHolder(QueueHandle_t q)
{
  /* The outside-task token is hidden from callers, because it does not point to a TCB. */
  if (q == NULL || !isMutex(q) || q->holder == (TCB_t *)(void *)&outsideTasks)
    return NULL;
  return q->holder;
}

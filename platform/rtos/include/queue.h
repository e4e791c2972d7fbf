/*
 * Gives queues, semaphores and mutexes one handle type and one set of calls. The send macros only
 * choose which end the generic send writes to, and semphr.h builds its names on these calls. The
 * FromISR forms never wait; they report through woken that a task switch is due.
 */
#ifndef INC_QUEUE_H
#define INC_QUEUE_H

#include "task.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct QueueDefinition *QueueHandle_t;
typedef QueueHandle_t xQueueHandle;

#define queueSEND_TO_BACK ((BaseType_t)0)
#define queueSEND_TO_FRONT ((BaseType_t)1)

QueueHandle_t xQueueCreate(UBaseType_t length, UBaseType_t itemSize);
void vQueueDelete(QueueHandle_t q);
BaseType_t xQueueGenericSend(QueueHandle_t q, const void *item, TickType_t wait, BaseType_t position);
/* Sets *woken to pdTRUE when a switch is due but never clears it, so the caller starts it at
   pdFALSE; woken may be NULL. */
BaseType_t xQueueGenericSendFromISR(QueueHandle_t q, const void *item, BaseType_t *woken, BaseType_t position);
BaseType_t xQueueReceive(QueueHandle_t q, void *item, TickType_t wait);
BaseType_t xQueuePeek(QueueHandle_t q, void *item, TickType_t wait);
BaseType_t xQueueReceiveFromISR(QueueHandle_t q, void *item, BaseType_t *woken);
UBaseType_t uxQueueMessagesWaiting(QueueHandle_t q);
UBaseType_t uxQueueSpacesAvailable(QueueHandle_t q);
BaseType_t xQueueReset(QueueHandle_t q);

#define xQueueSend(q, item, wait) xQueueGenericSend((q), (item), (wait), queueSEND_TO_BACK)
#define xQueueSendToBack(q, item, wait) xQueueGenericSend((q), (item), (wait), queueSEND_TO_BACK)
#define xQueueSendToFront(q, item, wait) xQueueGenericSend((q), (item), (wait), queueSEND_TO_FRONT)
#define xQueueSendFromISR(q, item, woken) xQueueGenericSendFromISR((q), (item), (woken), queueSEND_TO_BACK)
#define xQueueSendToBackFromISR(q, item, woken) xQueueGenericSendFromISR((q), (item), (woken), queueSEND_TO_BACK)

/* Semaphore and mutex internals (semphr.h). */
QueueHandle_t xQueueCreateMutex(BaseType_t recursive);
/* An initial count above max is cut down to max. */
QueueHandle_t xQueueCreateCountingSemaphore(UBaseType_t max, UBaseType_t initial);
BaseType_t xQueueSemaphoreTake(QueueHandle_t q, TickType_t wait);
BaseType_t xQueueGiveFromISR(QueueHandle_t q, BaseType_t *woken);
BaseType_t xQueueTakeMutexRecursive(QueueHandle_t q, TickType_t wait);
BaseType_t xQueueGiveMutexRecursive(QueueHandle_t q);
/* NULL for a free mutex, a handle that is no mutex, or one taken outside any task. */
TaskHandle_t xQueueGetMutexHolder(QueueHandle_t q);

#ifdef __cplusplus
}
#endif

#endif

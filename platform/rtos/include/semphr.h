/*
 * Maps the semaphore and mutex names onto the queue calls, where a semaphore is a queue whose
 * items have no bytes.
 */
#ifndef INC_SEMPHR_H
#define INC_SEMPHR_H

#include "queue.h"

typedef QueueHandle_t SemaphoreHandle_t;
typedef SemaphoreHandle_t xSemaphoreHandle;

/* Starts empty, so a take waits until the first give. */
#define xSemaphoreCreateBinary() xQueueCreateCountingSemaphore(1, 0)
#define xSemaphoreCreateCounting(max, initial) xQueueCreateCountingSemaphore((max), (initial))
#define xSemaphoreCreateMutex() xQueueCreateMutex(pdFALSE)
#define xSemaphoreCreateRecursiveMutex() xQueueCreateMutex(pdTRUE)
#define vSemaphoreDelete(s) vQueueDelete((QueueHandle_t)(s))
#define xSemaphoreTake(s, wait) xQueueSemaphoreTake((s), (wait))
/* Waits zero ticks: it fails at once when the count is at its maximum, or when the caller does not
   hold the mutex. */
#define xSemaphoreGive(s) xQueueGenericSend((QueueHandle_t)(s), NULL, 0, queueSEND_TO_BACK)
#define xSemaphoreGiveFromISR(s, woken) xQueueGiveFromISR((QueueHandle_t)(s), (woken))
#define xSemaphoreTakeRecursive(s, wait) xQueueTakeMutexRecursive((s), (wait))
#define xSemaphoreGiveRecursive(s) xQueueGiveMutexRecursive((s))
#define xSemaphoreGetMutexHolder(s) xQueueGetMutexHolder((s))
#define uxSemaphoreGetCount(s) uxQueueMessagesWaiting((QueueHandle_t)(s))

#endif

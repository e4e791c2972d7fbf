#ifndef RTOS_KERNEL_H
#define RTOS_KERNEL_H

/* What the kernel and its ports share. */

#include "FreeRTOS.h"
#include "task.h"
#include "queue.h"

typedef struct tskTaskControlBlock {
  volatile StackType_t *pxTopOfStack; /* first: the Cortex-M3 context switch reads it */
  struct tskTaskControlBlock *next;   /* ready list */
  struct tskTaskControlBlock *eventNext;
  struct tskTaskControlBlock *allNext;
  struct QueueDefinition *waitingOn;
  UBaseType_t priority;
  TickType_t wakeTick;
  uint8_t state;     /* eTaskState */
  uint8_t timedWait; /* blocked with a wake-up tick */
  uint8_t isIdle;
  StackType_t *stack;
  uint16_t depth;
  char name[configMAX_TASK_NAME_LEN];
  void *portData;
} TCB_t;

extern TCB_t *volatile pxCurrentTCB;

/* Kernel services for the ports. */
void vTaskReapTerminated(void);
void vTaskResetKernel(void);
BaseType_t xTaskIsYieldPending(void);

/* Port services for the kernel. */
BaseType_t xPortInitTask(TCB_t *tcb, StackType_t *stackTop, TaskFunction_t code, void *param);
void vPortTaskDeleted(TCB_t *tcb);
void vPortTaskFreed(TCB_t *tcb);
BaseType_t xPortStartScheduler(void);
BaseType_t xPortInTaskContext(void);
void vPortWaitOutsideTask(TickType_t ticks);
void vPortHeapReset(void);

#endif

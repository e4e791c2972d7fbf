#include "kernel.h"
#include "host_internal.h"

#include <pthread.h>
#include <stdatomic.h>
#include <setjmp.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

/* Each task is a thread, but only one thread runs at a time: the CPU is a baton passed
   under one mutex between the driver (the thread that advances the clock) and the task
   threads. A task keeps the baton until it blocks (the kernel chose another task) or
   waits for hardware (its slice is over); then the driver continues. */

enum { BACK_SWITCHED, BACK_SPIN };

typedef struct HostTask {
  pthread_t thread;
  pthread_cond_t cv;
  int go;
  int killed;
  TCB_t *tcb;
  TaskFunction_t code;
  void *param;
  jmp_buf exitPoint;
  struct HostTask *nextAll;
} HostTask;

static pthread_mutex_t simMutex = PTHREAD_MUTEX_INITIALIZER;
static pthread_cond_t driverCv = PTHREAD_COND_INITIALIZER;
static int driverGo;
static int backReason;
static HostTask *allThreads;
static __thread HostTask *self;
static UBaseType_t criticalNesting;
static uint32_t basepri;

void fw_host_port_lock(void)
{
  pthread_mutex_lock(&simMutex);
}

void fw_host_port_unlock(void)
{
  pthread_mutex_unlock(&simMutex);
}

int fw_host_port_in_task(void)
{
  return self != NULL;
}

static void waitForBaton(HostTask *t)
{
  while (!t->go)
    pthread_cond_wait(&t->cv, &simMutex);
  t->go = 0;
  if (t->killed)
    longjmp(t->exitPoint, 1);
}

static void giveBack(int reason)
{
  backReason = reason;
  driverGo = 1;
  pthread_cond_signal(&driverCv);
  waitForBaton(self);
}

/* A task that keeps the CPU this long in real time is in a loop that never lets virtual
   time pass (it holds the baton, so only a thread of its own can notice); say so instead
   of hanging the test. */
#ifndef STUCK_SECONDS
#define STUCK_SECONDS 30
#endif

static atomic_int resuming;
static atomic_long resumedAt;
static char resumedName[configMAX_TASK_NAME_LEN];
static pthread_once_t watchdogOnce = PTHREAD_ONCE_INIT;

static void *watchdogMain(void *arg)
{
  (void)arg;
  for (;;) {
    sleep(1);
    if (atomic_load(&resuming) && (long)time(NULL) - atomic_load(&resumedAt) >= STUCK_SECONDS) {
      fprintf(stderr,
              "fw_host: task \"%s\" has run for %d s without blocking or waiting for an interrupt "
              "(a busy loop without __WFI()?)\n",
              resumedName, STUCK_SECONDS);
      abort();
    }
  }
  return NULL;
}

static void startWatchdog(void)
{
  pthread_t th;
  if (pthread_create(&th, NULL, watchdogMain, NULL) == 0)
    pthread_detach(th);
}

static int resume(HostTask *t)
{
  pthread_once(&watchdogOnce, startWatchdog);
  snprintf(resumedName, sizeof resumedName, "%s", t->tcb != NULL ? t->tcb->name : "?");
  atomic_store(&resumedAt, (long)time(NULL));
  atomic_store(&resuming, 1);
  t->go = 1;
  pthread_cond_signal(&t->cv);
  while (!driverGo)
    pthread_cond_wait(&driverCv, &simMutex);
  driverGo = 0;
  atomic_store(&resuming, 0);
  return backReason;
}

static void *threadMain(void *arg)
{
  HostTask *t = arg;
  pthread_mutex_lock(&simMutex);
  self = t;
  if (setjmp(t->exitPoint) == 0) {
    waitForBaton(t);
    t->code(t->param);
    /* A task function must not return; the kernel deletes it like the chip's exit trap would. */
    vTaskDelete(NULL);
  }
  self = NULL;
  pthread_mutex_unlock(&simMutex);
  return NULL;
}

BaseType_t xPortInitTask(TCB_t *tcb, StackType_t *stackTop, TaskFunction_t code, void *param)
{
  (void)stackTop;
  tcb->pxTopOfStack = stackTop;
  if (tcb->isIdle)
    return pdPASS; /* the idle task is virtual: nothing to run on the host */
  HostTask *t = calloc(1, sizeof *t);
  if (t == NULL)
    return pdFAIL;
  pthread_cond_init(&t->cv, NULL);
  t->tcb = tcb;
  t->code = code;
  t->param = param;
  pthread_attr_t attr;
  pthread_attr_init(&attr);
  pthread_attr_setstacksize(&attr, 1024 * 1024);
  int rc = pthread_create(&t->thread, &attr, threadMain, t);
  pthread_attr_destroy(&attr);
  if (rc != 0) {
    pthread_cond_destroy(&t->cv);
    free(t);
    return pdFAIL;
  }
  t->nextAll = allThreads;
  allThreads = t;
  tcb->portData = t;
  return pdPASS;
}

void vPortTaskDeleted(TCB_t *tcb)
{
  HostTask *t = tcb->portData;
  if (t == NULL)
    return;
  if (t == self) {
    vTaskSwitchContext();
    backReason = BACK_SWITCHED;
    driverGo = 1;
    pthread_cond_signal(&driverCv);
    longjmp(t->exitPoint, 1);
  }
  /* The task reads these under the lock; the driver between runs does not hold it. */
  const int takeLock = !fw_host_port_in_task() && !fw_host_driving();
  if (takeLock)
    pthread_mutex_lock(&simMutex);
  t->killed = 1;
  t->go = 1;
  pthread_cond_signal(&t->cv);
  if (takeLock)
    pthread_mutex_unlock(&simMutex);
}

void vPortTaskFreed(TCB_t *tcb)
{
  HostTask *t = tcb->portData;
  if (t != NULL)
    t->tcb = NULL;
  tcb->portData = NULL;
}

BaseType_t xPortStartScheduler(void)
{
  /* Same tick set-up as on the chip; the clock delivers it. */
  if ((SysTick->CTRL & SysTick_CTRL_ENABLE) == 0) {
    SysTick->LOAD = configCPU_CLOCK_HZ / configTICK_RATE_HZ - 1u;
    SysTick->VAL = 0;
    SysTick->CTRL = SysTick_CTRL_CLKSOURCE | SysTick_CTRL_TICKINT | SysTick_CTRL_ENABLE;
  }
  SCB->SHP[10] = configKERNEL_INTERRUPT_PRIORITY;
  SCB->SHP[11] = configKERNEL_INTERRUPT_PRIORITY;
  criticalNesting = 0;
  basepri = 0;
  fw_host_set_primask(0);
  return pdTRUE;
}

BaseType_t xPortInTaskContext(void)
{
  return self != NULL && !fw_host_in_isr();
}

void vPortWaitOutsideTask(TickType_t ticks)
{
  if (self != NULL || fw_host_in_isr() || ticks == 0)
    return;
  if (fw_host_driving())
    return;
  fw_host_run_ms(ticks);
}

void vPortYield(void)
{
  if (self == NULL || fw_host_in_isr()) {
    vPortYieldFromISR();
    return;
  }
  vTaskSwitchContext();
  if (pxCurrentTCB != self->tcb)
    giveBack(BACK_SWITCHED);
}

static int yieldFromIsr;

void vPortYieldFromISR(void)
{
  yieldFromIsr = 1;
}

void fw_host_port_spin(void)
{
  if (fw_host_in_isr())
    return;
  if (self != NULL) {
    giveBack(BACK_SPIN);
    return;
  }
  if (!fw_host_driving())
    fw_host_run_ms(1);
}

void fw_host_port_run_slice(void)
{
  if (xTaskGetSchedulerState() == taskSCHEDULER_NOT_STARTED)
    return;
  vTaskReapTerminated();
  /* Bounded so that tasks yielding to each other cannot stop the clock. */
  for (int i = 0; i < 1000; i++) {
    if (yieldFromIsr || xTaskIsYieldPending()) {
      yieldFromIsr = 0;
      vTaskSwitchContext();
    }
    TCB_t *t = pxCurrentTCB;
    if (t == NULL || t->isIdle || t->portData == NULL || fw_host_reset_requested())
      break;
    if (resume(t->portData) == BACK_SPIN)
      break;
  }
}

void fw_host_port_end_all(void)
{
  pthread_mutex_lock(&simMutex);
  for (HostTask *t = allThreads; t != NULL; t = t->nextAll) {
    t->killed = 1;
    t->go = 1;
    pthread_cond_signal(&t->cv);
  }
  HostTask *list = allThreads;
  allThreads = NULL;
  pthread_mutex_unlock(&simMutex);
  while (list != NULL) {
    HostTask *next = list->nextAll;
    pthread_join(list->thread, NULL);
    pthread_cond_destroy(&list->cv);
    free(list);
    list = next;
  }
  driverGo = 0;
  yieldFromIsr = 0;
  criticalNesting = 0;
  basepri = 0;
}

void vPortEnterCritical(void)
{
  criticalNesting++;
}

void vPortExitCritical(void)
{
  if (criticalNesting > 0)
    criticalNesting--;
}

uint32_t ulPortSetInterruptMask(void)
{
  uint32_t old = basepri;
  basepri = configMAX_SYSCALL_INTERRUPT_PRIORITY;
  return old;
}

void vPortClearInterruptMask(uint32_t mask)
{
  basepri = mask;
}

void xPortSysTickHandler(void)
{
  uint32_t mask = ulPortSetInterruptMask();
  if (xTaskIncrementTick())
    vPortYieldFromISR();
  vPortClearInterruptMask(mask);
}

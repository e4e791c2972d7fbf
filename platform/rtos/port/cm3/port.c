#include "kernel.h"
#include "stm32f10x.h"

/* Cortex-M3 port: tasks run on the process stack, PendSV switches them at the lowest
   priority, SVC starts the first one, and kernel critical sections raise BASEPRI so that
   the interrupts above configMAX_SYSCALL_INTERRUPT_PRIORITY (the motor loop) keep running. */

#define INITIAL_XPSR 0x01000000u
#define EXC_RETURN_THREAD_PSP 0xFFFFFFFDu

static volatile UBaseType_t criticalNesting = 0xAAAAAAAAu;

static void taskExitError(void)
{
  /* A task function returned; tasks must delete themselves. */
  configASSERT(0);
  __disable_irq();
  for (;;) {
  }
}

BaseType_t xPortInitTask(TCB_t *tcb, StackType_t *stackTop, TaskFunction_t code, void *param)
{
  StackType_t *sp = (StackType_t *)((uintptr_t)stackTop & ~(uintptr_t)7u);
  *--sp = INITIAL_XPSR;
  *--sp = (StackType_t)(uintptr_t)code & ~1u; /* PC */
  *--sp = (StackType_t)(uintptr_t)taskExitError; /* LR */
  sp -= 4;                                       /* R12, R3, R2, R1 */
  *--sp = (StackType_t)(uintptr_t)param;         /* R0 */
  sp -= 8;                                       /* R11..R4 */
  tcb->pxTopOfStack = sp;
  return pdPASS;
}

void vPortTaskDeleted(TCB_t *tcb)
{
  (void)tcb;
}

void vPortTaskFreed(TCB_t *tcb)
{
  (void)tcb;
}

BaseType_t xPortInTaskContext(void)
{
  return pdTRUE;
}

void vPortWaitOutsideTask(TickType_t ticks)
{
  /* Before the scheduler runs there is no tick to wait on: spin roughly a millisecond each. */
  for (TickType_t t = 0; t < ticks; t++)
    for (volatile uint32_t i = 0; i < SystemCoreClock / 8000u; i++) {
    }
}

__attribute__((naked)) void SVC_Handler(void)
{
  __asm volatile(
    "ldr r3, =pxCurrentTCB \n"
    "ldr r1, [r3]          \n"
    "ldr r0, [r1]          \n"
    "ldmia r0!, {r4-r11}   \n"
    "msr psp, r0           \n"
    "isb                   \n"
    "mov r0, #0            \n"
    "msr basepri, r0       \n"
    "ldr r14, =0xFFFFFFFD  \n"
    "bx r14                \n"
    ".ltorg                \n");
}

__attribute__((naked)) void PendSV_Handler(void)
{
  __asm volatile(
    "mrs r0, psp            \n"
    "isb                    \n"
    "ldr r3, =pxCurrentTCB  \n"
    "ldr r2, [r3]           \n"
    "stmdb r0!, {r4-r11}    \n"
    "str r0, [r2]           \n"
    "stmdb sp!, {r3, r14}   \n"
    "mov r0, %0             \n"
    "msr basepri, r0        \n"
    "dsb                    \n"
    "isb                    \n"
    "bl vTaskSwitchContext  \n"
    "mov r0, #0             \n"
    "msr basepri, r0        \n"
    "ldmia sp!, {r3, r14}   \n"
    "ldr r1, [r3]           \n"
    "ldr r0, [r1]           \n"
    "ldmia r0!, {r4-r11}    \n"
    "msr psp, r0            \n"
    "isb                    \n"
    "bx r14                 \n"
    ".ltorg                 \n" ::"i"(configMAX_SYSCALL_INTERRUPT_PRIORITY));
}

static void startFirstTask(void)
{
  __asm volatile(
    "ldr r0, =0xE000ED08 \n" /* VTOR: the main stack starts over at the vector table's value */
    "ldr r0, [r0]        \n"
    "ldr r0, [r0]        \n"
    "msr msp, r0         \n"
    "cpsie i             \n"
    "cpsie f             \n"
    "dsb                 \n"
    "isb                 \n"
    "svc 0               \n"
    "nop                 \n"
    ".ltorg              \n");
}

BaseType_t xPortStartScheduler(void)
{
  SCB->SHP[10] = configKERNEL_INTERRUPT_PRIORITY; /* PendSV */
  SCB->SHP[11] = configKERNEL_INTERRUPT_PRIORITY; /* SysTick */
  if ((SysTick->CTRL & SysTick_CTRL_ENABLE) == 0) {
    SysTick->LOAD = SystemCoreClock / configTICK_RATE_HZ - 1u;
    SysTick->VAL = 0;
    SysTick->CTRL = SysTick_CTRL_CLKSOURCE | SysTick_CTRL_TICKINT | SysTick_CTRL_ENABLE;
  }
  criticalNesting = 0;
  startFirstTask();
  return pdFALSE;
}

void vPortEnterCritical(void)
{
  __set_BASEPRI(configMAX_SYSCALL_INTERRUPT_PRIORITY);
  __DSB();
  __ISB();
  criticalNesting++;
}

void vPortExitCritical(void)
{
  if (criticalNesting == 0)
    return;
  criticalNesting--;
  if (criticalNesting == 0)
    __set_BASEPRI(0);
}

uint32_t ulPortSetInterruptMask(void)
{
  uint32_t old = __get_BASEPRI();
  __set_BASEPRI(configMAX_SYSCALL_INTERRUPT_PRIORITY);
  __DSB();
  __ISB();
  return old;
}

void vPortClearInterruptMask(uint32_t mask)
{
  __set_BASEPRI(mask);
}

void vPortYield(void)
{
  SCB->ICSR = SCB_ICSR_PENDSVSET;
  __DSB();
  __ISB();
}

void vPortYieldFromISR(void)
{
  SCB->ICSR = SCB_ICSR_PENDSVSET;
}

void xPortSysTickHandler(void)
{
  uint32_t mask = ulPortSetInterruptMask();
  if (xTaskIncrementTick())
    SCB->ICSR = SCB_ICSR_PENDSVSET;
  vPortClearInterruptMask(mask);
}

/* The runtime installs its own 1 ms service; this one only ticks the kernel. */
__attribute__((weak)) void SysTick_Handler(void)
{
  if (xTaskGetSchedulerState() != taskSCHEDULER_NOT_STARTED)
    xPortSysTickHandler();
}

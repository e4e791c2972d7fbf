#ifndef FREERTOS_CONFIG_H
#define FREERTOS_CONFIG_H

/* Kernel configuration of the controller runtime. */
#define configCPU_CLOCK_HZ 72000000UL
#define configTICK_RATE_HZ 1000U
#define configMAX_PRIORITIES 32U
#define configMINIMAL_STACK_SIZE 130U
#define configTOTAL_HEAP_SIZE 20480U
#define configMAX_TASK_NAME_LEN 16U
#define configUSE_PREEMPTION 1
#define configUSE_TIME_SLICING 1
#define configUSE_MUTEXES 1
#define configUSE_RECURSIVE_MUTEXES 1
#define configUSE_COUNTING_SEMAPHORES 1
/* The timer service exists (its task and command queue take their share of the heap), but
   the runtime starts no software timers, so it only waits for commands. */
#define configUSE_TIMERS 1
#define configTIMER_TASK_PRIORITY 2U
#define configTIMER_TASK_STACK_DEPTH 260U
#define configTIMER_QUEUE_LENGTH 10U

/* Interrupts at or below this priority (numerically at or above) may call the kernel. */
#define configKERNEL_INTERRUPT_PRIORITY 0xF0U
#define configMAX_SYSCALL_INTERRUPT_PRIORITY 0x50U

#endif

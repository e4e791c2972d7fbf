/*
 * Fixes the kernel's integer types and routes its critical-section, interrupt-mask and yield
 * macros to functions that each port supplies.
 */
#ifndef PORTMACRO_H
#define PORTMACRO_H

#include <stdint.h>
#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef uint32_t StackType_t;
typedef long BaseType_t;
typedef unsigned long UBaseType_t;
typedef uint32_t TickType_t;

#define portMAX_DELAY ((TickType_t)0xFFFFFFFFUL)
/* Integer division: 1000 / 1000 gives 1 ms per tick, and a rate above 1000 Hz would give 0. */
#define portTICK_PERIOD_MS ((TickType_t)(1000U / configTICK_RATE_HZ))
#define portTICK_RATE_MS portTICK_PERIOD_MS
#define portBYTE_ALIGNMENT 8

void vPortEnterCritical(void);
void vPortExitCritical(void);
uint32_t ulPortSetInterruptMask(void);
void vPortClearInterruptMask(uint32_t mask);
void vPortYield(void);
void vPortYieldFromISR(void);
void xPortSysTickHandler(void);

#define portENTER_CRITICAL() vPortEnterCritical()
#define portEXIT_CRITICAL() vPortExitCritical()
/* Yields the previous mask, which must go back through portCLEAR_INTERRUPT_MASK_FROM_ISR so that
   nested sections restore the outer level. */
#define portSET_INTERRUPT_MASK_FROM_ISR() ulPortSetInterruptMask()
#define portCLEAR_INTERRUPT_MASK_FROM_ISR(x) vPortClearInterruptMask(x)
#define portDISABLE_INTERRUPTS() ((void)ulPortSetInterruptMask())
#define portENABLE_INTERRUPTS() vPortClearInterruptMask(0)
#define portYIELD() vPortYield()
#define portEND_SWITCHING_ISR(x) do { if (x) vPortYieldFromISR(); } while (0)
#define portYIELD_FROM_ISR(x) portEND_SWITCHING_ISR(x)

#ifdef __cplusplus
}
#endif

#endif

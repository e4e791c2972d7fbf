#ifndef SYSTEM_STM32F10X_H
#define SYSTEM_STM32F10X_H

#include <stdint.h>

/* Core clock in Hz; 72 MHz once SystemInit has run. */
extern uint32_t SystemCoreClock;

/* 72 MHz from the 8 MHz crystal through the PLL, flash wait states, and the vector table
   offset set to this image's own vector table (its flash slot). */
void SystemInit(void);
void SystemCoreClockUpdate(void);

#endif

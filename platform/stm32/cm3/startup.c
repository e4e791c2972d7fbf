#include <stdint.h>

/* Start-up of an image: the vector table first in the image (at its flash slot base), a
   reset handler that copies .data, zeroes .bss, sets the clock and runs the constructors
   before main, and a default handler that stops (the watchdog then resets the chip). */

extern uint32_t _sidata, _sdata, _edata, _sbss, _ebss, _estack;
extern void (*__preinit_array_start[])(void);
extern void (*__preinit_array_end[])(void);
extern void (*__init_array_start[])(void);
extern void (*__init_array_end[])(void);

void SystemInit(void);
int main(void);
void Reset_Handler(void);

void Default_Handler(void)
{
  for (;;) {
  }
}

#define WEAK_DEFAULT __attribute__((weak, alias("Default_Handler")))
void NMI_Handler(void) WEAK_DEFAULT;
void HardFault_Handler(void) WEAK_DEFAULT;
void MemManage_Handler(void) WEAK_DEFAULT;
void BusFault_Handler(void) WEAK_DEFAULT;
void UsageFault_Handler(void) WEAK_DEFAULT;
void DebugMon_Handler(void) WEAK_DEFAULT;
/* The kernel port defines these (its SysTick_Handler gives way to the runtime's). */
void SVC_Handler(void);
void PendSV_Handler(void);
void SysTick_Handler(void);
#define FW_IRQ(n, name) void name(void) WEAK_DEFAULT;
#include "vectors.def"
#undef FW_IRQ

typedef void (*Vector)(void);

__attribute__((section(".isr_vector"), used)) const Vector g_pfnVectors[16 + 60] = {
  (Vector)(uintptr_t)&_estack,
  Reset_Handler,
  NMI_Handler,
  HardFault_Handler,
  MemManage_Handler,
  BusFault_Handler,
  UsageFault_Handler,
  0,
  0,
  0,
  0,
  SVC_Handler,
  DebugMon_Handler,
  0,
  PendSV_Handler,
  SysTick_Handler,
#define FW_IRQ(n, name) name,
#include "vectors.def"
#undef FW_IRQ
};

void Reset_Handler(void)
{
  uint32_t *src = &_sidata;
  for (uint32_t *dst = &_sdata; dst < &_edata;)
    *dst++ = *src++;
  for (uint32_t *dst = &_sbss; dst < &_ebss;)
    *dst++ = 0;
  SystemInit();
  for (void (**f)(void) = __preinit_array_start; f < __preinit_array_end; f++)
    (*f)();
  for (void (**f)(void) = __init_array_start; f < __init_array_end; f++)
    (*f)();
  (void)main();
  for (;;) {
  }
}

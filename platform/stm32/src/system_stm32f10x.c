#include "stm32f10x.h"

uint32_t SystemCoreClock = 72000000u;

#ifdef FW_PLATFORM_HOST

void SystemInit(void)
{
  RCC->CR |= 0x1u | RCC_CR_HSEON | RCC_CR_HSERDY | RCC_CR_PLLON | RCC_CR_PLLRDY;
  RCC->CFGR = (7u << 18) | (1u << 16) | (4u << 8) | 0x2u | 0x8u;
  FLASH->ACR = 0x10u | 2u;
  SystemCoreClock = 72000000u;
}

#else

/* The start-up file's vector table: this image's own, at the base of its flash slot. */
extern void (*const g_pfnVectors[])(void);

void SystemInit(void)
{
  RCC->CR |= 0x1u; /* HSI on while we switch */
  RCC->CFGR &= 0xF8FF0000u;
  RCC->CR &= 0xFEF6FFFFu;
  RCC->CR &= 0xFFFBFFFFu;
  RCC->CFGR &= 0xFF80FFFFu;
  RCC->CIR = 0x009F0000u;

  /* 8 MHz crystal x 9 = 72 MHz; a board without a running crystal stays on the 8 MHz HSI. */
  RCC->CR |= RCC_CR_HSEON;
  uint32_t n = 0;
  while ((RCC->CR & RCC_CR_HSERDY) == 0 && n < 0x5000u)
    n++;
  if (RCC->CR & RCC_CR_HSERDY) {
    FLASH->ACR = 0x10u | 2u; /* prefetch, two wait states */
    RCC->CFGR = (RCC->CFGR & ~0x003F3FF0u) | (7u << 18) | (1u << 16) | (4u << 8);
    RCC->CR |= RCC_CR_PLLON;
    n = 0;
    while ((RCC->CR & RCC_CR_PLLRDY) == 0 && n < 0x5000u)
      n++;
    if (RCC->CR & RCC_CR_PLLRDY) {
      RCC->CFGR = (RCC->CFGR & ~0x3u) | 0x2u;
      n = 0;
      while ((RCC->CFGR & 0xCu) != 0x8u && n < 0x5000u)
        n++;
    }
  }
  SystemCoreClockUpdate();
  SCB->VTOR = (uint32_t)(uintptr_t)g_pfnVectors;
}

#endif

void SystemCoreClockUpdate(void)
{
  uint32_t sws = (RCC->CFGR >> 2) & 3u;
  if (sws == 2u) {
    uint32_t mul = ((RCC->CFGR >> 18) & 0xFu) + 2u;
    uint32_t src = (RCC->CFGR & (1u << 16)) ? 8000000u : 4000000u;
    SystemCoreClock = src * mul;
  } else {
    SystemCoreClock = 8000000u;
  }
#ifdef FW_PLATFORM_HOST
  SystemCoreClock = 72000000u;
#endif
}

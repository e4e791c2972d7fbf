/*
 * Switches peripheral clocks and resets and works out the bus frequencies. A peripheral needs its
 * clock on before its registers accept writes, and a reset lasts until the same call is made with
 * DISABLE.
 */
#include "spl_hooks.h"

void RCC_AHBPeriphClockCmd(uint32_t periph, FunctionalState state)
{
  if (state != DISABLE)
    RCC->AHBENR |= periph;
  else
    RCC->AHBENR &= ~periph;
}

void RCC_APB2PeriphClockCmd(uint32_t periph, FunctionalState state)
{
  if (state != DISABLE)
    RCC->APB2ENR |= periph;
  else
    RCC->APB2ENR &= ~periph;
}

void RCC_APB1PeriphClockCmd(uint32_t periph, FunctionalState state)
{
  if (state != DISABLE)
    RCC->APB1ENR |= periph;
  else
    RCC->APB1ENR &= ~periph;
}

void RCC_APB2PeriphResetCmd(uint32_t periph, FunctionalState state)
{
  if (state != DISABLE)
    RCC->APB2RSTR |= periph;
  else
    RCC->APB2RSTR &= ~periph;
}

void RCC_APB1PeriphResetCmd(uint32_t periph, FunctionalState state)
{
  if (state != DISABLE)
    RCC->APB1RSTR |= periph;
  else
    RCC->APB1RSTR &= ~periph;
}

void RCC_ADCCLKConfig(uint32_t pclk2Div)
{
  RCC->CFGR = (RCC->CFGR & ~(3u << 14)) | ((pclk2Div & 3u) << 14);
}

void RCC_GetClocksFreq(RCC_ClocksTypeDef *clocks)
{
  /* The tables turn prescaler codes into right shifts. The AHB steps jump from 4 to 6 because
     there is no divide by 32. */
  static const uint8_t ahbShift[16] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 3, 4, 6, 7, 8, 9};
  static const uint8_t apbShift[8] = {0, 0, 0, 0, 1, 2, 3, 4};
  uint32_t cfgr = RCC->CFGR;
  /* Results depend on SystemCoreClock being current. At 72 MHz with AHB undivided, APB1 code 4
     gives 36 MHz; with APB2 undivided, ADC code 2 divides by 6 and gives 12 MHz. */
  clocks->SYSCLK_Frequency = SystemCoreClock;
  clocks->HCLK_Frequency = SystemCoreClock >> ahbShift[(cfgr >> 4) & 0xFu];
  clocks->PCLK1_Frequency = clocks->HCLK_Frequency >> apbShift[(cfgr >> 8) & 7u];
  clocks->PCLK2_Frequency = clocks->HCLK_Frequency >> apbShift[(cfgr >> 11) & 7u];
  clocks->ADCCLK_Frequency = clocks->PCLK2_Frequency / (2u * (((cfgr >> 14) & 3u) + 1u));
}

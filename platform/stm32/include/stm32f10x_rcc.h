/*
 * Gates peripheral clocks, pulses peripheral resets, sets the ADC clock and reports the bus
 * frequencies. Peripherals are named by bit masks, one set for each bus, and each set belongs to
 * the calls for that bus. A peripheral's clock has to be on before its registers are written, so
 * these calls come first in any driver's setup.
 */
#ifndef STM32F10X_RCC_H
#define STM32F10X_RCC_H

#include "stm32f10x.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct {
  /* Frequencies are in Hz. */
  uint32_t SYSCLK_Frequency;
  uint32_t HCLK_Frequency;
  /* Timers on this bus run at twice PCLK1 whenever the APB1 prescaler is not 1. */
  uint32_t PCLK1_Frequency;
  uint32_t PCLK2_Frequency;
  uint32_t ADCCLK_Frequency;
} RCC_ClocksTypeDef;

/* The bus sets reuse the same bits: 0x0004 is SRAM here, GPIOA on APB2 and TIM4 on APB1. The
   parameters are plain uint32_t, so the compiler does not catch a mask given to the wrong call. */
#define RCC_AHBPeriph_DMA1 0x0001u
#define RCC_AHBPeriph_DMA2 0x0002u
#define RCC_AHBPeriph_SRAM 0x0004u
#define RCC_AHBPeriph_FLITF 0x0010u
#define RCC_AHBPeriph_CRC 0x0040u
#define RCC_AHBPeriph_FSMC 0x0100u
#define RCC_AHBPeriph_SDIO 0x0400u

#define RCC_APB2Periph_AFIO 0x0001u
#define RCC_APB2Periph_GPIOA 0x0004u
#define RCC_APB2Periph_GPIOB 0x0008u
#define RCC_APB2Periph_GPIOC 0x0010u
#define RCC_APB2Periph_GPIOD 0x0020u
#define RCC_APB2Periph_GPIOE 0x0040u
#define RCC_APB2Periph_GPIOF 0x0080u
#define RCC_APB2Periph_GPIOG 0x0100u
#define RCC_APB2Periph_ADC1 0x0200u
#define RCC_APB2Periph_ADC2 0x0400u
#define RCC_APB2Periph_TIM1 0x0800u
#define RCC_APB2Periph_SPI1 0x1000u
#define RCC_APB2Periph_TIM8 0x2000u
#define RCC_APB2Periph_USART1 0x4000u
#define RCC_APB2Periph_ADC3 0x8000u

#define RCC_APB1Periph_TIM2 0x00000001u
#define RCC_APB1Periph_TIM3 0x00000002u
#define RCC_APB1Periph_TIM4 0x00000004u
#define RCC_APB1Periph_TIM5 0x00000008u
#define RCC_APB1Periph_TIM6 0x00000010u
#define RCC_APB1Periph_TIM7 0x00000020u
#define RCC_APB1Periph_WWDG 0x00000800u
#define RCC_APB1Periph_SPI2 0x00004000u
#define RCC_APB1Periph_SPI3 0x00008000u
#define RCC_APB1Periph_USART2 0x00020000u
#define RCC_APB1Periph_USART3 0x00040000u
#define RCC_APB1Periph_UART4 0x00080000u
#define RCC_APB1Periph_UART5 0x00100000u
#define RCC_APB1Periph_I2C1 0x00200000u
#define RCC_APB1Periph_I2C2 0x00400000u
#define RCC_APB1Periph_USB 0x00800000u
#define RCC_APB1Periph_CAN1 0x02000000u
#define RCC_APB1Periph_BKP 0x08000000u
#define RCC_APB1Periph_PWR 0x10000000u
#define RCC_APB1Periph_DAC 0x20000000u

/* ADC prescaler from PCLK2 (ADCPRE field value). */
#define RCC_PCLK2_Div2 0u
#define RCC_PCLK2_Div4 1u
/* With PCLK2 at 72 MHz this gives 12 MHz, under the converter's 14 MHz limit; dividing by 4 would
   give 18 MHz. */
#define RCC_PCLK2_Div6 2u
#define RCC_PCLK2_Div8 3u

void RCC_AHBPeriphClockCmd(uint32_t periph, FunctionalState state);
void RCC_APB2PeriphClockCmd(uint32_t periph, FunctionalState state);
void RCC_APB1PeriphClockCmd(uint32_t periph, FunctionalState state);
/* ENABLE holds the peripheral in reset and DISABLE releases it, so a reset takes both calls. */
void RCC_APB2PeriphResetCmd(uint32_t periph, FunctionalState state);
void RCC_APB1PeriphResetCmd(uint32_t periph, FunctionalState state);
void RCC_ADCCLKConfig(uint32_t pclk2Div);
void RCC_GetClocksFreq(RCC_ClocksTypeDef *clocks);

#ifdef __cplusplus
}
#endif

#endif

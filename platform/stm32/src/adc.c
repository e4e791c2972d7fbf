/*
 * Carries out the ADC calls by reading and rewriting the converter's registers, which hold the
 * state. Setup goes from ADC_Init and the channel ranks to power-on, then calibration reset and
 * calibration, each polled until RESET, and last the start. Host builds end calibration themselves
 * and refresh the simulated converter on a start command.
 */
#include "spl_hooks.h"

void ADC_DeInit(ADC_TypeDef *ADCx)
{
  /* Clearing CR2 also clears ADON, which powers the converter down. */
  ADCx->CR1 = ADCx->CR2 = 0;
  ADCx->SMPR1 = ADCx->SMPR2 = 0;
  ADCx->SQR1 = ADCx->SQR2 = ADCx->SQR3 = 0;
  ADCx->SR = 0;
}

void ADC_Init(ADC_TypeDef *ADCx, ADC_InitTypeDef *init)
{
  /* Clears the mode field and SCAN so old choices cannot mix with the new; other CR1 bits survive. */
  uint32_t cr1 = ADCx->CR1 & ~(0x000F0000u | ADC_CR1_SCAN);
  cr1 |= init->ADC_Mode;
  if (init->ADC_ScanConvMode != DISABLE)
    cr1 |= ADC_CR1_SCAN;
  ADCx->CR1 = cr1;
  uint32_t cr2 = ADCx->CR2 & ~(ADC_CR2_CONT | ADC_CR2_ALIGN | ADC_CR2_EXTSEL);
  cr2 |= init->ADC_ExternalTrigConv | init->ADC_DataAlign;
  if (init->ADC_ContinuousConvMode != DISABLE)
    cr2 |= ADC_CR2_CONT;
  ADCx->CR2 = cr2;
  /* Without the guard, 0 - 1 would mask to 15 and ask for 16 conversions. */
  uint32_t n = init->ADC_NbrOfChannel > 0 ? init->ADC_NbrOfChannel - 1u : 0u;
  ADCx->SQR1 = (ADCx->SQR1 & ~(0xFu << 20)) | ((n & 0xFu) << 20);
}

void ADC_StructInit(ADC_InitTypeDef *init)
{
  init->ADC_Mode = ADC_Mode_Independent;
  init->ADC_ScanConvMode = DISABLE;
  init->ADC_ContinuousConvMode = DISABLE;
  /* This default waits for a timer event; software starts need ADC_ExternalTrigConv_None. */
  init->ADC_ExternalTrigConv = ADC_ExternalTrigConv_T1_CC1;
  init->ADC_DataAlign = ADC_DataAlign_Right;
  init->ADC_NbrOfChannel = 1;
}

void ADC_Cmd(ADC_TypeDef *ADCx, FunctionalState state)
{
  /* On the hardware, setting ADON again when it is already on starts a conversion. */
  if (state != DISABLE)
    ADCx->CR2 |= ADC_CR2_ADON;
  else
    ADCx->CR2 &= ~ADC_CR2_ADON;
}

void ADC_DMACmd(ADC_TypeDef *ADCx, FunctionalState state)
{
  if (state != DISABLE)
    ADCx->CR2 |= ADC_CR2_DMA;
  else
    ADCx->CR2 &= ~ADC_CR2_DMA;
}

void ADC_RegularChannelConfig(ADC_TypeDef *ADCx, uint8_t channel, uint8_t rank, uint8_t sampleTime)
{
  /* Three bits per channel: channel 12 uses SMPR1 bits 6 to 8, channel 9 SMPR2 bits 27 to 29. */
  if (channel > 9) {
    uint32_t s = 3u * (channel - 10u);
    ADCx->SMPR1 = (ADCx->SMPR1 & ~(7u << s)) | ((uint32_t)(sampleTime & 7u) << s);
  } else {
    uint32_t s = 3u * channel;
    ADCx->SMPR2 = (ADCx->SMPR2 & ~(7u << s)) | ((uint32_t)(sampleTime & 7u) << s);
  }
  if (rank < 1 || rank > 16)
    return;
  /* Six ranks of five bits per register, the first in SQR3. Rank 8 lands in SQR2 at shift 5 * (7 %
     6) = 5. */
  volatile uint32_t *sqr = rank <= 6 ? &ADCx->SQR3 : rank <= 12 ? &ADCx->SQR2 : &ADCx->SQR1;
  uint32_t s = 5u * ((rank - 1u) % 6u);
  *sqr = (*sqr & ~(0x1Fu << s)) | ((uint32_t)(channel & 0x1Fu) << s);
}

/* The host finishes a calibration at once. */
void ADC_ResetCalibration(ADC_TypeDef *ADCx)
{
  ADCx->CR2 |= ADC_CR2_RSTCAL;
#ifdef FW_PLATFORM_HOST
  ADCx->CR2 &= ~ADC_CR2_RSTCAL;
#endif
}

FlagStatus ADC_GetResetCalibrationStatus(ADC_TypeDef *ADCx)
{
  /* SET means still in progress, so callers wait while it is SET. */
  return (ADCx->CR2 & ADC_CR2_RSTCAL) != 0 ? SET : RESET;
}

void ADC_StartCalibration(ADC_TypeDef *ADCx)
{
  ADCx->CR2 |= ADC_CR2_CAL;
#ifdef FW_PLATFORM_HOST
  ADCx->CR2 &= ~ADC_CR2_CAL;
#endif
}

FlagStatus ADC_GetCalibrationStatus(ADC_TypeDef *ADCx)
{
  return (ADCx->CR2 & ADC_CR2_CAL) != 0 ? SET : RESET;
}

void ADC_SoftwareStartConvCmd(ADC_TypeDef *ADCx, FunctionalState state)
{
  /* SWSTART acts through the external trigger path, so EXTTRIG must be set with it. */
  if (state != DISABLE)
    ADCx->CR2 |= ADC_CR2_EXTTRIG | ADC_CR2_SWSTART;
  else
    ADCx->CR2 &= ~(ADC_CR2_EXTTRIG | ADC_CR2_SWSTART);
#ifdef FW_PLATFORM_HOST
  fw_host_adc_refresh();
#endif
}

void ADC_TempSensorVrefintCmd(FunctionalState state)
{
  /* The enable bit exists in ADC1 alone, hence no converter parameter. */
  if (state != DISABLE)
    ADC1->CR2 |= ADC_CR2_TSVREFE;
  else
    ADC1->CR2 &= ~ADC_CR2_TSVREFE;
}

uint16_t ADC_GetConversionValue(ADC_TypeDef *ADCx)
{
  /* Reading DR clears EOC on the hardware. */
  return (uint16_t)ADCx->DR;
}

FlagStatus ADC_GetFlagStatus(ADC_TypeDef *ADCx, uint8_t flag)
{
  /* With several bits in the mask, one set bit is enough for SET. */
  FlagStatus s = (ADCx->SR & flag) != 0 ? SET : RESET;
  HOOK_POLL(s);
  return s;
}

void ADC_ClearFlag(ADC_TypeDef *ADCx, uint8_t flag)
{
  /* SR bits clear when written 0 and ignore a written 1. */
  CLEAR_RC_W0(ADCx->SR, flag);
}

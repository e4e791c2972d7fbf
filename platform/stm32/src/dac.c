/*
 * Drives both DAC channels by direct register writes. The channels share one control register, and
 * the channel argument doubles as the bit shift to its half, 0 or 16. Configuration, enable and
 * DMA request are separate steps that leave each other's bits alone.
 */
#include "spl_hooks.h"

void DAC_DeInit(void)
{
  DAC->CR = 0;
  DAC->SWTRIGR = 0;
  DAC->DHR12R1 = DAC->DHR12L1 = DAC->DHR8R1 = 0;
  DAC->DHR12R2 = DAC->DHR12L2 = DAC->DHR8R2 = 0;
  DAC->DOR1 = DAC->DOR2 = 0;
}

void DAC_Init(uint32_t channel, DAC_InitTypeDef *init)
{
  uint32_t field = init->DAC_Trigger | init->DAC_WaveGeneration | init->DAC_LFSRUnmask_TriangleAmplitude |
                   init->DAC_OutputBuffer;
  /* The mask covers bits 1 to 11 of the channel's half, so its enable bit 0 and DMA bit 12 keep
     their state. */
  DAC->CR = (DAC->CR & ~(0xFFEu << channel)) | ((field & 0xFFEu) << channel);
}

void DAC_StructInit(DAC_InitTypeDef *init)
{
  init->DAC_Trigger = DAC_Trigger_None;
  init->DAC_WaveGeneration = DAC_WaveGeneration_None;
  init->DAC_LFSRUnmask_TriangleAmplitude = DAC_LFSRUnmask_Bit0;
  init->DAC_OutputBuffer = DAC_OutputBuffer_Enable;
}

void DAC_Cmd(uint32_t channel, FunctionalState state)
{
  if (state != DISABLE)
    DAC->CR |= DAC_CR_EN1 << channel;
  else
    DAC->CR &= ~(DAC_CR_EN1 << channel);
}

void DAC_DMACmd(uint32_t channel, FunctionalState state)
{
  if (state != DISABLE)
    DAC->CR |= DAC_CR_DMAEN1 << channel;
  else
    DAC->CR &= ~(DAC_CR_DMAEN1 << channel);
}

static void setData(uintptr_t reg, uint16_t data)
{
  *(volatile uint32_t *)reg = data;
#ifdef FW_PLATFORM_HOST
  fw_host_dac_write(reg, data);
#endif
}

void DAC_SetChannel1Data(uint32_t align, uint16_t data)
{
  /* The alignment is a byte offset from the 12-bit right-aligned register to the wanted holding
     register. */
  setData((uintptr_t)&DAC->DHR12R1 + align, data);
}

void DAC_SetChannel2Data(uint32_t align, uint16_t data)
{
  setData((uintptr_t)&DAC->DHR12R2 + align, data);
}

void DAC_SoftwareTriggerCmd(uint32_t channel, FunctionalState state)
{
  /* Shift 16 becomes trigger bit 1, shift 0 becomes bit 0. */
  uint32_t bit = 1u << (channel >> 4);
  if (state != DISABLE)
    DAC->SWTRIGR |= bit;
  else
    DAC->SWTRIGR &= ~bit;
}

uint16_t DAC_GetDataOutputValue(uint32_t channel)
{
  return (uint16_t)(channel == DAC_Channel_2 ? DAC->DOR2 : DAC->DOR1);
}

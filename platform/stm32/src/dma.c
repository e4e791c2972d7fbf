/*
 * Sets up and runs DMA channels and reads their status. Settings live in the channel's own
 * registers, while status flags for all channels of a controller share one register, four bits per
 * channel. Flag arguments carry bit 28 to select DMA2, and that bit is stripped before the
 * register is touched.
 */
#include "spl_hooks.h"

static DMA_TypeDef *controllerOf(uint32_t flag)
{
  return (flag & 0x10000000u) != 0 ? DMA2 : DMA1;
}

/* Channel blocks lie 0x14 bytes apart, so the distance from channel 1 gives the index. DMA1
   channel 3 is 0x28 bytes in, index 2, which yields 0xF00. */
static uint32_t channelFlags(DMA_Channel_TypeDef *ch)
{
  uintptr_t a = (uintptr_t)ch;
  if (a >= DMA2_Channel1_BASE)
    return 0x10000000u | (0xFu << (4u * ((a - DMA2_Channel1_BASE) / 0x14u)));
  return 0xFu << (4u * ((a - DMA1_Channel1_BASE) / 0x14u));
}

void DMA_DeInit(DMA_Channel_TypeDef *ch)
{
  /* The chip ignores writes to the count and address registers while the channel is enabled, so it
     is switched off first. */
  ch->CCR &= ~DMA_CCR_EN;
  ch->CCR = 0;
  ch->CNDTR = 0;
  ch->CPAR = 0;
  ch->CMAR = 0;
  DMA_ClearFlag(channelFlags(ch));
#ifdef FW_PLATFORM_HOST
  fw_host_dma_configured(ch, 0, 0);
#endif
}

void DMA_Init(DMA_Channel_TypeDef *ch, DMA_InitTypeDef *init)
{
  /* Keeps bits 0 to 3, the enable and interrupt bits. An enabled channel therefore stays enabled,
     and callers must disable it before calling this. */
  uint32_t ccr = ch->CCR & ~0x7FF0u;
  ccr |= init->DMA_DIR | init->DMA_Mode | init->DMA_PeripheralInc | init->DMA_MemoryInc |
         init->DMA_PeripheralDataSize | init->DMA_MemoryDataSize | init->DMA_Priority | init->DMA_M2M;
  ch->CCR = ccr;
  ch->CNDTR = init->DMA_BufferSize & 0xFFFFu;
  ch->CPAR = (uint32_t)init->DMA_PeripheralBaseAddr;
  ch->CMAR = (uint32_t)init->DMA_MemoryBaseAddr;
#ifdef FW_PLATFORM_HOST
  fw_host_dma_configured(ch, init->DMA_PeripheralBaseAddr, init->DMA_MemoryBaseAddr);
#endif
}

void DMA_StructInit(DMA_InitTypeDef *init)
{
  init->DMA_PeripheralBaseAddr = 0;
  init->DMA_MemoryBaseAddr = 0;
  init->DMA_DIR = DMA_DIR_PeripheralSRC;
  init->DMA_BufferSize = 0;
  init->DMA_PeripheralInc = DMA_PeripheralInc_Disable;
  init->DMA_MemoryInc = DMA_MemoryInc_Disable;
  init->DMA_PeripheralDataSize = DMA_PeripheralDataSize_Byte;
  init->DMA_MemoryDataSize = DMA_MemoryDataSize_Byte;
  init->DMA_Mode = DMA_Mode_Normal;
  init->DMA_Priority = DMA_Priority_Low;
  init->DMA_M2M = DMA_M2M_Disable;
}

void DMA_Cmd(DMA_Channel_TypeDef *ch, FunctionalState state)
{
  if (state != DISABLE) {
    ch->CCR |= DMA_CCR_EN;
#ifdef FW_PLATFORM_HOST
    fw_host_dma_enabled(ch);
#endif
  } else {
    ch->CCR &= ~DMA_CCR_EN;
  }
}

void DMA_ITConfig(DMA_Channel_TypeDef *ch, uint32_t it, FunctionalState state)
{
  /* The mask admits the three interrupt enables and keeps the channel enable bit out of reach. */
  if (state != DISABLE)
    ch->CCR |= it & 0xEu;
  else
    ch->CCR &= ~(it & 0xEu);
}

void DMA_SetCurrDataCounter(DMA_Channel_TypeDef *ch, uint16_t count)
{
  ch->CNDTR = count;
}

uint16_t DMA_GetCurrDataCounter(DMA_Channel_TypeDef *ch)
{
  uint16_t n = (uint16_t)ch->CNDTR;
  /* A count of zero means the transfer has finished, so that is reported as the set state. */
  HOOK_POLL(n == 0);
  return n;
}

FlagStatus DMA_GetFlagStatus(uint32_t flag)
{
  FlagStatus s = (controllerOf(flag)->ISR & (flag & 0x0FFFFFFFu)) != 0 ? SET : RESET;
  HOOK_POLL(s);
  return s;
}

void DMA_ClearFlag(uint32_t flag)
{
  DMA_TypeDef *d = controllerOf(flag);
  CLEAR_W1C(d->ISR, d->IFCR, flag & 0x0FFFFFFFu);
}

ITStatus DMA_GetITStatus(uint32_t it)
{
  return (controllerOf(it)->ISR & (it & 0x0FFFFFFFu)) != 0 ? SET : RESET;
}

void DMA_ClearITPendingBit(uint32_t it)
{
  DMA_ClearFlag(it);
}

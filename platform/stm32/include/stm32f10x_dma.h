/*
 * Describes and controls DMA transfers on both controllers. A DMA_InitTypeDef gives the addresses,
 * direction, count and options of a transfer; DMA_Init loads it into one channel, and DMA_Cmd
 * starts that channel. Progress is followed through the remaining count or through status masks
 * that encode controller, channel and event in one word. Configure a channel while it is disabled,
 * because the hardware ignores count and address writes while it is running.
 */
#ifndef STM32F10X_DMA_H
#define STM32F10X_DMA_H

#include "stm32f10x.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Addresses are uintptr_t so that host pointers survive; cast buffers with (uintptr_t). */
typedef struct {
  uintptr_t DMA_PeripheralBaseAddr;
  uintptr_t DMA_MemoryBaseAddr;
  uint32_t DMA_DIR;
  /* Number of data items, not bytes: 64 half-words take 128 bytes. The hardware counter is 16 bits
     wide, so 65535 is the largest count. */
  uint32_t DMA_BufferSize;
  uint32_t DMA_PeripheralInc;
  uint32_t DMA_MemoryInc;
  uint32_t DMA_PeripheralDataSize;
  uint32_t DMA_MemoryDataSize;
  uint32_t DMA_Mode;
  uint32_t DMA_Priority;
  /* Memory-to-memory transfers run without waiting for a peripheral request, and the hardware does
     not combine them with circular mode. */
  uint32_t DMA_M2M;
} DMA_InitTypeDef;

/* These option values sit at their CCR positions in separate fields, so they can be ORed: memory
   increment 0x80, circular 0x20 and high priority 0x2000 give 0x20A0. */
#define DMA_DIR_PeripheralDST 0x0010u
#define DMA_DIR_PeripheralSRC 0x0000u
#define DMA_PeripheralInc_Enable 0x0040u
#define DMA_PeripheralInc_Disable 0x0000u
#define DMA_MemoryInc_Enable 0x0080u
#define DMA_MemoryInc_Disable 0x0000u
#define DMA_PeripheralDataSize_Byte 0x0000u
#define DMA_PeripheralDataSize_HalfWord 0x0100u
#define DMA_PeripheralDataSize_Word 0x0200u
#define DMA_MemoryDataSize_Byte 0x0000u
#define DMA_MemoryDataSize_HalfWord 0x0400u
#define DMA_MemoryDataSize_Word 0x0800u
#define DMA_Mode_Circular 0x0020u
#define DMA_Mode_Normal 0x0000u
#define DMA_Priority_VeryHigh 0x3000u
#define DMA_Priority_High 0x2000u
#define DMA_Priority_Medium 0x1000u
#define DMA_Priority_Low 0x0000u
#define DMA_M2M_Enable 0x4000u
#define DMA_M2M_Disable 0x0000u

/* Enable bits within a channel's CCR, for DMA_ITConfig. They name no channel, unlike the DMA1_IT_
   and DMA2_IT_ status masks further down. */
#define DMA_IT_TC 0x02u
#define DMA_IT_HT 0x04u
#define DMA_IT_TE 0x08u

/* Flags and interrupt bits: the ISR bit of the channel, bit 28 set for the second controller. */
#define FW_DMA_FLAG(ctrl, ch, kind) ((((ctrl) == 2) ? 0x10000000u : 0u) | ((uint32_t)(kind) << (4 * ((ch) - 1))))
/* Four status bits per channel: 1 global, 2 complete, 4 half, 8 error. DMA1_FLAG_TC3 is therefore
   2 << 8 = 0x200. */
#define DMA1_FLAG_GL1 FW_DMA_FLAG(1, 1, 1)
#define DMA1_FLAG_TC1 FW_DMA_FLAG(1, 1, 2)
#define DMA1_FLAG_HT1 FW_DMA_FLAG(1, 1, 4)
#define DMA1_FLAG_TE1 FW_DMA_FLAG(1, 1, 8)
#define DMA1_FLAG_GL2 FW_DMA_FLAG(1, 2, 1)
#define DMA1_FLAG_TC2 FW_DMA_FLAG(1, 2, 2)
#define DMA1_FLAG_HT2 FW_DMA_FLAG(1, 2, 4)
#define DMA1_FLAG_TE2 FW_DMA_FLAG(1, 2, 8)
#define DMA1_FLAG_GL3 FW_DMA_FLAG(1, 3, 1)
#define DMA1_FLAG_TC3 FW_DMA_FLAG(1, 3, 2)
#define DMA1_FLAG_HT3 FW_DMA_FLAG(1, 3, 4)
#define DMA1_FLAG_TE3 FW_DMA_FLAG(1, 3, 8)
#define DMA1_FLAG_GL4 FW_DMA_FLAG(1, 4, 1)
#define DMA1_FLAG_TC4 FW_DMA_FLAG(1, 4, 2)
#define DMA1_FLAG_GL5 FW_DMA_FLAG(1, 5, 1)
#define DMA1_FLAG_TC5 FW_DMA_FLAG(1, 5, 2)
#define DMA1_FLAG_GL6 FW_DMA_FLAG(1, 6, 1)
#define DMA1_FLAG_TC6 FW_DMA_FLAG(1, 6, 2)
#define DMA1_FLAG_GL7 FW_DMA_FLAG(1, 7, 1)
#define DMA1_FLAG_TC7 FW_DMA_FLAG(1, 7, 2)
#define DMA2_FLAG_GL1 FW_DMA_FLAG(2, 1, 1)
#define DMA2_FLAG_TC1 FW_DMA_FLAG(2, 1, 2)
#define DMA2_FLAG_GL2 FW_DMA_FLAG(2, 2, 1)
#define DMA2_FLAG_TC2 FW_DMA_FLAG(2, 2, 2)
#define DMA2_FLAG_GL3 FW_DMA_FLAG(2, 3, 1)
#define DMA2_FLAG_TC3 FW_DMA_FLAG(2, 3, 2)
#define DMA2_FLAG_GL4 FW_DMA_FLAG(2, 4, 1)
/* Gives 0x10000000 | (2 << 12) = 0x10002000. Seven channels use bits 0 to 27, which leaves bit 28
   free as the controller mark. */
#define DMA2_FLAG_TC4 FW_DMA_FLAG(2, 4, 2)
#define DMA2_FLAG_HT4 FW_DMA_FLAG(2, 4, 4)
#define DMA2_FLAG_TE4 FW_DMA_FLAG(2, 4, 8)
#define DMA2_FLAG_GL5 FW_DMA_FLAG(2, 5, 1)
#define DMA2_FLAG_TC5 FW_DMA_FLAG(2, 5, 2)
#define DMA1_IT_GL1 DMA1_FLAG_GL1
#define DMA1_IT_TC1 DMA1_FLAG_TC1
#define DMA1_IT_TC2 DMA1_FLAG_TC2
#define DMA1_IT_TC3 DMA1_FLAG_TC3
#define DMA2_IT_GL4 DMA2_FLAG_GL4
#define DMA2_IT_TC4 DMA2_FLAG_TC4
#define DMA2_IT_HT4 DMA2_FLAG_HT4
#define DMA2_IT_TE4 DMA2_FLAG_TE4
#define DMA2_IT_TC5 DMA2_FLAG_TC5

void DMA_DeInit(DMA_Channel_TypeDef *ch);
void DMA_Init(DMA_Channel_TypeDef *ch, DMA_InitTypeDef *init);
void DMA_StructInit(DMA_InitTypeDef *init);
void DMA_Cmd(DMA_Channel_TypeDef *ch, FunctionalState state);
void DMA_ITConfig(DMA_Channel_TypeDef *ch, uint32_t it, FunctionalState state);
void DMA_SetCurrDataCounter(DMA_Channel_TypeDef *ch, uint16_t count);
/* Counts down the items still to move; with a buffer of 64 and 20 left, 44 have been transferred. */
uint16_t DMA_GetCurrDataCounter(DMA_Channel_TypeDef *ch);
FlagStatus DMA_GetFlagStatus(uint32_t flag);
void DMA_ClearFlag(uint32_t flag);
ITStatus DMA_GetITStatus(uint32_t it);
void DMA_ClearITPendingBit(uint32_t it);

#ifdef __cplusplus
}
#endif

#endif

/*
 * Declares the calls that set the priority grouping, one interrupt line's priorities and enable
 * state, and the vector table's address.
 */
#ifndef STM32F10X_MISC_H
#define STM32F10X_MISC_H

#include "stm32f10x.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct {
  uint8_t NVIC_IRQChannel;
  uint8_t NVIC_IRQChannelPreemptionPriority;
  uint8_t NVIC_IRQChannelSubPriority;
  FunctionalState NVIC_IRQChannelCmd;
} NVIC_InitTypeDef;

/* Number of pre-emption priority bits (of the four implemented). */
#define NVIC_PriorityGroup_0 0u
#define NVIC_PriorityGroup_1 1u
#define NVIC_PriorityGroup_2 2u
#define NVIC_PriorityGroup_3 3u
#define NVIC_PriorityGroup_4 4u

/* Start of SRAM and of flash, as bases for NVIC_SetVectorTable; the table's position above them
   goes in offset. */
#define NVIC_VectTab_RAM ((uint32_t)0x20000000u)
#define NVIC_VectTab_FLASH ((uint32_t)0x08000000u)

void NVIC_PriorityGroupConfig(uint32_t group);
void NVIC_Init(NVIC_InitTypeDef *init);
void NVIC_SetVectorTable(uint32_t base, uint32_t offset);

#ifdef __cplusplus
}
#endif

#endif

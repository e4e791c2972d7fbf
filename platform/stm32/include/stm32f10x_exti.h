/*
 * Connects external lines to interrupts or events. A record selects lines, mode, edge and on/off
 * state for EXTI_Init; handlers then test and clear the pending bit of their line.
 */
#ifndef STM32F10X_EXTI_H
#define STM32F10X_EXTI_H

#include "stm32f10x.h"

#ifdef __cplusplus
extern "C" {
#endif

/* The values are the offsets of the mask registers, IMR at 0x00 and EMR at 0x04. */
typedef enum { EXTI_Mode_Interrupt = 0x00, EXTI_Mode_Event = 0x04 } EXTIMode_TypeDef;
/* 0x08 and 0x0C are the RTSR and FTSR offsets; 0x10 is a marker for both edges. */
typedef enum { EXTI_Trigger_Rising = 0x08, EXTI_Trigger_Falling = 0x0C, EXTI_Trigger_Rising_Falling = 0x10 } EXTITrigger_TypeDef;

typedef struct {
  uint32_t EXTI_Line;
  EXTIMode_TypeDef EXTI_Mode;
  EXTITrigger_TypeDef EXTI_Trigger;
  FunctionalState EXTI_LineCmd;
} EXTI_InitTypeDef;

/* One bit per line, so lines can be ORed. */
#define EXTI_Line0 0x00001u
#define EXTI_Line1 0x00002u
#define EXTI_Line2 0x00004u
#define EXTI_Line3 0x00008u
#define EXTI_Line4 0x00010u
#define EXTI_Line5 0x00020u
#define EXTI_Line6 0x00040u
#define EXTI_Line7 0x00080u
#define EXTI_Line8 0x00100u
#define EXTI_Line9 0x00200u
#define EXTI_Line10 0x00400u
#define EXTI_Line11 0x00800u
#define EXTI_Line12 0x01000u
#define EXTI_Line13 0x02000u
#define EXTI_Line14 0x04000u
#define EXTI_Line15 0x08000u

void EXTI_Init(EXTI_InitTypeDef *init);
void EXTI_StructInit(EXTI_InitTypeDef *init);
ITStatus EXTI_GetITStatus(uint32_t line);
void EXTI_ClearITPendingBit(uint32_t line);
FlagStatus EXTI_GetFlagStatus(uint32_t line);
void EXTI_ClearFlag(uint32_t line);

#ifdef __cplusplus
}
#endif

#endif

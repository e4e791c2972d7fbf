/*
 * Runs the timers as time bases, PWM or compare outputs, input captures and encoder counters. The
 * time-base record fixes the tick and period, after which a channel is set up as output or input
 * with its own record, and TIM_Cmd starts counting. Duty, period and prescaler can be changed
 * while the timer runs, and the preload settings decide whether a new value acts at once or at the
 * next update event. Interrupts are enabled, tested and cleared by mask.
 */
#ifndef STM32F10X_TIM_H
#define STM32F10X_TIM_H

#include "stm32f10x.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct {
  /* The clock is divided by this value plus one: 71 turns 72 MHz into 1 MHz. */
  uint16_t TIM_Prescaler;
  uint16_t TIM_CounterMode;
  /* Last count before the wrap, so a cycle has one tick more: 999 at 1 MHz gives 1 kHz. */
  uint16_t TIM_Period;
  uint16_t TIM_ClockDivision;
  /* Used by the advanced timers TIM1 and TIM8. */
  uint8_t TIM_RepetitionCounter;
} TIM_TimeBaseInitTypeDef;

typedef struct {
  uint16_t TIM_OCMode;
  uint16_t TIM_OutputState;
  uint16_t TIM_OutputNState;
  /* Compare value in ticks. 250 with a period of 999 in PWM1 is active for 250 of 1000 ticks, or
     25 %. */
  uint16_t TIM_Pulse;
  uint16_t TIM_OCPolarity;
  uint16_t TIM_OCNPolarity;
  uint16_t TIM_OCIdleState;
  uint16_t TIM_OCNIdleState;
} TIM_OCInitTypeDef;

typedef struct {
  uint16_t TIM_Channel;
  uint16_t TIM_ICPolarity;
  uint16_t TIM_ICSelection;
  uint16_t TIM_ICPrescaler;
  /* Filter code of 4 bits, 0 to 15; 0 means no filtering. */
  uint16_t TIM_ICFilter;
} TIM_ICInitTypeDef;

/* CR1 direction and centre-aligned bits. */
#define TIM_CounterMode_Up 0x0000u
#define TIM_CounterMode_Down 0x0010u
#define TIM_CounterMode_CenterAligned1 0x0020u
#define TIM_CounterMode_CenterAligned2 0x0040u
#define TIM_CounterMode_CenterAligned3 0x0060u
#define TIM_CKD_DIV1 0x0000u
#define TIM_CKD_DIV2 0x0100u
#define TIM_CKD_DIV4 0x0200u

/* OCxM field values (3 bits, placed by the library). */
#define TIM_OCMode_Timing 0x0u
#define TIM_OCMode_Active 0x1u
#define TIM_OCMode_Inactive 0x2u
#define TIM_OCMode_Toggle 0x3u
/* Counting up, the output is active while the counter is below the compare value; PWM2 is the
   inverse. */
#define TIM_OCMode_PWM1 0x6u
#define TIM_OCMode_PWM2 0x7u

#define TIM_OutputState_Disable 0x0u
/* Enable and polarity values are channel 1's CCER bits: 1 and 2 for the main output, 4 and 8 for
   the complementary one. Each further channel lies four bits higher, so low polarity on channel 2
   is 0x20. */
#define TIM_OutputState_Enable 0x1u
#define TIM_OutputNState_Disable 0x0u
#define TIM_OutputNState_Enable 0x4u
#define TIM_OCPolarity_High 0x0u
#define TIM_OCPolarity_Low 0x2u
#define TIM_OCNPolarity_High 0x0u
#define TIM_OCNPolarity_Low 0x8u
#define TIM_OCIdleState_Reset 0x0u
#define TIM_OCIdleState_Set 0x1u
#define TIM_OCNIdleState_Reset 0x0u
#define TIM_OCNIdleState_Set 0x2u
#define TIM_OCPreload_Disable 0x0u
#define TIM_OCPreload_Enable 0x8u

/* Steps of four match the spacing of the channels in CCER. */
#define TIM_Channel_1 0x0u
#define TIM_Channel_2 0x4u
#define TIM_Channel_3 0x8u
#define TIM_Channel_4 0xCu

#define TIM_ICPolarity_Rising 0x0u
#define TIM_ICPolarity_Falling 0x2u
#define TIM_ICSelection_DirectTI 0x1u
#define TIM_ICSelection_IndirectTI 0x2u
#define TIM_ICSelection_TRC 0x3u
#define TIM_ICPSC_DIV1 0x0u
#define TIM_ICPSC_DIV2 0x1u
#define TIM_ICPSC_DIV4 0x2u
#define TIM_ICPSC_DIV8 0x3u

/* SMS field values. */
#define TIM_EncoderMode_TI1 0x1u
#define TIM_EncoderMode_TI2 0x2u
/* Counts edges of both inputs, four per quadrature cycle, so a 500-line encoder gives 2000 counts
   per turn. */
#define TIM_EncoderMode_TI12 0x3u

#define TIM_IT_Update 0x0001u
#define TIM_IT_CC1 0x0002u
#define TIM_IT_CC2 0x0004u
#define TIM_IT_CC3 0x0008u
#define TIM_IT_CC4 0x0010u
#define TIM_IT_Trigger 0x0040u
#define TIM_FLAG_Update 0x0001u
#define TIM_FLAG_CC1 0x0002u
#define TIM_FLAG_CC2 0x0004u
#define TIM_FLAG_CC3 0x0008u
#define TIM_FLAG_CC4 0x0010u

/* MMS field values (TRGO source). */
#define TIM_TRGOSource_Reset 0x0u
#define TIM_TRGOSource_Enable 0x1u
/* Sends one trigger per update event, which can pace the DAC through its TRGO trigger choices. */
#define TIM_TRGOSource_Update 0x2u

#define TIM_PSCReloadMode_Update 0x0u
/* Forces an update event so that the prescaler loads now; that event also restarts the counter. */
#define TIM_PSCReloadMode_Immediate 0x1u

void TIM_DeInit(TIM_TypeDef *TIMx);
void TIM_TimeBaseInit(TIM_TypeDef *TIMx, TIM_TimeBaseInitTypeDef *init);
void TIM_TimeBaseStructInit(TIM_TimeBaseInitTypeDef *init);
void TIM_OC1Init(TIM_TypeDef *TIMx, TIM_OCInitTypeDef *init);
void TIM_OC2Init(TIM_TypeDef *TIMx, TIM_OCInitTypeDef *init);
void TIM_OC3Init(TIM_TypeDef *TIMx, TIM_OCInitTypeDef *init);
void TIM_OC4Init(TIM_TypeDef *TIMx, TIM_OCInitTypeDef *init);
void TIM_OCStructInit(TIM_OCInitTypeDef *init);
/* With preload on, a new compare value waits for the update event, so a running pulse is not cut
   or repeated. */
void TIM_OC1PreloadConfig(TIM_TypeDef *TIMx, uint16_t preload);
void TIM_OC2PreloadConfig(TIM_TypeDef *TIMx, uint16_t preload);
void TIM_OC3PreloadConfig(TIM_TypeDef *TIMx, uint16_t preload);
void TIM_OC4PreloadConfig(TIM_TypeDef *TIMx, uint16_t preload);
void TIM_ICInit(TIM_TypeDef *TIMx, TIM_ICInitTypeDef *init);
void TIM_ICStructInit(TIM_ICInitTypeDef *init);
void TIM_EncoderInterfaceConfig(TIM_TypeDef *TIMx, uint16_t mode, uint16_t ic1Polarity, uint16_t ic2Polarity);
void TIM_ARRPreloadConfig(TIM_TypeDef *TIMx, FunctionalState state);
void TIM_Cmd(TIM_TypeDef *TIMx, FunctionalState state);
/* TIM1 and TIM8 drive no pins until this main output switch is on, even with their channels
   enabled. */
void TIM_CtrlPWMOutputs(TIM_TypeDef *TIMx, FunctionalState state);
void TIM_ITConfig(TIM_TypeDef *TIMx, uint16_t it, FunctionalState state);
void TIM_SelectOutputTrigger(TIM_TypeDef *TIMx, uint16_t source);
void TIM_SetCompare1(TIM_TypeDef *TIMx, uint16_t value);
void TIM_SetCompare2(TIM_TypeDef *TIMx, uint16_t value);
void TIM_SetCompare3(TIM_TypeDef *TIMx, uint16_t value);
void TIM_SetCompare4(TIM_TypeDef *TIMx, uint16_t value);
void TIM_SetCounter(TIM_TypeDef *TIMx, uint16_t value);
uint16_t TIM_GetCounter(TIM_TypeDef *TIMx);
void TIM_SetAutoreload(TIM_TypeDef *TIMx, uint16_t value);
void TIM_PrescalerConfig(TIM_TypeDef *TIMx, uint16_t prescaler, uint16_t reloadMode);
FlagStatus TIM_GetFlagStatus(TIM_TypeDef *TIMx, uint16_t flag);
void TIM_ClearFlag(TIM_TypeDef *TIMx, uint16_t flag);
ITStatus TIM_GetITStatus(TIM_TypeDef *TIMx, uint16_t it);
void TIM_ClearITPendingBit(TIM_TypeDef *TIMx, uint16_t it);

#ifdef __cplusplus
}
#endif

#endif

/*
 * Configures timers for counting, compare output, input capture and encoder use. Channels 1 to 4
 * share mode and enable registers, so small helpers find the register and bit position and the
 * numbered functions pass their channel to them. Set the time base and channels first, then start
 * the counter with TIM_Cmd. TIM1 and TIM8 have extra output settings and also need
 * TIM_CtrlPWMOutputs before their outputs drive pins.
 */
#include "spl_hooks.h"

static volatile uint32_t *ccmrOf(TIM_TypeDef *TIMx, unsigned ch)
{
  return ch <= 2 ? &TIMx->CCMR1 : &TIMx->CCMR2;
}

static unsigned ccmrShift(unsigned ch)
{
  /* Odd channels use the low byte of their mode register and even ones the high byte. Channel 4 is
     therefore CCMR2 at shift 8. */
  return ((ch - 1u) & 1u) * 8u;
}

static void ocInit(TIM_TypeDef *TIMx, unsigned ch, const TIM_OCInitTypeDef *init)
{
  unsigned ccerShift = 4u * (ch - 1u);
  /* The channel is switched off first, because the chip locks its input/output selection while it
     is enabled. */
  TIMx->CCER &= ~(0xFu << ccerShift);
  volatile uint32_t *ccmr = ccmrOf(TIMx, ch);
  /* The whole mode byte is replaced, which also clears the preload bit, so any preload call must
     come after the channel init. */
  unsigned s = ccmrShift(ch);
  *ccmr = (*ccmr & ~(0xFFu << s)) | (((uint32_t)init->TIM_OCMode & 7u) << (s + 4u));
  uint32_t ccer = (uint32_t)init->TIM_OutputState | init->TIM_OCPolarity;
  if (TIMx == TIM1 || TIMx == TIM8) {
    ccer |= (uint32_t)init->TIM_OutputNState | init->TIM_OCNPolarity;
    /* Each channel has two idle-state bits starting at bit 8, so channel 3 uses bits 12 and 13. */
    unsigned idleShift = 8u + 2u * (ch - 1u);
    TIMx->CR2 = (TIMx->CR2 & ~(3u << idleShift)) |
                (((uint32_t)init->TIM_OCIdleState | init->TIM_OCNIdleState) << idleShift);
  }
  /* The compare registers are consecutive words, so the channel number indexes from CCR1. */
  volatile uint32_t *ccr = &TIMx->CCR1 + (ch - 1u);
  *ccr = init->TIM_Pulse;
  /* Enabling comes last, once mode and compare value are in place, so the output does not start
     with old settings. */
  TIMx->CCER |= (ccer & 0xFu) << ccerShift;
}

static void ocPreload(TIM_TypeDef *TIMx, unsigned ch, uint16_t preload)
{
  volatile uint32_t *ccmr = ccmrOf(TIMx, ch);
  /* Bit 3 of the channel's mode byte is the preload enable; the rest of the byte is kept. */
  unsigned s = ccmrShift(ch);
  *ccmr = (*ccmr & ~(0x8u << s)) | (((uint32_t)preload & 0x8u) << s);
}

void TIM_DeInit(TIM_TypeDef *TIMx)
{
  TIMx->CR1 = TIMx->CR2 = TIMx->SMCR = TIMx->DIER = 0;
  TIMx->CCMR1 = TIMx->CCMR2 = TIMx->CCER = 0;
  TIMx->CNT = TIMx->PSC = 0;
  /* The counter does not run with a reload value of zero, so the full range is restored instead. */
  TIMx->ARR = 0xFFFFu;
  TIMx->CCR1 = TIMx->CCR2 = TIMx->CCR3 = TIMx->CCR4 = 0;
  TIMx->BDTR = 0;
  TIMx->SR = 0;
}

void TIM_TimeBaseInit(TIM_TypeDef *TIMx, TIM_TimeBaseInitTypeDef *init)
{
  /* Clears the direction, alignment and clock division fields but keeps the run and reload-preload
     bits, so a running timer keeps running. */
  uint32_t cr1 = TIMx->CR1 & ~(0x70u | 0x300u);
  cr1 |= (uint32_t)init->TIM_CounterMode | init->TIM_ClockDivision;
  TIMx->CR1 = cr1;
  TIMx->ARR = init->TIM_Period;
  TIMx->PSC = init->TIM_Prescaler;
  if (TIMx == TIM1 || TIMx == TIM8)
    TIMx->RCR = init->TIM_RepetitionCounter;
  /* Load the prescaler now; the chip raises the update flag for it. */
  TIMx->EGR = TIM_EGR_UG;
#ifdef FW_PLATFORM_HOST
  /* Host memory has no event logic, so the flag is set by hand. In both builds callers should
     clear it before enabling the update interrupt, or that interrupt fires at once. */
  TIMx->SR |= TIM_SR_UIF;
#endif
}

void TIM_TimeBaseStructInit(TIM_TimeBaseInitTypeDef *init)
{
  init->TIM_Period = 0xFFFFu;
  init->TIM_Prescaler = 0;
  init->TIM_ClockDivision = TIM_CKD_DIV1;
  init->TIM_CounterMode = TIM_CounterMode_Up;
  init->TIM_RepetitionCounter = 0;
}

void TIM_OC1Init(TIM_TypeDef *TIMx, TIM_OCInitTypeDef *init) { ocInit(TIMx, 1, init); }
void TIM_OC2Init(TIM_TypeDef *TIMx, TIM_OCInitTypeDef *init) { ocInit(TIMx, 2, init); }
void TIM_OC3Init(TIM_TypeDef *TIMx, TIM_OCInitTypeDef *init) { ocInit(TIMx, 3, init); }
void TIM_OC4Init(TIM_TypeDef *TIMx, TIM_OCInitTypeDef *init) { ocInit(TIMx, 4, init); }

void TIM_OCStructInit(TIM_OCInitTypeDef *init)
{
  init->TIM_OCMode = TIM_OCMode_Timing;
  init->TIM_OutputState = TIM_OutputState_Disable;
  init->TIM_OutputNState = TIM_OutputNState_Disable;
  init->TIM_Pulse = 0;
  init->TIM_OCPolarity = TIM_OCPolarity_High;
  init->TIM_OCNPolarity = TIM_OCNPolarity_High;
  init->TIM_OCIdleState = TIM_OCIdleState_Reset;
  init->TIM_OCNIdleState = TIM_OCNIdleState_Reset;
}

void TIM_OC1PreloadConfig(TIM_TypeDef *TIMx, uint16_t preload) { ocPreload(TIMx, 1, preload); }
void TIM_OC2PreloadConfig(TIM_TypeDef *TIMx, uint16_t preload) { ocPreload(TIMx, 2, preload); }
void TIM_OC3PreloadConfig(TIM_TypeDef *TIMx, uint16_t preload) { ocPreload(TIMx, 3, preload); }
void TIM_OC4PreloadConfig(TIM_TypeDef *TIMx, uint16_t preload) { ocPreload(TIMx, 4, preload); }

void TIM_ICInit(TIM_TypeDef *TIMx, TIM_ICInitTypeDef *init)
{
  /* Channel constants step by 4, so a value of 8 selects channel 3. */
  unsigned ch = (init->TIM_Channel >> 2) + 1u;
  unsigned ccerShift = 4u * (ch - 1u);
  TIMx->CCER &= ~(0xFu << ccerShift);
  volatile uint32_t *ccmr = ccmrOf(TIMx, ch);
  unsigned s = ccmrShift(ch);
  /* Packs input selection in bits 0 and 1, prescaler in bits 2 and 3 and filter in bits 4 to 7. */
  uint32_t field = ((uint32_t)init->TIM_ICSelection & 3u) | (((uint32_t)init->TIM_ICPrescaler & 3u) << 2) |
                   (((uint32_t)init->TIM_ICFilter & 0xFu) << 4);
  *ccmr = (*ccmr & ~(0xFFu << s)) | (field << s);
  /* Bit 0 enables capture and bit 1 selects the inverted edge. An inverted channel 2 gives 3
     shifted by 4, or 0x30. */
  TIMx->CCER |= (((uint32_t)init->TIM_ICPolarity & 2u) | 1u) << ccerShift;
}

void TIM_ICStructInit(TIM_ICInitTypeDef *init)
{
  init->TIM_Channel = TIM_Channel_1;
  init->TIM_ICPolarity = TIM_ICPolarity_Rising;
  init->TIM_ICSelection = TIM_ICSelection_DirectTI;
  init->TIM_ICPrescaler = TIM_ICPSC_DIV1;
  init->TIM_ICFilter = 0;
}

void TIM_EncoderInterfaceConfig(TIM_TypeDef *TIMx, uint16_t mode, uint16_t ic1Polarity, uint16_t ic2Polarity)
{
  TIMx->SMCR = (TIMx->SMCR & ~TIM_SMCR_SMS) | ((uint32_t)mode & TIM_SMCR_SMS);
  /* Maps channels 1 and 2 to their own inputs and leaves their filter and prescaler bits alone.
     The chip accepts this only while both channels are disabled. */
  TIMx->CCMR1 = (TIMx->CCMR1 & ~0x0303u) | 0x0101u;
  /* The polarity bits are bit 1 for channel 1 and bit 5 for channel 2, hence the extra shift of 4. */
  TIMx->CCER = (TIMx->CCER & ~0x22u) | ((uint32_t)ic1Polarity & 2u) | (((uint32_t)ic2Polarity & 2u) << 4);
}

void TIM_ARRPreloadConfig(TIM_TypeDef *TIMx, FunctionalState state)
{
  if (state != DISABLE)
    TIMx->CR1 |= TIM_CR1_ARPE;
  else
    TIMx->CR1 &= ~TIM_CR1_ARPE;
}

void TIM_Cmd(TIM_TypeDef *TIMx, FunctionalState state)
{
  if (state != DISABLE)
    TIMx->CR1 |= TIM_CR1_CEN;
  else
    TIMx->CR1 &= ~TIM_CR1_CEN;
}

void TIM_CtrlPWMOutputs(TIM_TypeDef *TIMx, FunctionalState state)
{
  if (state != DISABLE)
    TIMx->BDTR |= TIM_BDTR_MOE;
  else
    TIMx->BDTR &= ~TIM_BDTR_MOE;
}

void TIM_ITConfig(TIM_TypeDef *TIMx, uint16_t it, FunctionalState state)
{
  if (state != DISABLE)
    TIMx->DIER |= it;
  else
    TIMx->DIER &= ~(uint32_t)it;
}

void TIM_SelectOutputTrigger(TIM_TypeDef *TIMx, uint16_t source)
{
  /* The source is a plain number from 0 to 7; source 2 is stored as 0x20. */
  TIMx->CR2 = (TIMx->CR2 & ~0x70u) | (((uint32_t)source & 7u) << 4);
}

/* With preload on, a new compare value takes effect at the next update event; otherwise it applies
   at once. */
void TIM_SetCompare1(TIM_TypeDef *TIMx, uint16_t value) { TIMx->CCR1 = value; }
void TIM_SetCompare2(TIM_TypeDef *TIMx, uint16_t value) { TIMx->CCR2 = value; }
void TIM_SetCompare3(TIM_TypeDef *TIMx, uint16_t value) { TIMx->CCR3 = value; }
void TIM_SetCompare4(TIM_TypeDef *TIMx, uint16_t value) { TIMx->CCR4 = value; }
void TIM_SetCounter(TIM_TypeDef *TIMx, uint16_t value) { TIMx->CNT = value; }
uint16_t TIM_GetCounter(TIM_TypeDef *TIMx) { return (uint16_t)TIMx->CNT; }
void TIM_SetAutoreload(TIM_TypeDef *TIMx, uint16_t value) { TIMx->ARR = value; }

void TIM_PrescalerConfig(TIM_TypeDef *TIMx, uint16_t prescaler, uint16_t reloadMode)
{
  TIMx->PSC = prescaler;
  /* A mode of 1 forces an update now, which loads the prescaler and restarts the count. With 0 the
     new prescaler waits for the next natural update. */
  TIMx->EGR = reloadMode & 1u;
}

FlagStatus TIM_GetFlagStatus(TIM_TypeDef *TIMx, uint16_t flag)
{
  FlagStatus s = (TIMx->SR & flag) != 0 ? SET : RESET;
  HOOK_POLL(s);
  return s;
}

void TIM_ClearFlag(TIM_TypeDef *TIMx, uint16_t flag)
{
  CLEAR_RC_W0(TIMx->SR, flag);
}

ITStatus TIM_GetITStatus(TIM_TypeDef *TIMx, uint16_t it)
{
  /* Reports an event only if its interrupt is also enabled, so a handler shared by several sources
     skips those not in use. */
  return ((TIMx->SR & it) != 0 && (TIMx->DIER & it) != 0) ? SET : RESET;
}

void TIM_ClearITPendingBit(TIM_TypeDef *TIMx, uint16_t it)
{
  CLEAR_RC_W0(TIMx->SR, it);
}

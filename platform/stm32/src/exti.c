/*
 * Configures external interrupt lines and handles their pending bits. A line is a bit mask, so one
 * call can cover several lines.
 */
#include "spl_hooks.h"

void EXTI_Init(EXTI_InitTypeDef *init)
{
  uint32_t line = init->EXTI_Line;
  /* Disabling masks the line but leaves its edge selection and any pending bit as they were. */
  if (init->EXTI_LineCmd == DISABLE) {
    EXTI->IMR &= ~line;
    EXTI->EMR &= ~line;
    return;
  }
  /* Both masks are cleared first, so switching between event and interrupt mode never leaves the
     two active together. */
  EXTI->IMR &= ~line;
  EXTI->EMR &= ~line;
  if (init->EXTI_Mode == EXTI_Mode_Event)
    EXTI->EMR |= line;
  else
    EXTI->IMR |= line;
  EXTI->RTSR &= ~line;
  EXTI->FTSR &= ~line;
  if (init->EXTI_Trigger == EXTI_Trigger_Rising || init->EXTI_Trigger == EXTI_Trigger_Rising_Falling)
    EXTI->RTSR |= line;
  if (init->EXTI_Trigger == EXTI_Trigger_Falling || init->EXTI_Trigger == EXTI_Trigger_Rising_Falling)
    EXTI->FTSR |= line;
}

void EXTI_StructInit(EXTI_InitTypeDef *init)
{
  init->EXTI_Line = 0;
  init->EXTI_Mode = EXTI_Mode_Interrupt;
  init->EXTI_Trigger = EXTI_Trigger_Falling;
  init->EXTI_LineCmd = DISABLE;
}

ITStatus EXTI_GetITStatus(uint32_t line)
{
  /* A pending line counts only if its interrupt is unmasked; EXTI_GetFlagStatus skips that test. */
  return ((EXTI->PR & line) != 0 && (EXTI->IMR & line) != 0) ? SET : RESET;
}

void EXTI_ClearITPendingBit(uint32_t line)
{
  CLEAR_W1C(EXTI->PR, EXTI->PR, line);
}

FlagStatus EXTI_GetFlagStatus(uint32_t line)
{
  return (EXTI->PR & line) != 0 ? SET : RESET;
}

void EXTI_ClearFlag(uint32_t line)
{
  CLEAR_W1C(EXTI->PR, EXTI->PR, line);
}

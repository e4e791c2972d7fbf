/*
 * Runs the independent watchdog: unlock, set prescaler and reload, start it, then reload the
 * counter regularly. Once started, it can be stopped only by a reset.
 */
#ifndef STM32F10X_IWDG_H
#define STM32F10X_IWDG_H

#include "stm32f10x.h"

#ifdef __cplusplus
extern "C" {
#endif

#define IWDG_WriteAccess_Enable 0x5555u
#define IWDG_WriteAccess_Disable 0x0000u
/* Code n divides by 4 << n, so 3 gives 32. */
#define IWDG_Prescaler_4 0u
#define IWDG_Prescaler_8 1u
#define IWDG_Prescaler_16 2u
#define IWDG_Prescaler_32 3u
#define IWDG_Prescaler_64 4u
#define IWDG_Prescaler_128 5u
#define IWDG_Prescaler_256 6u
#define IWDG_FLAG_PVU 0x1u
#define IWDG_FLAG_RVU 0x2u

void IWDG_WriteAccessCmd(uint16_t access);
void IWDG_SetPrescaler(uint8_t prescaler);
/* The reload register holds 12 bits, at most 0xFFF. */
void IWDG_SetReload(uint16_t reload);
void IWDG_ReloadCounter(void);
void IWDG_Enable(void);
FlagStatus IWDG_GetFlagStatus(uint16_t flag);

#ifdef __cplusplus
}
#endif

#endif

/*
 * Runs the independent watchdog. The prescaler and reload registers take writes only after
 * IWDG_WriteAccessCmd has written the access key, and once started the counter must be reloaded in
 * time or the chip resets.
 */
#include "spl_hooks.h"

void IWDG_WriteAccessCmd(uint16_t access)
{
  IWDG->KR = access;
}

void IWDG_SetPrescaler(uint8_t prescaler)
{
  IWDG->PR = prescaler & 7u;
}

void IWDG_SetReload(uint16_t reload)
{
  IWDG->RLR = reload & 0xFFFu;
}

void IWDG_ReloadCounter(void)
{
  IWDG->KR = 0xAAAAu;
#ifdef FW_PLATFORM_HOST
  fw_host_iwdg_reload();
#endif
}

void IWDG_Enable(void)
{
  IWDG->KR = 0xCCCCu;
#ifdef FW_PLATFORM_HOST
  fw_host_iwdg_enable();
#endif
}

FlagStatus IWDG_GetFlagStatus(uint16_t flag)
{
  return (IWDG->SR & flag) != 0 ? SET : RESET;
}

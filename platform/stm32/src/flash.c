/*
 * Erases and programs the on-chip flash and sets its access timing. FLASH_Unlock must come before
 * an erase or program, because the control register is locked after reset. On the chip each
 * operation waits for the controller, sets its mode bit, starts the work, waits again and drops
 * the mode bit; the host build hands the work to its back-end.
 */
#include "spl_hooks.h"

#ifndef FW_PLATFORM_HOST
static FLASH_Status waitReady(void)
{
  /* The bounded loop turns a stuck busy bit into a timeout. An error flag still set from earlier
     is also returned here, which stops a new operation before it starts. */
  for (uint32_t i = 0; i < 0x000B0000u; i++) {
    uint32_t sr = FLASH->SR;
    if (sr & FLASH_SR_BSY)
      continue;
    if (sr & FLASH_SR_PGERR)
      return FLASH_ERROR_PG;
    if (sr & FLASH_SR_WRPRTERR)
      return FLASH_ERROR_WRP;
    return FLASH_COMPLETE;
  }
  return FLASH_TIMEOUT;
}
#endif

void FLASH_Unlock(void)
{
  FLASH->KEYR = FLASH_KEY1;
  FLASH->KEYR = FLASH_KEY2;
#ifdef FW_PLATFORM_HOST
  fw_host_flash_unlocked();
#endif
}

void FLASH_Lock(void)
{
  FLASH->CR |= FLASH_CR_LOCK;
}

FLASH_Status FLASH_ErasePage(uintptr_t address)
{
#ifdef FW_PLATFORM_HOST
  return (FLASH_Status)fw_host_flash_erase(address);
#else
  FLASH_Status st = waitReady();
  if (st != FLASH_COMPLETE)
    return st;
  FLASH->CR |= FLASH_CR_PER;
  FLASH->AR = (uint32_t)address;
  FLASH->CR |= FLASH_CR_STRT;
  st = waitReady();
  /* The mode bit is dropped whatever the result, so a failed erase does not leave page-erase mode
     on. */
  FLASH->CR &= ~FLASH_CR_PER;
  return st;
#endif
}

FLASH_Status FLASH_ProgramHalfWord(uintptr_t address, uint16_t data)
{
#ifdef FW_PLATFORM_HOST
  return (FLASH_Status)fw_host_flash_program(address, data);
#else
  FLASH_Status st = waitReady();
  if (st != FLASH_COMPLETE)
    return st;
  FLASH->CR |= FLASH_CR_PG;
  *(volatile uint16_t *)address = data;
  st = waitReady();
  FLASH->CR &= ~FLASH_CR_PG;
  return st;
#endif
}

FLASH_Status FLASH_ProgramWord(uintptr_t address, uint32_t data)
{
  /* Low half first: 0x12345678 puts 0x5678 at the address and 0x1234 two bytes on. If the second
     write fails, the first stays programmed. */
  FLASH_Status st = FLASH_ProgramHalfWord(address, (uint16_t)data);
  if (st == FLASH_COMPLETE)
    st = FLASH_ProgramHalfWord(address + 2u, (uint16_t)(data >> 16));
  return st;
}

FlagStatus FLASH_GetFlagStatus(uint32_t flag)
{
  return (FLASH->SR & flag) != 0 ? SET : RESET;
}

void FLASH_ClearFlag(uint32_t flags)
{
  CLEAR_W1C(FLASH->SR, FLASH->SR, flags);
}

void FLASH_SetLatency(uint32_t latency)
{
  FLASH->ACR = (FLASH->ACR & ~7u) | (latency & 7u);
}

void FLASH_PrefetchBufferCmd(uint32_t state)
{
  FLASH->ACR = (FLASH->ACR & ~0x10u) | (state & 0x10u);
}

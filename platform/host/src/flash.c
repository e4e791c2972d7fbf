/*
 * Models the internal flash on the array fw_host_flash_space. Erase and program turn an address
 * into an offset, check the lock bit in FLASH->CR, change the array and report through FLASH->SR
 * and the return value. After a reset the controller is locked until fw_host_flash_unlocked is
 * called.
 */
#include "host_internal.h"

#include <string.h>

/* The internal flash as the chip programs it: erased pages read 0xFF, a half-word can be
   programmed once after an erase (or to 0), nothing changes while the controller is locked. */

static unsigned eraseCount;

/* Accepts two views of the same memory, the FLASH_BASE range and the device address range, and
   gives the same offset for both; -1 means outside. */
static intptr_t offsetOf(uintptr_t address)
{
  if (address >= FLASH_BASE && address < FLASH_BASE + FW_FLASH_SIZE)
    return (intptr_t)(address - FLASH_BASE);
  if (address >= FW_FLASH_DEVICE_BASE && address < FW_FLASH_DEVICE_BASE + FW_FLASH_SIZE)
    return (intptr_t)(address - FW_FLASH_DEVICE_BASE);
  return -1;
}

uint8_t *fw_host_flash(uint32_t deviceAddress)
{
  intptr_t off = offsetOf(deviceAddress);
  return off >= 0 ? fw_host_flash_space + off : NULL;
}

unsigned fw_host_flash_erase_count(void)
{
  return eraseCount;
}

void fw_host_flash_unlocked(void)
{
  FLASH->CR &= ~FLASH_CR_LOCK;
}

int fw_host_flash_erase(uintptr_t address)
{
  if (FLASH->CR & FLASH_CR_LOCK)
    return FLASH_COMPLETE; /* the controller ignores the request */
  intptr_t off = offsetOf(address);
  if (off < 0) {
    FLASH->SR |= FLASH_SR_PGERR;
    return FLASH_ERROR_PG;
  }
  /* Rounds down to the page start: with 2048-byte pages, offset 5000 would give 4096. */
  size_t page = (size_t)off / FW_FLASH_PAGE_SIZE * FW_FLASH_PAGE_SIZE;
  memset(fw_host_flash_space + page, 0xFF, FW_FLASH_PAGE_SIZE);
  eraseCount++;
  FLASH->SR |= FLASH_SR_EOP;
  return FLASH_COMPLETE;
}

int fw_host_flash_program(uintptr_t address, uint16_t data)
{
  intptr_t off = offsetOf(address);
  if ((FLASH->CR & FLASH_CR_LOCK) || off < 0 || (off & 1) != 0) {
    FLASH->SR |= FLASH_SR_PGERR;
    return FLASH_ERROR_PG;
  }
  uint16_t current;
  memcpy(&current, fw_host_flash_space + off, 2);
  /* Over a half-word that is not erased only 0 is accepted, even if the new value equals the old
     one. */
  if (current != 0xFFFFu && data != 0) {
    FLASH->SR |= FLASH_SR_PGERR;
    return FLASH_ERROR_PG;
  }
  memcpy(fw_host_flash_space + off, &data, 2);
  FLASH->SR |= FLASH_SR_EOP;
  return FLASH_COMPLETE;
}

int fw_host_flash_reset(void)
{
  memset(fw_host_flash_space, 0xFF, sizeof fw_host_flash_space);
  eraseCount = 0;
  FLASH->CR = FLASH_CR_LOCK;
  return 0;
}

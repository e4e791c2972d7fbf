/*
 * Erases and programs the on-chip flash and sets its read timing. Changes go between FLASH_Unlock
 * and FLASH_Lock, a page being erased before its half-words are programmed.
 */
#ifndef STM32F10X_FLASH_H
#define STM32F10X_FLASH_H

#include "stm32f10x.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Numbering starts at 1 and success is FLASH_COMPLETE, 4, so compare with that name instead of
   testing for zero. */
typedef enum {
  FLASH_BUSY = 1,
  FLASH_ERROR_PG,
  FLASH_ERROR_WRP,
  FLASH_COMPLETE,
  FLASH_TIMEOUT
} FLASH_Status;

#define FLASH_FLAG_BSY 0x01u
#define FLASH_FLAG_PGERR 0x04u
#define FLASH_FLAG_WRPRTERR 0x10u
#define FLASH_FLAG_EOP 0x20u

#define FLASH_Latency_0 0u
#define FLASH_Latency_1 1u
/* Two wait states are needed above 48 MHz. */
#define FLASH_Latency_2 2u
#define FLASH_PrefetchBuffer_Enable 0x10u
#define FLASH_PrefetchBuffer_Disable 0x00u

/* High-density parts erase 2 KB pages. */
#define FW_FLASH_PAGE_SIZE 0x800u

/* Addresses are FLASH_BASE + offset (uintptr_t, so they also work on the host). */
void FLASH_Unlock(void);
void FLASH_Lock(void);
FLASH_Status FLASH_ErasePage(uintptr_t address);
FLASH_Status FLASH_ProgramHalfWord(uintptr_t address, uint16_t data);
FLASH_Status FLASH_ProgramWord(uintptr_t address, uint32_t data);
FlagStatus FLASH_GetFlagStatus(uint32_t flag);
void FLASH_ClearFlag(uint32_t flags);
void FLASH_SetLatency(uint32_t latency);
void FLASH_PrefetchBufferCmd(uint32_t state);

#ifdef __cplusplus
}
#endif

#endif

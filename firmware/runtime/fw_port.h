#ifndef FW_PORT_H
#define FW_PORT_H

/* The runtime's single view of the platform: RTOS, peripheral library, CMSIS. */
#include "FreeRTOS.h"
#include "task.h"
#include "semphr.h"
#include "stm32f10x.h"

/* Body of a loop that waits for an interrupt's result: sleep until the next interrupt. */
#define FW_BUSY_WAIT() __WFI()

/* One half-word of internal flash at an offset from the flash base. */
#define FW_FLASH_HALFWORD(offset) (*(volatile const uint16_t *)(FLASH_BASE + (offset)))

#endif

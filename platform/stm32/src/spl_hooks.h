#ifndef STM32_SPL_HOOKS_H
#define STM32_SPL_HOOKS_H

/* Where a register access has a side effect in silicon (a pin changes, a byte leaves),
   the host back-end is told; on the chip these are empty. */

#include "stm32f10x.h"

#ifdef FW_PLATFORM_HOST
#include "host_internal.h"
#define HOOK_GPIO(port) fw_host_gpio_sync(port)
#define HOOK_POLL(isSet) fw_host_flag_poll(isSet)
#define HOOK_GPIO_READ(port, pins) fw_host_gpio_before_read(port, pins)
#else
#define HOOK_GPIO_READ(port, pins) ((void)0)
#define HOOK_GPIO(port) ((void)0)
#define HOOK_POLL(isSet) ((void)0)
#endif

/* Status bits cleared by writing 0 (rc_w0) or by writing 1 to a clear register: the chip
   ignores the other bits written, plain host memory would keep them, so the host clears
   with a read-modify-write. */
#ifdef FW_PLATFORM_HOST
#define CLEAR_RC_W0(reg, bits) ((reg) &= ~(uint32_t)(bits))
#define CLEAR_W1C(statusReg, clearReg, bits) ((statusReg) &= ~(uint32_t)(bits))
#else
#define CLEAR_RC_W0(reg, bits) ((reg) = ~(uint32_t)(bits))
#define CLEAR_W1C(statusReg, clearReg, bits) ((clearReg) = (uint32_t)(bits))
#endif

#endif

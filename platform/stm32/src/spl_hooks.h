#ifndef STM32_SPL_HOOKS_H
#define STM32_SPL_HOOKS_H

/* Where a register access has a side effect in silicon (a pin changes, a byte leaves),
   the host back-end is told; on the chip these are empty. */

#include "stm32f10x.h"

#ifdef FW_PLATFORM_HOST
#include "host_internal.h"
#define HOOK_GPIO(port) fw_host_gpio_sync(port)
#define HOOK_POLL(isSet) fw_host_flag_poll(isSet)
#else
#define HOOK_GPIO(port) ((void)0)
#define HOOK_POLL(isSet) ((void)0)
#endif

#endif

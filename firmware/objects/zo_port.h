#ifndef ZO_PORT_H
#define ZO_PORT_H

/* The family objects' single view of the platform: the peripheral library with CMSIS, and
   the services of the family firmware they are linked into. */
#include "family2.h"
#include "stm32f10x.h"

/* Holds off every interrupt (the serial receive path among them) for a few instructions. */
#define ZO_MASK_BEGIN() uint32_t zoSavedMask = __get_PRIMASK(); __disable_irq()
#define ZO_MASK_END() __set_PRIMASK(zoSavedMask)

#endif

/*
 * Sets interrupt priorities, the vector table address and the system reset. Choose the priority
 * grouping before calling NVIC_Init, which reads it back to split the four priority bits.
 */
#include "spl_hooks.h"

void NVIC_PriorityGroupConfig(uint32_t group)
{
  uint32_t prigroup = 7u - (group > 4u ? 4u : group);
  SCB->AIRCR = SCB_AIRCR_VECTKEY | (prigroup << SCB_AIRCR_PRIGROUP_Pos);
}

void NVIC_Init(NVIC_InitTypeDef *init)
{
  IRQn_Type irq = (IRQn_Type)init->NVIC_IRQChannel;
  if (init->NVIC_IRQChannelCmd == DISABLE) {
    NVIC_DisableIRQ(irq);
    return;
  }
  uint32_t prigroup = (SCB->AIRCR >> SCB_AIRCR_PRIGROUP_Pos) & 7u;
  /* Group 2 is stored as 5, giving two preemption and two sub-priority bits. Preemption 1 with
     sub-priority 3 makes 7, stored as 0x70 because only the upper four bits count. */
  uint32_t preemptBits = prigroup >= 3u ? 7u - prigroup : 4u;
  uint32_t subBits = 4u - preemptBits;
  uint32_t prio = ((uint32_t)init->NVIC_IRQChannelPreemptionPriority << subBits) |
                  (init->NVIC_IRQChannelSubPriority & ((1u << subBits) - 1u));
  NVIC->IP[init->NVIC_IRQChannel] = (uint8_t)((prio & 0xFu) << 4);
  NVIC_EnableIRQ(irq);
}

void NVIC_SetVectorTable(uint32_t base, uint32_t offset)
{
  SCB->VTOR = base | (offset & 0x1FFFFF80u);
}

void NVIC_SystemReset(void)
{
  __DSB();
  /* The register ignores writes without the key; the grouping is carried over unchanged. */
  SCB->AIRCR = SCB_AIRCR_VECTKEY | (SCB->AIRCR & (7u << SCB_AIRCR_PRIGROUP_Pos)) | SCB_AIRCR_SYSRESETREQ;
  __DSB();
#ifdef FW_PLATFORM_HOST
  fw_host_system_reset();
#else
  for (;;) {
  }
#endif
}

/*
 * Maps the Cortex-M3 system registers (SysTick, interrupt controller, system control block) onto
 * structs and wraps the mask, barrier and interrupt-line operations in inline functions. The
 * structs are laid over SCS_BASE, which is the hardware address on the chip and an array on the
 * host, so the same register code builds for both. Where plain memory cannot imitate an
 * instruction or a write-one register, a separate host variant is chosen by FW_PLATFORM_HOST.
 */
#ifndef CORE_CM3_H
#define CORE_CM3_H

#include <stdint.h>

#ifdef __cplusplus
/* In C++ a const member without an initialiser stops a struct from being default-constructed, so
   read-only registers are plain volatile there. */
#define __I volatile
#else
#define __I volatile const
#endif
#define __O volatile
#define __IO volatile

typedef struct {
  __IO uint32_t CTRL;
  __IO uint32_t LOAD;
  __IO uint32_t VAL;
  __I uint32_t CALIB;
} SysTick_Type;

/* The reserved words place the banks: 8 words of ISER plus 24 reserved put ICER at 0x80, and IP
   comes to 0x300. Changing a length shifts every register after it. */
typedef struct {
  __IO uint32_t ISER[8];
  uint32_t RESERVED0[24];
  __IO uint32_t ICER[8];
  uint32_t RESERVED1[24];
  __IO uint32_t ISPR[8];
  uint32_t RESERVED2[24];
  __IO uint32_t ICPR[8];
  uint32_t RESERVED3[24];
  __IO uint32_t IABR[8];
  uint32_t RESERVED4[56];
  __IO uint8_t IP[240];
  uint32_t RESERVED5[644];
  __O uint32_t STIR;
} NVIC_Type;

typedef struct {
  __I uint32_t CPUID;
  __IO uint32_t ICSR;
  __IO uint32_t VTOR;
  __IO uint32_t AIRCR;
  __IO uint32_t SCR;
  __IO uint32_t CCR;
  /* One priority byte for each of the system exceptions 4 to 15, hence the minus 4 in
     NVIC_SetPriority. */
  __IO uint8_t SHP[12];
  __IO uint32_t SHCSR;
  __IO uint32_t CFSR;
  __IO uint32_t HFSR;
  __IO uint32_t DFSR;
  __IO uint32_t MMFAR;
  __IO uint32_t BFAR;
  __IO uint32_t AFSR;
} SCB_Type;

/* The system control space. On the host it is a plain array the tests can read. */
#ifdef FW_PLATFORM_HOST
extern uint8_t fw_host_scs_space[0x1000];
#define SCS_BASE ((uintptr_t)fw_host_scs_space)
#else
#define SCS_BASE ((uintptr_t)0xE000E000UL)
#endif
#define SysTick_BASE (SCS_BASE + 0x0010)
#define NVIC_BASE (SCS_BASE + 0x0100)
#define SCB_BASE (SCS_BASE + 0x0D00)

#define SysTick ((SysTick_Type *)SysTick_BASE)
#define NVIC ((NVIC_Type *)NVIC_BASE)
#define SCB ((SCB_Type *)SCB_BASE)

#define SysTick_CTRL_ENABLE 0x1u
#define SysTick_CTRL_TICKINT 0x2u
#define SysTick_CTRL_CLKSOURCE 0x4u
#define SysTick_CTRL_COUNTFLAG 0x10000u

#define SCB_ICSR_PENDSVSET (1u << 28)
#define SCB_ICSR_PENDSTSET (1u << 26)
/* A write to AIRCR is ignored unless this key is in its upper half. */
#define SCB_AIRCR_VECTKEY 0x05FA0000u
#define SCB_AIRCR_SYSRESETREQ 0x4u
#define SCB_AIRCR_PRIGROUP_Pos 8

/* Priorities occupy the upper 4 bits of their byte, which gives levels 0 to 15, with 0 the most
   urgent. */
#define __NVIC_PRIO_BITS 4

#ifdef FW_PLATFORM_HOST
/* Host stand-ins: interrupt masks are recorded, a wait for an interrupt lets virtual time pass. */
void fw_host_set_primask(uint32_t v);
uint32_t fw_host_get_primask(void);
void fw_host_set_faultmask(uint32_t v);
void fw_host_set_basepri(uint32_t v);
uint32_t fw_host_get_basepri(void);
void fw_host_wait_for_interrupt(void);
static inline void __enable_irq(void) { fw_host_set_primask(0); }
static inline void __disable_irq(void) { fw_host_set_primask(1); }
static inline void __set_PRIMASK(uint32_t v) { fw_host_set_primask(v); }
static inline uint32_t __get_PRIMASK(void) { return fw_host_get_primask(); }
static inline void __set_FAULTMASK(uint32_t v) { fw_host_set_faultmask(v); }
static inline void __set_BASEPRI(uint32_t v) { fw_host_set_basepri(v); }
static inline uint32_t __get_BASEPRI(void) { return fw_host_get_basepri(); }
static inline void __NOP(void) {}
static inline void __WFI(void) { fw_host_wait_for_interrupt(); }
static inline void __DSB(void) {}
static inline void __ISB(void) {}
#else
/* The memory clobber here and below keeps the compiler from moving memory accesses across the
   change of mask. */
static inline __attribute__((always_inline)) void __enable_irq(void) { __asm volatile("cpsie i" ::: "memory"); }
static inline __attribute__((always_inline)) void __disable_irq(void) { __asm volatile("cpsid i" ::: "memory"); }
static inline __attribute__((always_inline)) void __set_PRIMASK(uint32_t v) { __asm volatile("msr primask, %0" ::"r"(v) : "memory"); }
static inline __attribute__((always_inline)) uint32_t __get_PRIMASK(void) { uint32_t r; __asm volatile("mrs %0, primask" : "=r"(r)); return r; }
static inline __attribute__((always_inline)) void __set_FAULTMASK(uint32_t v) { __asm volatile("msr faultmask, %0" ::"r"(v) : "memory"); }
/* Takes the raw register value: to mask priority 5 and less urgent ones pass 0x50, not 5. Zero
   switches the masking off. */
static inline __attribute__((always_inline)) void __set_BASEPRI(uint32_t v) { __asm volatile("msr basepri, %0" ::"r"(v) : "memory"); }
static inline __attribute__((always_inline)) uint32_t __get_BASEPRI(void) { uint32_t r; __asm volatile("mrs %0, basepri" : "=r"(r)); return r; }
static inline __attribute__((always_inline)) void __NOP(void) { __asm volatile("nop"); }
static inline __attribute__((always_inline)) void __WFI(void) { __asm volatile("wfi"); }
static inline __attribute__((always_inline)) void __DSB(void) { __asm volatile("dsb" ::: "memory"); }
static inline __attribute__((always_inline)) void __ISB(void) { __asm volatile("isb" ::: "memory"); }
#endif

/* IRQn_Type comes from stm32f10x.h, which includes this header after defining it. */
#ifdef FW_PLATFORM_HOST
/* Host memory has no set/clear registers: ISER holds the enabled lines. */
static inline void NVIC_EnableIRQ(IRQn_Type irq) { NVIC->ISER[(uint32_t)irq >> 5] |= 1u << ((uint32_t)irq & 31u); }
/* Clears the bit in ISER itself, as host memory does not react to a write to ICER. */
static inline void NVIC_DisableIRQ(IRQn_Type irq) { NVIC->ISER[(uint32_t)irq >> 5] &= ~(1u << ((uint32_t)irq & 31u)); }
#else
static inline void NVIC_EnableIRQ(IRQn_Type irq) { NVIC->ISER[(uint32_t)irq >> 5] = 1u << ((uint32_t)irq & 31u); }
/* Lines are disabled through ICER, since writing 0 to ISER changes nothing. */
static inline void NVIC_DisableIRQ(IRQn_Type irq) { NVIC->ICER[(uint32_t)irq >> 5] = 1u << ((uint32_t)irq & 31u); }
#endif
static inline void NVIC_SetPendingIRQ(IRQn_Type irq) { NVIC->ISPR[(uint32_t)irq >> 5] = 1u << ((uint32_t)irq & 31u); }
static inline void NVIC_ClearPendingIRQ(IRQn_Type irq) { NVIC->ICPR[(uint32_t)irq >> 5] = 1u << ((uint32_t)irq & 31u); }
static inline void NVIC_SetPriority(IRQn_Type irq, uint32_t prio)
{
  /* Priority 5 becomes 0x50; bits above the byte are dropped. */
  uint8_t v = (uint8_t)((prio << (8 - __NVIC_PRIO_BITS)) & 0xFFu);
  /* System exceptions have negative numbers: SysTick at -1 gives 15 - 4, so SHP[11]. */
  if ((int)irq < 0)
    SCB->SHP[((uint32_t)irq & 0xFu) - 4u] = v;
  else
    NVIC->IP[(uint32_t)irq] = v;
}
void NVIC_SystemReset(void);

static inline uint32_t SysTick_Config(uint32_t ticks)
{
  /* The counter has 24 bits. For 0 ticks the subtraction wraps to 0xFFFFFFFF, so that is refused
     too; 0x1000000 is the largest period accepted. */
  if (ticks - 1u > 0xFFFFFFu)
    return 1;
  /* The counter passes through 0, so 72000 ticks need a reload of 71999. */
  SysTick->LOAD = ticks - 1u;
  /* Gives the tick the least urgent level, 15. */
  NVIC_SetPriority(SysTick_IRQn, (1u << __NVIC_PRIO_BITS) - 1u);
  /* Cleared before the counter is enabled, so that the first period is a full one. */
  SysTick->VAL = 0;
  SysTick->CTRL = SysTick_CTRL_CLKSOURCE | SysTick_CTRL_TICKINT | SysTick_CTRL_ENABLE;
  return 0;
}

#endif

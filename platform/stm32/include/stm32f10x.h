/*
 * Describes the chip to the rest of the firmware: interrupt numbers, register layouts, base
 * addresses and bit masks, followed by the peripheral library's headers. A name such as USART1 is
 * a struct pointer built from a base address, and those bases derive from PERIPH_BASE, so
 * redirecting that one macro moves the peripherals into a host array. The order matters: the
 * interrupt numbers and the small state enums come before core_cm3.h and the library headers that
 * use them.
 */
#ifndef STM32F10X_H
#define STM32F10X_H

/* Register map and peripheral library of the controller's STM32F10x high-density part. */

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Negative values are processor exceptions, the others device lines. Adding 16 gives the position
   in the vector table: USART1 at 37 is entry 53. The NVIC functions use the value as a bit and
   byte index, so it must match the hardware. */
typedef enum {
  NonMaskableInt_IRQn = -14,
  MemoryManagement_IRQn = -12,
  BusFault_IRQn = -11,
  UsageFault_IRQn = -10,
  SVCall_IRQn = -5,
  DebugMonitor_IRQn = -4,
  PendSV_IRQn = -2,
  SysTick_IRQn = -1,
  WWDG_IRQn = 0,
  PVD_IRQn = 1,
  TAMPER_IRQn = 2,
  RTC_IRQn = 3,
  FLASH_IRQn = 4,
  RCC_IRQn = 5,
  EXTI0_IRQn = 6,
  EXTI1_IRQn = 7,
  EXTI2_IRQn = 8,
  EXTI3_IRQn = 9,
  EXTI4_IRQn = 10,
  DMA1_Channel1_IRQn = 11,
  DMA1_Channel2_IRQn = 12,
  DMA1_Channel3_IRQn = 13,
  DMA1_Channel4_IRQn = 14,
  DMA1_Channel5_IRQn = 15,
  DMA1_Channel6_IRQn = 16,
  DMA1_Channel7_IRQn = 17,
  ADC1_2_IRQn = 18,
  USB_HP_CAN1_TX_IRQn = 19,
  USB_LP_CAN1_RX0_IRQn = 20,
  CAN1_RX1_IRQn = 21,
  CAN1_SCE_IRQn = 22,
  EXTI9_5_IRQn = 23,
  TIM1_BRK_IRQn = 24,
  TIM1_UP_IRQn = 25,
  TIM1_TRG_COM_IRQn = 26,
  TIM1_CC_IRQn = 27,
  TIM2_IRQn = 28,
  TIM3_IRQn = 29,
  TIM4_IRQn = 30,
  I2C1_EV_IRQn = 31,
  I2C1_ER_IRQn = 32,
  I2C2_EV_IRQn = 33,
  I2C2_ER_IRQn = 34,
  SPI1_IRQn = 35,
  SPI2_IRQn = 36,
  USART1_IRQn = 37,
  USART2_IRQn = 38,
  USART3_IRQn = 39,
  EXTI15_10_IRQn = 40,
  RTCAlarm_IRQn = 41,
  USBWakeUp_IRQn = 42,
  TIM8_BRK_IRQn = 43,
  TIM8_UP_IRQn = 44,
  TIM8_TRG_COM_IRQn = 45,
  TIM8_CC_IRQn = 46,
  ADC3_IRQn = 47,
  FSMC_IRQn = 48,
  SDIO_IRQn = 49,
  TIM5_IRQn = 50,
  SPI3_IRQn = 51,
  UART4_IRQn = 52,
  UART5_IRQn = 53,
  TIM6_IRQn = 54,
  TIM7_IRQn = 55,
  DMA2_Channel1_IRQn = 56,
  DMA2_Channel2_IRQn = 57,
  DMA2_Channel3_IRQn = 58,
  /* Channels 4 and 5 share one line; the flags in DMA2->ISR tell them apart. */
  DMA2_Channel4_5_IRQn = 59
} IRQn_Type;

/* One more than the highest line number, 59. */
#define FW_IRQ_COUNT 60

typedef enum { RESET = 0, SET = !RESET } FlagStatus, ITStatus;
typedef enum { DISABLE = 0, ENABLE = !DISABLE } FunctionalState;
typedef enum { ERROR = 0, SUCCESS = !ERROR } ErrorStatus;

typedef volatile uint32_t vu32;
typedef volatile uint16_t vu16;
typedef volatile uint8_t vu8;
typedef uint32_t u32;
typedef uint16_t u16;
typedef uint8_t u8;
typedef int32_t s32;
typedef int16_t s16;
typedef int8_t s8;

#include "core_cm3.h"
#include "system_stm32f10x.h"

/* CRL configures pins 0 to 7 and CRH pins 8 to 15, four bits a pin. Writing BSRR sets pins through
   its low half and resets them through its high half, without the read-modify-write that ODR
   needs. */
typedef struct {
  __IO uint32_t CRL;
  __IO uint32_t CRH;
  __IO uint32_t IDR;
  __IO uint32_t ODR;
  __IO uint32_t BSRR;
  __IO uint32_t BRR;
  __IO uint32_t LCKR;
} GPIO_TypeDef;

typedef struct {
  __IO uint32_t EVCR;
  __IO uint32_t MAPR;
  __IO uint32_t EXTICR[4];
  /* Keeps MAPR2 at offset 0x1C. */
  uint32_t RESERVED0;
  __IO uint32_t MAPR2;
} AFIO_TypeDef;

typedef struct {
  __IO uint32_t IMR;
  __IO uint32_t EMR;
  __IO uint32_t RTSR;
  __IO uint32_t FTSR;
  __IO uint32_t SWIER;
  /* A pending bit is cleared by writing 1 to it; until then the interrupt is raised again. */
  __IO uint32_t PR;
} EXTI_TypeDef;

typedef struct {
  __IO uint32_t CR;
  __IO uint32_t CFGR;
  __IO uint32_t CIR;
  __IO uint32_t APB2RSTR;
  __IO uint32_t APB1RSTR;
  __IO uint32_t AHBENR;
  /* A peripheral's clock must be enabled here, in APB1ENR or in AHBENR before its registers
     respond. */
  __IO uint32_t APB2ENR;
  __IO uint32_t APB1ENR;
  __IO uint32_t BDCR;
  __IO uint32_t CSR;
} RCC_TypeDef;

/* One layout serves every timer, but the simpler ones lack some registers: RCR and BDTR belong to
   TIM1 and TIM8. */
typedef struct {
  __IO uint32_t CR1;
  __IO uint32_t CR2;
  __IO uint32_t SMCR;
  __IO uint32_t DIER;
  __IO uint32_t SR;
  __IO uint32_t EGR;
  __IO uint32_t CCMR1;
  __IO uint32_t CCMR2;
  __IO uint32_t CCER;
  __IO uint32_t CNT;
  /* The divider is this value plus 1: 71 turns 72 MHz into 1 MHz. */
  __IO uint32_t PSC;
  __IO uint32_t ARR;
  __IO uint32_t RCR;
  __IO uint32_t CCR1;
  __IO uint32_t CCR2;
  __IO uint32_t CCR3;
  __IO uint32_t CCR4;
  __IO uint32_t BDTR;
  __IO uint32_t DCR;
  __IO uint32_t DMAR;
} TIM_TypeDef;

typedef struct {
  __IO uint32_t SR;
  __IO uint32_t CR1;
  __IO uint32_t CR2;
  __IO uint32_t SMPR1;
  __IO uint32_t SMPR2;
  __IO uint32_t JOFR1;
  __IO uint32_t JOFR2;
  __IO uint32_t JOFR3;
  __IO uint32_t JOFR4;
  __IO uint32_t HTR;
  __IO uint32_t LTR;
  /* The sequence fills from the far end: SQR3 holds the first conversions, SQR1 the last ones and
     the length. */
  __IO uint32_t SQR1;
  __IO uint32_t SQR2;
  __IO uint32_t SQR3;
  __IO uint32_t JSQR;
  __IO uint32_t JDR1;
  __IO uint32_t JDR2;
  __IO uint32_t JDR3;
  __IO uint32_t JDR4;
  __IO uint32_t DR;
} ADC_TypeDef;

/* Shared by the channels of one controller, with four flag bits each; channel 2 uses bits 4 to 7.
   IFCR clears the flags whose bits are written as 1. */
typedef struct {
  __IO uint32_t ISR;
  __IO uint32_t IFCR;
} DMA_TypeDef;

/* The struct is 16 bytes, but channels lie 20 bytes apart, so the next channel cannot be reached
   by incrementing the pointer. */
typedef struct {
  __IO uint32_t CCR;
  /* Counts down as items move, and can be written only while the channel is disabled. */
  __IO uint32_t CNDTR;
  __IO uint32_t CPAR;
  __IO uint32_t CMAR;
} DMA_Channel_TypeDef;

/* The DHR registers are different views for the same output: the number gives the data width, L or
   R the alignment, and the final 1, 2 or D the channel or both. */
typedef struct {
  __IO uint32_t CR;
  __IO uint32_t SWTRIGR;
  __IO uint32_t DHR12R1;
  __IO uint32_t DHR12L1;
  __IO uint32_t DHR8R1;
  __IO uint32_t DHR12R2;
  __IO uint32_t DHR12L2;
  __IO uint32_t DHR8R2;
  __IO uint32_t DHR12RD;
  __IO uint32_t DHR12LD;
  __IO uint32_t DHR8RD;
  __IO uint32_t DOR1;
  __IO uint32_t DOR2;
} DAC_TypeDef;

typedef struct {
  __IO uint32_t CR1;
  __IO uint32_t CR2;
  __IO uint32_t SR;
  __IO uint32_t DR;
  __IO uint32_t CRCPR;
  __IO uint32_t RXCRCR;
  __IO uint32_t TXCRCR;
  __IO uint32_t I2SCFGR;
  __IO uint32_t I2SPR;
} SPI_TypeDef;

/* Also used for UART4 and UART5. */
typedef struct {
  __IO uint32_t SR;
  /* Reading gives the received byte and writing sends one: two separate registers behind one
     address. */
  __IO uint32_t DR;
  __IO uint32_t BRR;
  __IO uint32_t CR1;
  __IO uint32_t CR2;
  __IO uint32_t CR3;
  __IO uint32_t GTPR;
} USART_TypeDef;

typedef struct {
  __IO uint32_t CR1;
  __IO uint32_t CR2;
  __IO uint32_t OAR1;
  __IO uint32_t OAR2;
  __IO uint32_t DR;
  __IO uint32_t SR1;
  __IO uint32_t SR2;
  __IO uint32_t CCR;
  __IO uint32_t TRISE;
} I2C_TypeDef;

typedef struct {
  /* Takes key values: PR and RLR stay write-protected until the unlocking key is written, and a
     started watchdog runs until reset. */
  __IO uint32_t KR;
  __IO uint32_t PR;
  __IO uint32_t RLR;
  __IO uint32_t SR;
} IWDG_TypeDef;

typedef struct {
  __IO uint32_t ACR;
  /* Takes FLASH_KEY1 and then FLASH_KEY2 to open CR. */
  __IO uint32_t KEYR;
  __IO uint32_t OPTKEYR;
  __IO uint32_t SR;
  __IO uint32_t CR;
  /* Address within the page to erase; set it before FLASH_CR_STRT. */
  __IO uint32_t AR;
  __IO uint32_t RESERVED;
  __IO uint32_t OBR;
  __IO uint32_t WRPR;
} FLASH_TypeDef;

typedef struct {
  __IO uint32_t CR;
  __IO uint32_t CSR;
} PWR_TypeDef;

/* Memory map. On the host, flash and the peripheral space are arrays of the host back-end,
   so register and flash accesses through these bases work unchanged there. */
#define FW_FLASH_SIZE 0x80000u
/* Must reach beyond the highest block used, the flash registers at 0x22000. */
#define FW_PERIPH_SPACE_SIZE 0x24000u
#ifdef FW_PLATFORM_HOST
extern uint8_t fw_host_flash_space[FW_FLASH_SIZE];
extern uint8_t fw_host_periph_space[FW_PERIPH_SPACE_SIZE];
#define FLASH_BASE ((uintptr_t)fw_host_flash_space)
#define PERIPH_BASE ((uintptr_t)fw_host_periph_space)
#else
#define FLASH_BASE ((uintptr_t)0x08000000UL)
#define PERIPH_BASE ((uintptr_t)0x40000000UL)
#endif
#define SRAM_BASE ((uintptr_t)0x20000000UL)
/* The address as the chip sees it, also in a host build, where FLASH_BASE is wherever the array
   lies. Device address 0x08001000 is then found at FLASH_BASE + 0x1000. */
#define FW_FLASH_DEVICE_BASE 0x08000000UL

/* The three buses sit 0x10000 apart; a peripheral's bus also decides which RCC enable register
   holds its clock bit. */
#define APB1PERIPH_BASE PERIPH_BASE
#define APB2PERIPH_BASE (PERIPH_BASE + 0x10000)
#define AHBPERIPH_BASE (PERIPH_BASE + 0x20000)

#define TIM2_BASE (APB1PERIPH_BASE + 0x0000)
#define TIM3_BASE (APB1PERIPH_BASE + 0x0400)
#define TIM4_BASE (APB1PERIPH_BASE + 0x0800)
#define TIM5_BASE (APB1PERIPH_BASE + 0x0C00)
#define TIM6_BASE (APB1PERIPH_BASE + 0x1000)
#define TIM7_BASE (APB1PERIPH_BASE + 0x1400)
#define IWDG_BASE (APB1PERIPH_BASE + 0x3000)
#define SPI2_BASE (APB1PERIPH_BASE + 0x3800)
#define SPI3_BASE (APB1PERIPH_BASE + 0x3C00)
#define USART2_BASE (APB1PERIPH_BASE + 0x4400)
#define USART3_BASE (APB1PERIPH_BASE + 0x4800)
#define UART4_BASE (APB1PERIPH_BASE + 0x4C00)
#define UART5_BASE (APB1PERIPH_BASE + 0x5000)
#define I2C1_BASE (APB1PERIPH_BASE + 0x5400)
#define I2C2_BASE (APB1PERIPH_BASE + 0x5800)
#define PWR_BASE (APB1PERIPH_BASE + 0x7000)
#define DAC_BASE (APB1PERIPH_BASE + 0x7400)

#define AFIO_BASE (APB2PERIPH_BASE + 0x0000)
#define EXTI_BASE (APB2PERIPH_BASE + 0x0400)
#define GPIOA_BASE (APB2PERIPH_BASE + 0x0800)
#define GPIOB_BASE (APB2PERIPH_BASE + 0x0C00)
#define GPIOC_BASE (APB2PERIPH_BASE + 0x1000)
#define GPIOD_BASE (APB2PERIPH_BASE + 0x1400)
#define GPIOE_BASE (APB2PERIPH_BASE + 0x1800)
#define GPIOF_BASE (APB2PERIPH_BASE + 0x1C00)
#define GPIOG_BASE (APB2PERIPH_BASE + 0x2000)
#define ADC1_BASE (APB2PERIPH_BASE + 0x2400)
#define ADC2_BASE (APB2PERIPH_BASE + 0x2800)
#define TIM1_BASE (APB2PERIPH_BASE + 0x2C00)
#define SPI1_BASE (APB2PERIPH_BASE + 0x3000)
#define TIM8_BASE (APB2PERIPH_BASE + 0x3400)
#define USART1_BASE (APB2PERIPH_BASE + 0x3800)
#define ADC3_BASE (APB2PERIPH_BASE + 0x3C00)

#define DMA1_BASE (AHBPERIPH_BASE + 0x0000)
/* Channels follow the 8 bytes of ISR and IFCR in steps of 0x14: 0x08, 0x1C, 0x30 and so on. */
#define DMA1_Channel1_BASE (AHBPERIPH_BASE + 0x0008)
#define DMA1_Channel2_BASE (AHBPERIPH_BASE + 0x001C)
#define DMA1_Channel3_BASE (AHBPERIPH_BASE + 0x0030)
#define DMA1_Channel4_BASE (AHBPERIPH_BASE + 0x0044)
#define DMA1_Channel5_BASE (AHBPERIPH_BASE + 0x0058)
#define DMA1_Channel6_BASE (AHBPERIPH_BASE + 0x006C)
#define DMA1_Channel7_BASE (AHBPERIPH_BASE + 0x0080)
#define DMA2_BASE (AHBPERIPH_BASE + 0x0400)
#define DMA2_Channel1_BASE (AHBPERIPH_BASE + 0x0408)
#define DMA2_Channel2_BASE (AHBPERIPH_BASE + 0x041C)
#define DMA2_Channel3_BASE (AHBPERIPH_BASE + 0x0430)
#define DMA2_Channel4_BASE (AHBPERIPH_BASE + 0x0444)
#define DMA2_Channel5_BASE (AHBPERIPH_BASE + 0x0458)
#define RCC_BASE (AHBPERIPH_BASE + 0x1000)
/* The flash controller's registers, not the flash memory at FLASH_BASE. */
#define FLASH_R_BASE (AHBPERIPH_BASE + 0x2000)

#define TIM2 ((TIM_TypeDef *)TIM2_BASE)
#define TIM3 ((TIM_TypeDef *)TIM3_BASE)
#define TIM4 ((TIM_TypeDef *)TIM4_BASE)
#define TIM5 ((TIM_TypeDef *)TIM5_BASE)
#define TIM6 ((TIM_TypeDef *)TIM6_BASE)
#define TIM7 ((TIM_TypeDef *)TIM7_BASE)
#define IWDG ((IWDG_TypeDef *)IWDG_BASE)
#define SPI2 ((SPI_TypeDef *)SPI2_BASE)
#define SPI3 ((SPI_TypeDef *)SPI3_BASE)
#define USART2 ((USART_TypeDef *)USART2_BASE)
#define USART3 ((USART_TypeDef *)USART3_BASE)
#define UART4 ((USART_TypeDef *)UART4_BASE)
#define UART5 ((USART_TypeDef *)UART5_BASE)
#define I2C1 ((I2C_TypeDef *)I2C1_BASE)
#define I2C2 ((I2C_TypeDef *)I2C2_BASE)
#define PWR ((PWR_TypeDef *)PWR_BASE)
#define DAC ((DAC_TypeDef *)DAC_BASE)
#define AFIO ((AFIO_TypeDef *)AFIO_BASE)
#define EXTI ((EXTI_TypeDef *)EXTI_BASE)
#define GPIOA ((GPIO_TypeDef *)GPIOA_BASE)
#define GPIOB ((GPIO_TypeDef *)GPIOB_BASE)
#define GPIOC ((GPIO_TypeDef *)GPIOC_BASE)
#define GPIOD ((GPIO_TypeDef *)GPIOD_BASE)
#define GPIOE ((GPIO_TypeDef *)GPIOE_BASE)
#define GPIOF ((GPIO_TypeDef *)GPIOF_BASE)
#define GPIOG ((GPIO_TypeDef *)GPIOG_BASE)
#define ADC1 ((ADC_TypeDef *)ADC1_BASE)
#define ADC2 ((ADC_TypeDef *)ADC2_BASE)
#define ADC3 ((ADC_TypeDef *)ADC3_BASE)
#define TIM1 ((TIM_TypeDef *)TIM1_BASE)
#define SPI1 ((SPI_TypeDef *)SPI1_BASE)
#define TIM8 ((TIM_TypeDef *)TIM8_BASE)
#define USART1 ((USART_TypeDef *)USART1_BASE)
#define DMA1 ((DMA_TypeDef *)DMA1_BASE)
#define DMA2 ((DMA_TypeDef *)DMA2_BASE)
#define DMA1_Channel1 ((DMA_Channel_TypeDef *)DMA1_Channel1_BASE)
#define DMA1_Channel2 ((DMA_Channel_TypeDef *)DMA1_Channel2_BASE)
#define DMA1_Channel3 ((DMA_Channel_TypeDef *)DMA1_Channel3_BASE)
#define DMA1_Channel4 ((DMA_Channel_TypeDef *)DMA1_Channel4_BASE)
#define DMA1_Channel5 ((DMA_Channel_TypeDef *)DMA1_Channel5_BASE)
#define DMA1_Channel6 ((DMA_Channel_TypeDef *)DMA1_Channel6_BASE)
#define DMA1_Channel7 ((DMA_Channel_TypeDef *)DMA1_Channel7_BASE)
#define DMA2_Channel1 ((DMA_Channel_TypeDef *)DMA2_Channel1_BASE)
#define DMA2_Channel2 ((DMA_Channel_TypeDef *)DMA2_Channel2_BASE)
#define DMA2_Channel3 ((DMA_Channel_TypeDef *)DMA2_Channel3_BASE)
#define DMA2_Channel4 ((DMA_Channel_TypeDef *)DMA2_Channel4_BASE)
#define DMA2_Channel5 ((DMA_Channel_TypeDef *)DMA2_Channel5_BASE)
#define RCC ((RCC_TypeDef *)RCC_BASE)
#define FLASH ((FLASH_TypeDef *)FLASH_R_BASE)

/* Register bits the runtime and the library use. */
#define TIM_CR1_CEN 0x0001u
#define TIM_CR1_ARPE 0x0080u
/* Set by the hardware at an update and cleared by writing 0, so a handler that leaves it set is
   entered again. */
#define TIM_SR_UIF 0x0001u
#define TIM_DIER_UIE 0x0001u
/* Forces an update, which loads a new prescaler at once instead of at the next overflow; it can
   set UIF as well. */
#define TIM_EGR_UG 0x0001u
#define TIM_SMCR_SMS 0x0007u
/* TIM1 and TIM8 drive no output pins until this is set. */
#define TIM_BDTR_MOE 0x8000u

#define USART_SR_PE 0x0001u
#define USART_SR_FE 0x0002u
#define USART_SR_NE 0x0004u
#define USART_SR_ORE 0x0008u
#define USART_SR_IDLE 0x0010u
#define USART_SR_RXNE 0x0020u
/* The last frame has left the line. TXE comes earlier and says only that DR can take another byte,
   so wait for TC before switching the transmitter off. */
#define USART_SR_TC 0x0040u
#define USART_SR_TXE 0x0080u
#define USART_CR1_RE 0x0004u
#define USART_CR1_TE 0x0008u
#define USART_CR1_IDLEIE 0x0010u
#define USART_CR1_RXNEIE 0x0020u
#define USART_CR1_TCIE 0x0040u
#define USART_CR1_TXEIE 0x0080u
#define USART_CR1_UE 0x2000u
#define USART_CR3_DMAR 0x0040u
#define USART_CR3_DMAT 0x0080u

#define DMA_CCR_EN 0x0001u
#define DMA_CCR_TCIE 0x0002u
#define DMA_CCR_HTIE 0x0004u
#define DMA_CCR_TEIE 0x0008u
#define DMA_CCR_DIR 0x0010u
#define DMA_CCR_CIRC 0x0020u
#define DMA_CCR_PINC 0x0040u
#define DMA_CCR_MINC 0x0080u
/* PSIZE, MSIZE and PL are masks of two-bit fields, not single flags: clear the field before
   setting a new value. */
#define DMA_CCR_PSIZE 0x0300u
#define DMA_CCR_MSIZE 0x0C00u
#define DMA_CCR_PL 0x3000u
#define DMA_CCR_MEM2MEM 0x4000u

/* The first write powers the converter up; writing 1 again with no other change starts a
   conversion. */
#define ADC_CR2_ADON 0x00000001u
#define ADC_CR2_CONT 0x00000002u
/* The hardware clears CAL and RSTCAL when the step is finished, so code polls them for 0. */
#define ADC_CR2_CAL 0x00000004u
#define ADC_CR2_RSTCAL 0x00000008u
#define ADC_CR2_DMA 0x00000100u
#define ADC_CR2_ALIGN 0x00000800u
#define ADC_CR2_EXTSEL 0x000E0000u
/* Needed for software starts too, with EXTSEL set to its software choice. */
#define ADC_CR2_EXTTRIG 0x00100000u
#define ADC_CR2_SWSTART 0x00400000u
#define ADC_CR2_TSVREFE 0x00800000u
#define ADC_CR1_SCAN 0x00000100u
#define ADC_SR_EOC 0x0002u

#define DAC_CR_EN1 0x00000001u
/* Inverted sense: setting it turns the output buffer off. */
#define DAC_CR_BOFF1 0x00000002u
#define DAC_CR_TEN1 0x00000004u
#define DAC_CR_TSEL1 0x00000038u
#define DAC_CR_DMAEN1 0x00001000u

#define SPI_CR1_SPE 0x0040u
#define SPI_SR_RXNE 0x0001u
#define SPI_SR_TXE 0x0002u
/* Still set while the last frame is shifted out, even when TXE already reads 1; wait for it to
   clear before disabling the port. */
#define SPI_SR_BSY 0x0080u

#define FLASH_SR_BSY 0x01u
/* The two error flags and EOP are cleared by writing 1 to them. */
#define FLASH_SR_PGERR 0x04u
#define FLASH_SR_WRPRTERR 0x10u
#define FLASH_SR_EOP 0x20u
#define FLASH_CR_PG 0x0001u
/* An erase needs PER set and AR loaded before STRT begins it. */
#define FLASH_CR_PER 0x0002u
#define FLASH_CR_STRT 0x0040u
#define FLASH_CR_LOCK 0x0080u
/* The order counts: a wrong key or sequence locks the controller until the next reset. */
#define FLASH_KEY1 0x45670123u
#define FLASH_KEY2 0xCDEF89ABu

/* Each ON bit is a request; wait for its RDY bit before using that clock as a source. */
#define RCC_CR_HSEON 0x00010000u
#define RCC_CR_HSERDY 0x00020000u
#define RCC_CR_PLLON 0x01000000u
#define RCC_CR_PLLRDY 0x02000000u

#ifdef __cplusplus
}
#endif

#include "stm32f10x_rcc.h"
#include "stm32f10x_gpio.h"
#include "stm32f10x_tim.h"
#include "stm32f10x_adc.h"
#include "stm32f10x_dma.h"
#include "stm32f10x_dac.h"
#include "stm32f10x_spi.h"
#include "stm32f10x_usart.h"
#include "stm32f10x_iwdg.h"
#include "stm32f10x_flash.h"
#include "stm32f10x_exti.h"
#include "misc.h"

#endif

/*
 * Configures port pins, reads and writes them, and routes them to peripherals and external
 * interrupt lines. A GPIO_InitTypeDef applies one mode and speed to a mask of pins through
 * GPIO_Init. Remaps and line routing live in AFIO instead of the port, so that block's clock must
 * be running before GPIO_PinRemapConfig or GPIO_EXTILineConfig is used.
 */
#ifndef STM32F10X_GPIO_H
#define STM32F10X_GPIO_H

#include "stm32f10x.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Masks, one bit per pin, so pins of a port can be ORed. The GPIO_PinSource values are plain
   indexes and cannot stand in for them. */
#define GPIO_Pin_0 0x0001u
#define GPIO_Pin_1 0x0002u
#define GPIO_Pin_2 0x0004u
#define GPIO_Pin_3 0x0008u
#define GPIO_Pin_4 0x0010u
#define GPIO_Pin_5 0x0020u
#define GPIO_Pin_6 0x0040u
#define GPIO_Pin_7 0x0080u
#define GPIO_Pin_8 0x0100u
#define GPIO_Pin_9 0x0200u
#define GPIO_Pin_10 0x0400u
#define GPIO_Pin_11 0x0800u
#define GPIO_Pin_12 0x1000u
#define GPIO_Pin_13 0x2000u
#define GPIO_Pin_14 0x4000u
#define GPIO_Pin_15 0x8000u
#define GPIO_Pin_All 0xFFFFu

/* Output speed: the MODE field of an output pin. */
typedef enum { GPIO_Speed_10MHz = 1, GPIO_Speed_2MHz = 2, GPIO_Speed_50MHz = 3 } GPIOSpeed_TypeDef;

/* Pin mode: bits 0-1 the CNF field, bit 4 output, bits 5/6 pull-down/pull-up. */
typedef enum {
  GPIO_Mode_AIN = 0x00,
  GPIO_Mode_IN_FLOATING = 0x01,
  GPIO_Mode_IPD = 0x22,
  /* Pull-up and pull-down share CNF = 2; the hardware tells them apart by the pin's output data
     bit, hence the separate marks 0x40 and 0x20. */
  GPIO_Mode_IPU = 0x42,
  GPIO_Mode_Out_PP = 0x10,
  GPIO_Mode_Out_OD = 0x11,
  /* Output mark 0x10 plus CNF 2. With 50 MHz, MODE 3, the pin's configuration nibble is (2 << 2) |
     3 = 0xB. */
  GPIO_Mode_AF_PP = 0x12,
  GPIO_Mode_AF_OD = 0x13
} GPIOMode_TypeDef;

typedef enum { Bit_RESET = 0, Bit_SET } BitAction;

typedef struct {
  uint16_t GPIO_Pin;
  /* Matters for output modes; an input pin has a MODE field of zero. */
  GPIOSpeed_TypeDef GPIO_Speed;
  GPIOMode_TypeDef GPIO_Mode;
} GPIO_InitTypeDef;

/* Remaps: bits 0-7 field position in AFIO_MAPR, bits 8-11 field width, bits 16-23 field value. */
#define FW_REMAP(pos, width, value) (((uint32_t)(value) << 16) | ((uint32_t)(width) << 8) | (uint32_t)(pos))
#define GPIO_Remap_SPI1 FW_REMAP(0, 1, 1)
#define GPIO_Remap_I2C1 FW_REMAP(1, 1, 1)
#define GPIO_Remap_USART1 FW_REMAP(2, 1, 1)
#define GPIO_Remap_USART2 FW_REMAP(3, 1, 1)
#define GPIO_PartialRemap_USART3 FW_REMAP(4, 2, 1)
/* Packs to 0x00030204: value 3 in a field 2 bits wide at bit 4, or 0x30 in AFIO_MAPR. The width
   tells how many old bits the new value replaces. */
#define GPIO_FullRemap_USART3 FW_REMAP(4, 2, 3)
#define GPIO_PartialRemap_TIM1 FW_REMAP(6, 2, 1)
#define GPIO_FullRemap_TIM1 FW_REMAP(6, 2, 3)
#define GPIO_PartialRemap1_TIM2 FW_REMAP(8, 2, 1)
#define GPIO_PartialRemap2_TIM2 FW_REMAP(8, 2, 2)
#define GPIO_FullRemap_TIM2 FW_REMAP(8, 2, 3)
#define GPIO_PartialRemap_TIM3 FW_REMAP(10, 2, 2)
#define GPIO_FullRemap_TIM3 FW_REMAP(10, 2, 3)
#define GPIO_Remap_TIM4 FW_REMAP(12, 1, 1)
#define GPIO_Remap_SWJ_NoJTRST FW_REMAP(24, 3, 1)
#define GPIO_Remap_SWJ_JTAGDisable FW_REMAP(24, 3, 2)
/* Releases both the JTAG and the SWD pins, so an attached debugger loses its connection. */
#define GPIO_Remap_SWJ_Disable FW_REMAP(24, 3, 4)

#define GPIO_PortSourceGPIOA 0u
#define GPIO_PortSourceGPIOB 1u
#define GPIO_PortSourceGPIOC 2u
#define GPIO_PortSourceGPIOD 3u
#define GPIO_PortSourceGPIOE 4u
#define GPIO_PinSource0 0u
#define GPIO_PinSource1 1u
#define GPIO_PinSource2 2u
#define GPIO_PinSource3 3u
#define GPIO_PinSource4 4u
#define GPIO_PinSource5 5u
#define GPIO_PinSource6 6u
#define GPIO_PinSource7 7u
#define GPIO_PinSource8 8u
#define GPIO_PinSource9 9u
#define GPIO_PinSource10 10u
#define GPIO_PinSource11 11u
#define GPIO_PinSource12 12u
#define GPIO_PinSource13 13u
#define GPIO_PinSource14 14u
#define GPIO_PinSource15 15u

void GPIO_DeInit(GPIO_TypeDef *GPIOx);
void GPIO_Init(GPIO_TypeDef *GPIOx, GPIO_InitTypeDef *init);
void GPIO_StructInit(GPIO_InitTypeDef *init);
uint8_t GPIO_ReadInputDataBit(GPIO_TypeDef *GPIOx, uint16_t pin);
uint16_t GPIO_ReadInputData(GPIO_TypeDef *GPIOx);
uint8_t GPIO_ReadOutputDataBit(GPIO_TypeDef *GPIOx, uint16_t pin);
uint16_t GPIO_ReadOutputData(GPIO_TypeDef *GPIOx);
void GPIO_SetBits(GPIO_TypeDef *GPIOx, uint16_t pins);
void GPIO_ResetBits(GPIO_TypeDef *GPIOx, uint16_t pins);
void GPIO_WriteBit(GPIO_TypeDef *GPIOx, uint16_t pin, BitAction value);
void GPIO_Write(GPIO_TypeDef *GPIOx, uint16_t value);
void GPIO_PinRemapConfig(uint32_t remap, FunctionalState state);
void GPIO_EXTILineConfig(uint8_t portSource, uint8_t pinSource);

#ifdef __cplusplus
}
#endif

#endif

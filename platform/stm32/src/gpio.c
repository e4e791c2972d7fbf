/*
 * Configures port pins, reads and drives them, and routes them to peripherals or external
 * interrupt lines. Each pin has a four-bit field in one of two configuration registers. After a
 * change the host back-end is told to bring its pins into step, and before an input read it may
 * update them.
 */
#include "spl_hooks.h"

void GPIO_DeInit(GPIO_TypeDef *GPIOx)
{
  /* A field value of 4 is a floating input, so all sixteen pins stop driving. */
  GPIOx->CRL = 0x44444444u;
  GPIOx->CRH = 0x44444444u;
  GPIOx->ODR = 0;
  HOOK_GPIO(GPIOx);
}

void GPIO_Init(GPIO_TypeDef *GPIOx, GPIO_InitTypeDef *init)
{
  uint32_t mode = (uint32_t)init->GPIO_Mode;
  /* The low two mode bits form the upper half of the field. Mode bit 0x10 marks an output, and
     only then does the speed fill the lower half, since zero there means input. */
  uint32_t bits = (mode & 3u) << 2;
  if (mode & 0x10u)
    bits |= (uint32_t)init->GPIO_Speed & 3u;
  for (uint32_t pin = 0; pin < 16; pin++) {
    if ((init->GPIO_Pin & (1u << pin)) == 0)
      continue;
    /* Pins 0 to 7 use the low register and 8 to 15 the high one. Pin 10 lands in CRH at shift 8. */
    volatile uint32_t *cr = pin < 8 ? &GPIOx->CRL : &GPIOx->CRH;
    uint32_t shift = (pin & 7u) * 4u;
    *cr = (*cr & ~(0xFu << shift)) | (bits << shift);
    /* The pull direction of an input is its output latch bit. */
    if (mode == GPIO_Mode_IPU)
      GPIOx->BSRR = 1u << pin;
    else if (mode == GPIO_Mode_IPD)
      GPIOx->BRR = 1u << pin;
    HOOK_GPIO(GPIOx);
  }
}

void GPIO_StructInit(GPIO_InitTypeDef *init)
{
  init->GPIO_Pin = GPIO_Pin_All;
  init->GPIO_Speed = GPIO_Speed_2MHz;
  init->GPIO_Mode = GPIO_Mode_IN_FLOATING;
}

uint8_t GPIO_ReadInputDataBit(GPIO_TypeDef *GPIOx, uint16_t pin)
{
  HOOK_GPIO_READ(GPIOx, pin);
  HOOK_GPIO(GPIOx);
  return (GPIOx->IDR & pin) != 0 ? (uint8_t)Bit_SET : (uint8_t)Bit_RESET;
}

uint16_t GPIO_ReadInputData(GPIO_TypeDef *GPIOx)
{
  HOOK_GPIO_READ(GPIOx, 0xFFFFu);
  HOOK_GPIO(GPIOx);
  return (uint16_t)GPIOx->IDR;
}

uint8_t GPIO_ReadOutputDataBit(GPIO_TypeDef *GPIOx, uint16_t pin)
{
  HOOK_GPIO(GPIOx);
  return (GPIOx->ODR & pin) != 0 ? (uint8_t)Bit_SET : (uint8_t)Bit_RESET;
}

uint16_t GPIO_ReadOutputData(GPIO_TypeDef *GPIOx)
{
  HOOK_GPIO(GPIOx);
  return (uint16_t)GPIOx->ODR;
}

void GPIO_SetBits(GPIO_TypeDef *GPIOx, uint16_t pins)
{
  /* Bits written as zero have no effect, so other pins are untouched without a read-modify-write. */
  GPIOx->BSRR = pins;
  HOOK_GPIO(GPIOx);
}

void GPIO_ResetBits(GPIO_TypeDef *GPIOx, uint16_t pins)
{
  GPIOx->BRR = pins;
  HOOK_GPIO(GPIOx);
}

void GPIO_WriteBit(GPIO_TypeDef *GPIOx, uint16_t pin, BitAction value)
{
  if (value != Bit_RESET)
    GPIOx->BSRR = pin;
  else
    GPIOx->BRR = pin;
  HOOK_GPIO(GPIOx);
}

void GPIO_Write(GPIO_TypeDef *GPIOx, uint16_t value)
{
  GPIOx->ODR = value;
  HOOK_GPIO(GPIOx);
}

void GPIO_PinRemapConfig(uint32_t remap, FunctionalState state)
{
  /* The remap value packs a field position, width and value. For example 0x00020204 means position
     4, width 2, value 2: mask 0x30, and 0x20 is written. Disabling leaves the field at zero. */
  uint32_t pos = remap & 0xFFu;
  uint32_t width = (remap >> 8) & 0xFu;
  uint32_t value = (remap >> 16) & 0xFFu;
  uint32_t mask = ((1u << width) - 1u) << pos;
  uint32_t mapr = AFIO->MAPR & ~mask;
  if (state != DISABLE)
    mapr |= (value << pos) & mask;
  AFIO->MAPR = mapr;
}

void GPIO_EXTILineConfig(uint8_t portSource, uint8_t pinSource)
{
  /* Four lines share each register, so pin 6 uses EXTICR[1] at shift 8. */
  uint32_t shift = 4u * (pinSource & 3u);
  volatile uint32_t *reg = &AFIO->EXTICR[pinSource >> 2];
  *reg = (*reg & ~(0xFu << shift)) | ((uint32_t)portSource << shift);
}

/*
 * Configures an SPI port and exchanges data with it. SPI_Init takes the frame, clock and role from
 * an SPI_InitTypeDef, and SPI_Cmd turns the port on. Each word sent also clocks one in, so
 * full-duplex callers pair SPI_I2S_SendData with SPI_I2S_ReceiveData, guided by the flags.
 */
#ifndef STM32F10X_SPI_H
#define STM32F10X_SPI_H

#include "stm32f10x.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct {
  uint16_t SPI_Direction;
  uint16_t SPI_Mode;
  uint16_t SPI_DataSize;
  uint16_t SPI_CPOL;
  uint16_t SPI_CPHA;
  uint16_t SPI_NSS;
  uint16_t SPI_BaudRatePrescaler;
  uint16_t SPI_FirstBit;
  uint16_t SPI_CRCPolynomial;
} SPI_InitTypeDef;

/* CR1 bits as placed by SPI_Init. */
#define SPI_Direction_2Lines_FullDuplex 0x0000u
#define SPI_Direction_2Lines_RxOnly 0x0400u
#define SPI_Direction_1Line_Rx 0x8000u
#define SPI_Direction_1Line_Tx 0xC000u
/* MSTR, 0x004, plus SSI, 0x100. With software NSS, SSI keeps the internal select high; if it were
   low, the hardware would drop out of master mode. */
#define SPI_Mode_Master 0x0104u
#define SPI_Mode_Slave 0x0000u
#define SPI_DataSize_16b 0x0800u
#define SPI_DataSize_8b 0x0000u
#define SPI_CPOL_Low 0x0000u
#define SPI_CPOL_High 0x0002u
#define SPI_CPHA_1Edge 0x0000u
#define SPI_CPHA_2Edge 0x0001u
#define SPI_NSS_Soft 0x0200u
#define SPI_NSS_Hard 0x0000u
#define SPI_BaudRatePrescaler_2 0x0000u
#define SPI_BaudRatePrescaler_4 0x0008u
#define SPI_BaudRatePrescaler_8 0x0010u
/* Field value 3 at bit 3; value n divides by 2 << n, here 16. */
#define SPI_BaudRatePrescaler_16 0x0018u
#define SPI_BaudRatePrescaler_32 0x0020u
#define SPI_BaudRatePrescaler_64 0x0028u
#define SPI_BaudRatePrescaler_128 0x0030u
#define SPI_BaudRatePrescaler_256 0x0038u
#define SPI_FirstBit_MSB 0x0000u
#define SPI_FirstBit_LSB 0x0080u

#define SPI_I2S_FLAG_RXNE 0x0001u
#define SPI_I2S_FLAG_TXE 0x0002u
#define SPI_I2S_FLAG_OVR 0x0040u
/* TXE shows room for another word while the last may still be shifting; wait for BSY to clear
   before releasing chip select. */
#define SPI_I2S_FLAG_BSY 0x0080u

void SPI_I2S_DeInit(SPI_TypeDef *SPIx);
void SPI_Init(SPI_TypeDef *SPIx, SPI_InitTypeDef *init);
void SPI_StructInit(SPI_InitTypeDef *init);
void SPI_Cmd(SPI_TypeDef *SPIx, FunctionalState state);
void SPI_I2S_SendData(SPI_TypeDef *SPIx, uint16_t data);
uint16_t SPI_I2S_ReceiveData(SPI_TypeDef *SPIx);
FlagStatus SPI_I2S_GetFlagStatus(SPI_TypeDef *SPIx, uint16_t flag);

#ifdef __cplusplus
}
#endif

#endif

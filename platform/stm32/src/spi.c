/*
 * Configures an SPI port and moves data through it. On the chip a write to the data register
 * starts a transfer and the caller polls the flags; the host build completes the exchange inside
 * the send call.
 */
#include "spl_hooks.h"

void SPI_I2S_DeInit(SPI_TypeDef *SPIx)
{
  SPIx->CR1 = SPIx->CR2 = 0;
  SPIx->SR = SPI_SR_TXE;
}

void SPI_Init(SPI_TypeDef *SPIx, SPI_InitTypeDef *init)
{
  /* Only the enable bit survives; every other CR1 setting is replaced by the new ones. */
  uint32_t cr1 = SPIx->CR1 & SPI_CR1_SPE;
  cr1 |= (uint32_t)init->SPI_Direction | init->SPI_Mode | init->SPI_DataSize | init->SPI_CPOL | init->SPI_CPHA |
         init->SPI_NSS | init->SPI_BaudRatePrescaler | init->SPI_FirstBit;
  SPIx->CR1 = cr1;
  SPIx->CRCPR = init->SPI_CRCPolynomial;
}

void SPI_StructInit(SPI_InitTypeDef *init)
{
  init->SPI_Direction = SPI_Direction_2Lines_FullDuplex;
  init->SPI_Mode = SPI_Mode_Slave;
  init->SPI_DataSize = SPI_DataSize_8b;
  init->SPI_CPOL = SPI_CPOL_Low;
  init->SPI_CPHA = SPI_CPHA_1Edge;
  init->SPI_NSS = SPI_NSS_Hard;
  init->SPI_BaudRatePrescaler = SPI_BaudRatePrescaler_2;
  init->SPI_FirstBit = SPI_FirstBit_MSB;
  init->SPI_CRCPolynomial = 7;
}

void SPI_Cmd(SPI_TypeDef *SPIx, FunctionalState state)
{
  if (state != DISABLE)
    SPIx->CR1 |= SPI_CR1_SPE;
  else
    SPIx->CR1 &= ~SPI_CR1_SPE;
}

void SPI_I2S_SendData(SPI_TypeDef *SPIx, uint16_t data)
{
#ifdef FW_PLATFORM_HOST
  /* The reply goes straight into the data register and both flags are raised, so a following wait
     for receive ends at once. */
  SPIx->DR = fw_host_spi_exchange(SPIx, (uint8_t)data);
  SPIx->SR |= SPI_SR_RXNE | SPI_SR_TXE;
#else
  SPIx->DR = data;
#endif
}

uint16_t SPI_I2S_ReceiveData(SPI_TypeDef *SPIx)
{
  uint16_t v = (uint16_t)SPIx->DR;
#ifdef FW_PLATFORM_HOST
  /* On the chip, reading the data register clears this flag; plain memory needs it done by hand. */
  SPIx->SR &= ~SPI_SR_RXNE;
#endif
  return v;
}

FlagStatus SPI_I2S_GetFlagStatus(SPI_TypeDef *SPIx, uint16_t flag)
{
  FlagStatus s = (SPIx->SR & flag) != 0 ? SET : RESET;
  /* BSY is set while work is under way, the opposite sense of the ready flags, so it is not
     reported to the poll hook. */
  if (flag != SPI_I2S_FLAG_BSY)
    HOOK_POLL(s);
  return s;
}

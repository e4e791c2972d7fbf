/*
 * Configures a serial port, moves characters and handles its flags. USART_Init sets the frame and
 * baud rate but leaves the port's enable bit alone, so USART_Cmd has to follow. Interrupt
 * arguments pack two masks: the CR1 enable bit in the low half and the matching status bit in the
 * high half.
 */
#include "spl_hooks.h"

void USART_DeInit(USART_TypeDef *USARTx)
{
  USARTx->CR1 = USARTx->CR2 = USARTx->CR3 = 0;
  USARTx->BRR = 0;
  /* An idle transmitter is empty and complete, so a first wait to send does not block. */
  USARTx->SR = USART_SR_TXE | USART_SR_TC;
}

void USART_Init(USART_TypeDef *USARTx, USART_InitTypeDef *init)
{
  USARTx->CR2 = (USARTx->CR2 & ~0x3000u) | init->USART_StopBits;
  /* Clears word length, parity and direction bits only; the enable and interrupt bits carry over. */
  uint32_t cr1 = USARTx->CR1 & ~(0x1000u | 0x0600u | USART_CR1_TE | USART_CR1_RE);
  cr1 |= (uint32_t)init->USART_WordLength | init->USART_Parity | init->USART_Mode;
  USARTx->CR1 = cr1;
  USARTx->CR3 = (USARTx->CR3 & ~0x0300u) | init->USART_HardwareFlowControl;
  RCC_ClocksTypeDef clocks;
  RCC_GetClocksFreq(&clocks);
  /* USART1 is clocked from APB2 and the others from APB1, so the bus clocks must be final before
     this runs. */
  uint32_t pclk = USARTx == USART1 ? clocks.PCLK2_Frequency : clocks.PCLK1_Frequency;
  /* A zero rate leaves the divisor unchanged and avoids dividing by zero. Adding half the rate
     rounds to nearest: 36 MHz at 115200 is 312.5 and becomes 313. */
  if (init->USART_BaudRate > 0)
    USARTx->BRR = (pclk + init->USART_BaudRate / 2u) / init->USART_BaudRate;
}

void USART_StructInit(USART_InitTypeDef *init)
{
  init->USART_BaudRate = 9600;
  init->USART_WordLength = USART_WordLength_8b;
  init->USART_StopBits = USART_StopBits_1;
  init->USART_Parity = USART_Parity_No;
  init->USART_Mode = USART_Mode_Rx | USART_Mode_Tx;
  init->USART_HardwareFlowControl = USART_HardwareFlowControl_None;
}

void USART_Cmd(USART_TypeDef *USARTx, FunctionalState state)
{
  if (state != DISABLE)
    USARTx->CR1 |= USART_CR1_UE;
  else
    USARTx->CR1 &= ~USART_CR1_UE;
}

void USART_ITConfig(USART_TypeDef *USARTx, uint32_t it, FunctionalState state)
{
  /* Drops the status half so that it cannot reach CR1. */
  uint32_t bit = it & 0xFFFFu;
  if (state != DISABLE)
    USARTx->CR1 |= bit;
  else
    USARTx->CR1 &= ~bit;
}

void USART_DMACmd(USART_TypeDef *USARTx, uint16_t req, FunctionalState state)
{
  if (state != DISABLE)
    USARTx->CR3 |= req;
  else
    USARTx->CR3 &= ~(uint32_t)req;
}

void USART_SendData(USART_TypeDef *USARTx, uint16_t data)
{
  /* Nine bits are kept to allow for 9-bit words. */
  USARTx->DR = data & 0x1FFu;
#ifdef FW_PLATFORM_HOST
  fw_host_usart_transmitted(USARTx, (uint8_t)data);
#endif
}

uint16_t USART_ReceiveData(USART_TypeDef *USARTx)
{
#ifdef FW_PLATFORM_HOST
  uint8_t b;
  /* With no byte waiting, the data register keeps its last value and that is returned again, so
     check the receive flag first. */
  if (fw_host_usart_receive(USARTx, &b))
    USARTx->DR = b;
#endif
  return (uint16_t)(USARTx->DR & 0x1FFu);
}

FlagStatus USART_GetFlagStatus(USART_TypeDef *USARTx, uint16_t flag)
{
  FlagStatus s = (USARTx->SR & flag) != 0 ? SET : RESET;
  HOOK_POLL(s);
  return s;
}

void USART_ClearFlag(USART_TypeDef *USARTx, uint16_t flag)
{
  CLEAR_RC_W0(USARTx->SR, flag);
}

ITStatus USART_GetITStatus(USART_TypeDef *USARTx, uint32_t it)
{
  uint32_t enable = it & 0xFFFFu;
  uint32_t status = it >> 16;
  /* Both the enable bit and the status bit must be set, which lets a handler ignore sources it has
     not enabled. */
  return ((USARTx->CR1 & enable) != 0 && (USARTx->SR & status) != 0) ? SET : RESET;
}

void USART_ClearITPendingBit(USART_TypeDef *USARTx, uint32_t it)
{
  CLEAR_RC_W0(USARTx->SR, it >> 16);
}

/*
 * Sets up serial ports and moves characters by polling, interrupt or DMA. USART_Init takes the
 * rate and frame from a USART_InitTypeDef, and USART_Cmd enables the port. Status can be read as
 * plain flags or through the interrupt masks, which carry an enable bit as well as a status bit.
 */
#ifndef STM32F10X_USART_H
#define STM32F10X_USART_H

#include "stm32f10x.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct {
  uint32_t USART_BaudRate;
  /* Includes the parity bit, so eight data bits with parity need the 9-bit setting. */
  uint16_t USART_WordLength;
  uint16_t USART_StopBits;
  uint16_t USART_Parity;
  uint16_t USART_Mode;
  uint16_t USART_HardwareFlowControl;
} USART_InitTypeDef;

#define USART_WordLength_8b 0x0000u
#define USART_WordLength_9b 0x1000u
#define USART_StopBits_1 0x0000u
#define USART_StopBits_0_5 0x1000u
#define USART_StopBits_2 0x2000u
#define USART_StopBits_1_5 0x3000u
#define USART_Parity_No 0x0000u
#define USART_Parity_Even 0x0400u
#define USART_Parity_Odd 0x0600u
/* ORed with the transmit bit for both directions, 0x000C. */
#define USART_Mode_Rx 0x0004u
#define USART_Mode_Tx 0x0008u
#define USART_HardwareFlowControl_None 0x0000u
#define USART_HardwareFlowControl_RTS 0x0100u
#define USART_HardwareFlowControl_CTS 0x0200u
#define USART_HardwareFlowControl_RTS_CTS 0x0300u

/* Interrupts: the enable bit in CR1 and, in the high half, the matching SR bit. */
#define USART_IT_IDLE 0x00100010u
#define USART_IT_RXNE 0x00200020u
#define USART_IT_TC 0x00400040u
#define USART_IT_TXE 0x00800080u
/* The halves differ here: enable bit 0x0100 in CR1, status bit 0x0001 in SR. */
#define USART_IT_PE 0x00010100u
/* Overrun has no enable bit of its own in CR1 and shares 0x0020 with RXNE, so switching either one
   changes both. */
#define USART_IT_ORE 0x00080020u

#define USART_FLAG_PE 0x0001u
#define USART_FLAG_FE 0x0002u
#define USART_FLAG_NE 0x0004u
#define USART_FLAG_ORE 0x0008u
#define USART_FLAG_IDLE 0x0010u
#define USART_FLAG_RXNE 0x0020u
/* Set once the last frame has left the pin, whereas TXE only says the data register is free. Wait
   for TC before turning a line driver around. */
#define USART_FLAG_TC 0x0040u
#define USART_FLAG_TXE 0x0080u

#define USART_DMAReq_Rx 0x0040u
#define USART_DMAReq_Tx 0x0080u

void USART_DeInit(USART_TypeDef *USARTx);
void USART_Init(USART_TypeDef *USARTx, USART_InitTypeDef *init);
void USART_StructInit(USART_InitTypeDef *init);
void USART_Cmd(USART_TypeDef *USARTx, FunctionalState state);
void USART_ITConfig(USART_TypeDef *USARTx, uint32_t it, FunctionalState state);
void USART_DMACmd(USART_TypeDef *USARTx, uint16_t req, FunctionalState state);
void USART_SendData(USART_TypeDef *USARTx, uint16_t data);
uint16_t USART_ReceiveData(USART_TypeDef *USARTx);
FlagStatus USART_GetFlagStatus(USART_TypeDef *USARTx, uint16_t flag);
void USART_ClearFlag(USART_TypeDef *USARTx, uint16_t flag);
ITStatus USART_GetITStatus(USART_TypeDef *USARTx, uint32_t it);
void USART_ClearITPendingBit(USART_TypeDef *USARTx, uint32_t it);

#ifdef __cplusplus
}
#endif

#endif

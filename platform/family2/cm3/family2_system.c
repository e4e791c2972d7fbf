#include "family2.h"

#include "stm32f10x.h"

/* Stand-in for the family's system code around the online handler: USART1 at the studio's
   380400 baud, a receive interrupt that hands each byte over, and a loop that lets the
   handler run waiting frames after the user's program. The handler's symbols are the
   object's exported names. */

extern uint8_t ol_data_rx;
void zo_onl_hdl(void);
uint8_t zo_onl_task_hdl(void);
void user_main(void);

void USART1_IRQHandler(void)
{
  if (USART_GetITStatus(USART1, USART_IT_RXNE) != RESET) {
    ol_data_rx = (uint8_t)USART_ReceiveData(USART1);
    zo_onl_hdl();
  }
}

static void serialInit(void)
{
  RCC_APB2PeriphClockCmd(RCC_APB2Periph_GPIOA | RCC_APB2Periph_USART1, ENABLE);
  GPIO_InitTypeDef tx = {.GPIO_Pin = GPIO_Pin_9, .GPIO_Speed = GPIO_Speed_50MHz, .GPIO_Mode = GPIO_Mode_AF_PP};
  GPIO_Init(GPIOA, &tx);
  GPIO_InitTypeDef rx = {.GPIO_Pin = GPIO_Pin_10, .GPIO_Speed = GPIO_Speed_50MHz, .GPIO_Mode = GPIO_Mode_IN_FLOATING};
  GPIO_Init(GPIOA, &rx);
  USART_InitTypeDef usart = {.USART_BaudRate = 380400, .USART_WordLength = USART_WordLength_8b,
                             .USART_StopBits = USART_StopBits_1, .USART_Parity = USART_Parity_No,
                             .USART_Mode = USART_Mode_Rx | USART_Mode_Tx,
                             .USART_HardwareFlowControl = USART_HardwareFlowControl_None};
  USART_Init(USART1, &usart);
  USART_ITConfig(USART1, USART_IT_RXNE, ENABLE);
  NVIC_EnableIRQ(USART1_IRQn);
  USART_Cmd(USART1, ENABLE);
}

int main(void)
{
  serialInit();
  user_main();
  for (;;)
    zo_onl_task_hdl();
}

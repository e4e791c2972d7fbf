/*
 * Handles two serial links: USART2 carries Bluetooth traffic and UART5 brings in the gray sensor
 * values. The interrupt handlers pass received bytes to small parsers. The Bluetooth side collects
 * raw bytes and raises btFrameDone when the line goes idle, while the gray side decodes a
 * length-prefixed frame straight into Gray. Sending on USART2 is done by polling, so the caller
 * waits until the bytes are out.
 */
#include "bsp.h"

#include <string.h>

#define BT_FRAME_MAGIC   0x71
#define GRAY_HEAD1       0xAA
#define GRAY_HEAD2       0x55
#define GRAY_HEADER_LEN  3
#define GRAY_VALUES_LEN  (2 * GRAY_NUM)

volatile uint8_t btRxBuf[BT_BUF_SIZE];
volatile uint8_t btRxCount;
volatile uint8_t btFrameDone;
static uint8_t s_btTxBuf[BT_BUF_SIZE];

volatile uint16_t Gray[GRAY_NUM];
static uint8_t s_grayBuf[GRAY_BUF_SIZE];
static uint8_t s_grayCount;
static uint8_t s_grayRemaining;

static void uart_pins(GPIO_TypeDef *txPort, uint16_t txPin, GPIOSpeed_TypeDef txSpeed,
                      GPIO_TypeDef *rxPort, uint16_t rxPin)
{
    GPIO_InitTypeDef g;
    g.GPIO_Pin = txPin;
    g.GPIO_Mode = GPIO_Mode_AF_PP;
    g.GPIO_Speed = txSpeed;
    GPIO_Init(txPort, &g);
    g.GPIO_Pin = rxPin;
    g.GPIO_Mode = GPIO_Mode_IPD;
    GPIO_Init(rxPort, &g);
}

static void uart_8n1(USART_TypeDef *u, uint32_t baud)
{
    USART_InitTypeDef c;
    c.USART_BaudRate = baud;
    c.USART_WordLength = USART_WordLength_8b;
    c.USART_StopBits = USART_StopBits_1;
    c.USART_Parity = USART_Parity_No;
    c.USART_HardwareFlowControl = USART_HardwareFlowControl_None;
    c.USART_Mode = USART_Mode_Rx | USART_Mode_Tx;
    USART_Init(u, &c);
}

static void irq_line(uint8_t irq)
{
    NVIC_InitTypeDef n;
    n.NVIC_IRQChannel = irq;
    n.NVIC_IRQChannelPreemptionPriority = 3;
    n.NVIC_IRQChannelSubPriority = 3;
    n.NVIC_IRQChannelCmd = ENABLE;
    NVIC_Init(&n);
}

/* The USART is enabled last, so that its pins, format and interrupt are in place before the first
   byte can arrive. */
void bt_interface_init(void)
{
    RCC_APB2PeriphClockCmd(RCC_APB2Periph_GPIOA | RCC_APB2Periph_AFIO, ENABLE);
    RCC_APB1PeriphClockCmd(RCC_APB1Periph_USART2, ENABLE);
    uart_pins(GPIOA, GPIO_Pin_2, GPIO_Speed_10MHz, GPIOA, GPIO_Pin_3);
    uart_8n1(USART2, 115200);
    USART_ITConfig(USART2, USART_IT_RXNE, ENABLE);
    USART_ITConfig(USART2, USART_IT_IDLE, ENABLE);
    irq_line(USART2_IRQn);
    USART_Cmd(USART2, ENABLE);
}

void usart5_init(void)
{
    RCC_APB2PeriphClockCmd(RCC_APB2Periph_GPIOC | RCC_APB2Periph_GPIOD | RCC_APB2Periph_AFIO, ENABLE);
    RCC_APB1PeriphClockCmd(RCC_APB1Periph_UART5, ENABLE);
    uart_pins(GPIOC, GPIO_Pin_12, GPIO_Speed_50MHz, GPIOD, GPIO_Pin_2);
    uart_8n1(UART5, 115200);
    USART_ITConfig(UART5, USART_IT_RXNE, ENABLE);
    USART_ITConfig(UART5, USART_IT_TXE, DISABLE);
    USART_ClearFlag(UART5, USART_FLAG_TC);
    irq_line(UART5_IRQn);
    USART_Cmd(UART5, ENABLE);
}

/* Waits for transmission complete after each byte, so the last one has left the wire on return.
   Six bytes at 115200 baud, 10 bits each, hold the caller for about 0.5 ms. */
void BT_Send(const uint8_t *bytes, uint16_t count)
{
    while (USART_GetFlagStatus(USART2, USART_FLAG_TC) == RESET)
        ;
    for (uint16_t i = 0; i < count; i++) {
        USART_SendData(USART2, bytes[i]);
        while (USART_GetFlagStatus(USART2, USART_FLAG_TC) == RESET)
            ;
    }
}

void BT_mode(int mode)
{
    /* Both words are exactly six characters, and the terminating zero is not sent. */
    memcpy(s_btTxBuf, mode == 0 ? "update" : "exitud", 6);
    BT_Send(s_btTxBuf, 6);
}

void bt_rx_byte(uint8_t byte)
{
    /* A frame can start only with the magic byte; anything before it is dropped, as are bytes
       beyond the buffer. Later bytes append until btRxCount is set back to 0. */
    if (btRxCount >= BT_BUF_SIZE || (btRxCount == 0 && byte != BT_FRAME_MAGIC))
        return;
    btRxBuf[btRxCount++] = byte;
}

/* Raised even when no byte was kept, so a reader of btFrameDone has to allow for a count of 0.
   Clearing nobuttontime makes Bluetooth traffic put off the inactivity power-off in
   SysTick_Handler. */
void bt_rx_idle(void)
{
    btFrameDone = 1;
    nobuttontime = 0;
}

void USART2_IRQHandler(void)
{
    /* The received byte is taken first, so it is stored before the frame is marked done and is not
       lost to the data read that clears the idle flag. */
    if (USART_GetITStatus(USART2, USART_IT_RXNE) != RESET)
        bt_rx_byte((uint8_t)USART_ReceiveData(USART2));
    if (USART_GetITStatus(USART2, USART_IT_IDLE) != RESET) {
        (void)USART_GetFlagStatus(USART2, USART_FLAG_IDLE);
        (void)USART_ReceiveData(USART2);
        bt_rx_idle();
    }
}

/* s_grayCount is both the write position and the parser state: 0 and 1 await the header bytes, 2
   the length, and higher values the payload. Values arrive low byte first, so 0x34 0x12 becomes
   0x1234. Gray changes only after the whole payload is in, and payload beyond the values is
   ignored. */
void gray_rx_byte(uint8_t byte)
{
    switch (s_grayCount) {
    case 0:
        if (byte == GRAY_HEAD1)
            s_grayBuf[s_grayCount++] = byte;
        return;
    case 1:
        if (byte == GRAY_HEAD2)
            s_grayBuf[s_grayCount++] = byte;
        else
            s_grayCount = 0;
        return;
    case 2:
        /* A frame longer than the buffer cannot be held: look for the next header instead. */
        if (byte > GRAY_BUF_SIZE - GRAY_HEADER_LEN) {
            s_grayCount = 0;
            return;
        }
        s_grayBuf[s_grayCount++] = byte;
        s_grayRemaining = byte;
        return;
    default:
        if (s_grayRemaining) {
            s_grayBuf[s_grayCount++] = byte;
            s_grayRemaining--;
        }
        if (!s_grayRemaining) {
            /* A frame too short for five values updates nothing. */
            if (s_grayBuf[2] >= GRAY_VALUES_LEN)
                for (int k = 0; k < GRAY_NUM; k++)
                    Gray[k] = (uint16_t)(s_grayBuf[GRAY_HEADER_LEN + 2 * k] |
                                         (s_grayBuf[GRAY_HEADER_LEN + 2 * k + 1] << 8));
            s_grayCount = 0;
        }
        return;
    }
}

void gray_rx_idle(void)
{
    s_grayCount = 0;
}

void UART5_IRQHandler(void)
{
    if (USART_GetITStatus(UART5, USART_IT_RXNE) != RESET) {
        gray_rx_byte((uint8_t)USART_ReceiveData(UART5));
    } else if (USART_GetFlagStatus(UART5, USART_FLAG_IDLE) != RESET) {
        (void)USART_ReceiveData(UART5);
        gray_rx_idle();
    }
}

/* Channels count from 1. One out of range gives 0, which cannot be told from a real reading of 0. */
uint16_t get_Gray_Line(int channel)
{
    return (channel >= 1 && channel <= GRAY_NUM) ? Gray[channel - 1] : 0;
}

/* Same range rule as get_Gray_Line but in reverse order: channel 1 reads the last element of Gray. */
uint16_t get_Gray(int channel)
{
    return (channel >= 1 && channel <= GRAY_NUM) ? Gray[GRAY_NUM - channel] : 0;
}

/*
 * Drives servos on a half-duplex bus through USART3, with DMA moving the bytes both ways. Register
 * writes and position commands are built as packets in a local buffer, sent by servo_bus_send, and
 * answered through servo_bus_rev, which takes an idle line as the end of a reply. Two GPIO pins
 * select the bus direction and have to change in step with the transfers. servo_ctrl is the entry
 * that holds the mutex across a whole command, and bus_init has to run before anything is sent.
 */
#include "bsp.h"

#include <string.h>

#define KT58_WRITE       3
#define REG_CW_LIMIT     6
#define REG_CCW_LIMIT    8
#define REG_GOAL         30
#define SERVO_REPLY_MS   20
#define SERVO_TURN_MS    10

uint8_t Uart3sendbuf[SERVO_BUF_SIZE];
uint8_t Uart3receivebuf[SERVO_BUF_SIZE];

/* One servo command (mode packets and position packet) at a time. */
static SemaphoreHandle_t s_busLock;

/* These lists decide how many data bytes a register write carries. A register in neither list is
   refused by KT58_BuildWrite. */
static const uint8_t s_wordRegisters[] = {0, 6, 8, 14, 20, 22, 30, 32, 34, 36, 38, 40};
static const uint8_t s_byteRegisters[] = {3, 4, 5, 10, 11, 12, 13, 16, 17, 18, 24, 25, 26, 27,
                                          28, 29, 42, 43, 44, 46, 47, 48};

static int in_list(const uint8_t *list, size_t n, uint8_t reg)
{
    for (size_t i = 0; i < n; i++)
        if (list[i] == reg)
            return 1;
    return 0;
}

/* Expects the id in buf[2] and the parameters from buf[5] on, and fills in the rest. The checksum
   is the inverted low byte of the sum from the id to the last parameter. Writing 512 to register
   30 of servo 1 sums 1 + 5 + 3 + 30 + 0 + 2 = 41, so the checksum is 0xD6 and the packet is 9
   bytes long. */
static uint8_t finish_packet(uint8_t *buf, uint8_t paramCount)
{
    uint8_t len = (uint8_t)(paramCount + 2);
    buf[0] = 0xFF;
    buf[1] = 0xFF;
    buf[3] = len;
    buf[4] = KT58_WRITE;
    uint8_t sum = 0;
    for (uint8_t i = 2; i < 5 + paramCount; i++)
        sum = (uint8_t)(sum + buf[i]);
    buf[5 + paramCount] = (uint8_t)~sum;
    return (uint8_t)(6 + paramCount);
}

/* Returns the packet length, or 0 for an unlisted register. A byte register takes the low byte of
   value, so 300 would be sent as 44. */
uint8_t KT58_BuildWrite(uint8_t *buf, uint8_t id, uint8_t reg, uint16_t value)
{
    buf[2] = id;
    buf[5] = reg;
    if (in_list(s_wordRegisters, sizeof s_wordRegisters, reg)) {
        buf[6] = (uint8_t)value;
        buf[7] = (uint8_t)(value >> 8);
        return finish_packet(buf, 3);
    }
    if (in_list(s_byteRegisters, sizeof s_byteRegisters, reg)) {
        buf[6] = (uint8_t)value;
        return finish_packet(buf, 2);
    }
    return 0;
}

/* Out-of-range values are clamped, not refused. Position and speed go out low byte first in one
   write starting at REG_GOAL, which makes an 11-byte packet. */
uint8_t KT58_BuildPosition(uint8_t *buf, uint8_t id, int speed, int position)
{
    if (position > 1023)
        position = 1023;
    if (speed > 2047)
        speed = 2047;
    if (position < 0)
        position = 0;
    if (speed < 0)
        speed = 0;
    buf[2] = id;
    buf[5] = REG_GOAL;
    buf[6] = (uint8_t)position;
    buf[7] = (uint8_t)(position >> 8);
    buf[8] = (uint8_t)speed;
    buf[9] = (uint8_t)(speed >> 8);
    return finish_packet(buf, 5);
}

static void direction_transmit(void)
{
    GPIO_SetBits(GPIOD, GPIO_Pin_10);
    GPIO_ResetBits(GPIOD, GPIO_Pin_11);
}

static void direction_receive(void)
{
    GPIO_SetBits(GPIOD, GPIO_Pin_11);
    GPIO_ResetBits(GPIOD, GPIO_Pin_10);
}

/* The DMA counter can be written only while the channel is disabled. Enabling it again restarts
   reception at the beginning of Uart3receivebuf. */
static void arm_receive(void)
{
    DMA_Cmd(DMA1_Channel3, DISABLE);
    DMA_SetCurrDataCounter(DMA1_Channel3, SERVO_BUF_SIZE);
    DMA_Cmd(DMA1_Channel3, ENABLE);
}

/* Blocks the calling task, so sending needs a running scheduler and must not be done from an
   interrupt. */
static void servo_wait_ms(uint32_t ms)
{
    vTaskDelay(ms / portTICK_PERIOD_MS);
}

void servo_bus_send(const uint8_t *bytes, uint8_t length)
{
    if (length == 0 || length > SERVO_BUF_SIZE)
        return;
    direction_transmit();
    /* An earlier transfer may still be reading Uart3sendbuf, so it has to drain before the copy
       overwrites the buffer. */
    while (DMA_GetCurrDataCounter(DMA1_Channel2) != 0)
        FW_BUSY_WAIT();
    memcpy(Uart3sendbuf, bytes, length);
    DMA_Cmd(DMA1_Channel2, DISABLE);
    DMA_SetCurrDataCounter(DMA1_Channel2, length);
    DMA_Cmd(DMA1_Channel2, ENABLE);
    while (DMA_GetFlagStatus(DMA1_FLAG_TC2) == RESET)
        FW_BUSY_WAIT();
    DMA_ClearFlag(DMA1_FLAG_TC2);
    DMA_Cmd(DMA1_Channel2, DISABLE);
    USART_ClearFlag(USART3, USART_FLAG_TC);
    /* The DMA flag says the last byte was handed to the USART, not that it has left the wire. The
       delay lets it go out before the direction changes; at 1000000 baud a byte takes 10
       microseconds. */
    servo_wait_ms(SERVO_TURN_MS);
    arm_receive();
    direction_receive();
}

/* Returns the number of bytes copied, or 0 on a timeout or an empty reply. The caller's buffer
   should hold SERVO_BUF_SIZE bytes. */
uint8_t servo_bus_rev(uint8_t *buffer)
{
    uint32_t start = SystemTimeCnt;
    /* Unsigned subtraction keeps the elapsed time right when the counter wraps. */
    while (SystemTimeCnt - start < SERVO_REPLY_MS) {
        /* Reading the status register and then the data register is what clears the idle flag. */
        if (USART_GetFlagStatus(USART3, USART_FLAG_IDLE) != RESET) {
            (void)USART_GetFlagStatus(USART3, USART_FLAG_IDLE);
            (void)USART_ReceiveData(USART3);
            DMA_Cmd(DMA1_Channel3, DISABLE);
            uint8_t count = (uint8_t)(SERVO_BUF_SIZE - DMA_GetCurrDataCounter(DMA1_Channel3));
            /* A completely filled buffer may have cut the reply short, so it counts as no reply. */
            if (count == SERVO_BUF_SIZE)
                count = 0;
            if (count) {
                direction_transmit();
                memcpy(buffer, Uart3receivebuf, count);
            }
            arm_receive();
            return count;
        }
        FW_BUSY_WAIT();
    }
    return 0;
}

static int send_and_wait(const uint8_t *packet, uint8_t length, uint8_t id)
{
    uint8_t reply[SERVO_BUF_SIZE];
    servo_bus_send(packet, length);
    /* No reply is awaited after a broadcast, so 1 means only that the packet was sent. For other
       ids it means some bytes came back; their content is not examined. */
    if (id == SERVO_BROADCAST_ID)
        return 1;
    return servo_bus_rev(reply) > 0 ? 1 : 0;
}

int KT58_WriteRegister(uint8_t id, uint8_t reg, uint16_t value)
{
    uint8_t packet[16];
    uint8_t len = KT58_BuildWrite(packet, id, reg, value);
    if (len == 0)
        return 0;
    return send_and_wait(packet, len, id);
}

/* Setting both angle limits to 0 selects endless turning, while KT58_ServoMode restores the range
   0 to 1023. The result of both functions is that of the second write. */
int KT58_EndlessMode(uint8_t id)
{
    KT58_WriteRegister(id, REG_CW_LIMIT, 0);
    return KT58_WriteRegister(id, REG_CCW_LIMIT, 0);
}

int KT58_ServoMode(uint8_t id)
{
    KT58_WriteRegister(id, REG_CW_LIMIT, 0);
    return KT58_WriteRegister(id, REG_CCW_LIMIT, 1023);
}

/* Takes no lock itself: servo_ctrl calls it with the mutex held, and that mutex is not recursive. */
int set_servo(int id, int speed, int position)
{
    /* Ids are one byte on the bus and 255 is no servo. */
    if (id < 0 || id > SERVO_BROADCAST_ID)
        return 0;
    uint8_t packet[16];
    uint8_t len = KT58_BuildPosition(packet, (uint8_t)id, speed, position);
    uint8_t reply[SERVO_BUF_SIZE];
    servo_bus_send(packet, len);
    return servo_bus_rev(reply) > 0 ? 1 : 0;
}

/* Returns -1 for a bad argument, 0 if the position packet got no reply and 1 if it did. The checks
   come before the lock so that an early return cannot leave it held. With a silent servo the three
   packets take about 3 * (10 + 20) = 90 ms. */
int servo_ctrl(int id, int speed, int position, int mode)
{
    if (speed < 0 || speed > 2047 || position < 0 || position > 1023)
        return -1;
    if (id < 0 || id > SERVO_BROADCAST_ID)
        return -1;
    if (s_busLock != NULL)
        xSemaphoreTake(s_busLock, portMAX_DELAY);
    if (mode)
        KT58_EndlessMode((uint8_t)id);
    else
        KT58_ServoMode((uint8_t)id);
    int result = set_servo(id, speed, position);
    if (s_busLock != NULL)
        xSemaphoreGive(s_busLock);
    return result;
}

void bus_init(void)
{
    s_busLock = xSemaphoreCreateMutex();
    RCC_APB2PeriphClockCmd(RCC_APB2Periph_GPIOD | RCC_APB2Periph_AFIO, ENABLE);
    RCC_APB1PeriphClockCmd(RCC_APB1Periph_USART3, ENABLE);
    RCC_AHBPeriphClockCmd(RCC_AHBPeriph_DMA1, ENABLE);
    /* The full remap moves USART3 to PD8 and PD9 and needs the AFIO clock enabled above. */
    GPIO_PinRemapConfig(GPIO_FullRemap_USART3, ENABLE);

    GPIO_InitTypeDef g;
    g.GPIO_Pin = GPIO_Pin_8;
    g.GPIO_Mode = GPIO_Mode_AF_PP;
    g.GPIO_Speed = GPIO_Speed_50MHz;
    GPIO_Init(GPIOD, &g);
    g.GPIO_Pin = GPIO_Pin_9;
    g.GPIO_Mode = GPIO_Mode_IN_FLOATING;
    GPIO_Init(GPIOD, &g);
    g.GPIO_Pin = GPIO_Pin_10 | GPIO_Pin_11;
    g.GPIO_Mode = GPIO_Mode_Out_PP;
    GPIO_Init(GPIOD, &g);
    direction_receive();
    direction_transmit();

    USART_InitTypeDef u;
    u.USART_BaudRate = 1000000;
    u.USART_WordLength = USART_WordLength_8b;
    u.USART_StopBits = USART_StopBits_1;
    u.USART_Parity = USART_Parity_No;
    u.USART_HardwareFlowControl = USART_HardwareFlowControl_None;
    u.USART_Mode = USART_Mode_Rx | USART_Mode_Tx;
    USART_Init(USART3, &u);

    DMA_InitTypeDef d;
    DMA_DeInit(DMA1_Channel2);
    DMA_StructInit(&d);
    d.DMA_PeripheralBaseAddr = (uintptr_t)&USART3->DR;
    d.DMA_MemoryBaseAddr = (uintptr_t)Uart3sendbuf;
    d.DMA_DIR = DMA_DIR_PeripheralDST;
    /* A zero count lets the first servo_bus_send pass its wait for an earlier transfer. */
    d.DMA_BufferSize = 0;
    d.DMA_PeripheralInc = DMA_PeripheralInc_Disable;
    d.DMA_MemoryInc = DMA_MemoryInc_Enable;
    d.DMA_PeripheralDataSize = DMA_PeripheralDataSize_Byte;
    d.DMA_MemoryDataSize = DMA_MemoryDataSize_Byte;
    d.DMA_Mode = DMA_Mode_Normal;
    d.DMA_Priority = DMA_Priority_Medium;
    d.DMA_M2M = DMA_M2M_Disable;
    DMA_Init(DMA1_Channel2, &d);

    /* The receive channel reuses the structure, so fields not set again here keep their transmit
       values. */
    DMA_DeInit(DMA1_Channel3);
    d.DMA_MemoryBaseAddr = (uintptr_t)Uart3receivebuf;
    d.DMA_DIR = DMA_DIR_PeripheralSRC;
    d.DMA_BufferSize = SERVO_BUF_SIZE;
    DMA_Init(DMA1_Channel3, &d);
    DMA_Cmd(DMA1_Channel3, ENABLE);

    USART_DMACmd(USART3, USART_DMAReq_Tx | USART_DMAReq_Rx, ENABLE);
    USART_Cmd(USART3, ENABLE);
}

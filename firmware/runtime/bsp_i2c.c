/*
 * Acts as an I2C master on four pairs of GPIO pins by toggling them in software, and builds the
 * light, display, climate and distance module calls on top. A module call turns its port number
 * into a descriptor, takes the package lock, and passes RxTx_Package to i2c_read or i2c_write.
 * Those claim the port's bit in chIicMutex, send the address and register, move the data and
 * finish with a stop. Waiting differs between the two guards: the package lock blocks, while a
 * busy port makes the transfer fail at once. i2c_inteface_init must run first.
 */
#include "bsp.h"

#include <string.h>

#define I2C_DELAY_LOOPS 80

/* The position sets the numbering: entry 0 is port 1 and owns bit 0 of chIicMutex. */
const I2cResource tI2cResource[I2C_PORT_NUM] = {
    {GPIOB, RCC_APB2Periph_GPIOB, GPIO_Pin_8, GPIOB, RCC_APB2Periph_GPIOB, GPIO_Pin_9},
    {GPIOD, RCC_APB2Periph_GPIOD, GPIO_Pin_6, GPIOD, RCC_APB2Periph_GPIOD, GPIO_Pin_7},
    {GPIOD, RCC_APB2Periph_GPIOD, GPIO_Pin_5, GPIOD, RCC_APB2Periph_GPIOD, GPIO_Pin_4},
    {GPIOD, RCC_APB2Periph_GPIOD, GPIO_Pin_0, GPIOD, RCC_APB2Periph_GPIOD, GPIO_Pin_1},
};

volatile uint8_t chIicMutex;
uint8_t RxTx_Package[6];

/* Guards RxTx_Package: module operations from different tasks share it. */
static SemaphoreHandle_t s_packageLock;

static void i2c_delay(void)
{
    /* The volatile counter keeps the compiler from removing the empty loop, which sets how long a
       line level is held. */
    for (volatile int i = 0; i < I2C_DELAY_LOOPS; i++)
        ;
}

static void pin_mode(GPIO_TypeDef *port, uint16_t pin, GPIOMode_TypeDef mode)
{
    GPIO_InitTypeDef g;
    g.GPIO_Pin = pin;
    g.GPIO_Mode = mode;
    g.GPIO_Speed = GPIO_Speed_10MHz;
    GPIO_Init(port, &g);
}

static void scl(const I2cResource *r, int level)
{
    GPIO_WriteBit(r->sclPort, r->sclPin, level ? Bit_SET : Bit_RESET);
    i2c_delay();
}

static void sda(const I2cResource *r, int level)
{
    GPIO_WriteBit(r->sdaPort, r->sdaPin, level ? Bit_SET : Bit_RESET);
    i2c_delay();
}

static void sda_out(const I2cResource *r)
{
    /* Open-drain means writing 1 only releases the line, so a pull-up raises it and a module can
       still hold it low. */
    pin_mode(r->sdaPort, r->sdaPin, GPIO_Mode_Out_OD);
}

static void sda_in(const I2cResource *r)
{
    pin_mode(r->sdaPort, r->sdaPin, GPIO_Mode_IN_FLOATING);
}

static int sda_read(const I2cResource *r)
{
    return GPIO_ReadInputDataBit(r->sdaPort, r->sdaPin) ? 1 : 0;
}

static void i2c_start(const I2cResource *r)
{
    sda_out(r);
    /* SCL goes low before SDA is raised, so the rise is not taken for a stop. That lets the same
       sequence serve as a repeated start; the start itself is SDA falling while SCL is high. */
    scl(r, 0);
    sda(r, 1);
    scl(r, 1);
    sda(r, 0);
    scl(r, 0);
    sda(r, 0);
}

static void i2c_stop(const I2cResource *r)
{
    sda_out(r);
    scl(r, 0);
    /* SDA is brought low while SCL is low, so that its later rise with SCL high forms the stop
       condition. */
    sda(r, 0);
    scl(r, 1);
    sda(r, 1);
}

static void i2c_write_byte(const I2cResource *r, uint8_t byte)
{
    sda_out(r);
    scl(r, 0);
    for (int bit = 7; bit >= 0; bit--) {
        /* Highest bit first, and SDA changes only while SCL is low; a change during the high phase
           would read as a start or stop. */
        sda(r, (byte >> bit) & 1);
        scl(r, 1);
        scl(r, 0);
    }
}

static uint8_t i2c_read_byte(const I2cResource *r)
{
    uint8_t byte = 0;
    /* SDA becomes an input so the module can drive it; the bits are then sampled while SCL is
       high. */
    sda_in(r);
    scl(r, 0);
    for (int bit = 0; bit < 8; bit++) {
        scl(r, 1);
        byte = (uint8_t)((byte << 1) | sda_read(r));
        scl(r, 0);
    }
    return byte;
}

static int i2c_wait_ack(const I2cResource *r)
{
    sda_in(r);
    /* A low SDA is the acknowledge. If the first clock pulse finds it high, one more pulse is
       tried before giving up. */
    for (int attempt = 0; attempt < 2; attempt++) {
        scl(r, 1);
        int level = sda_read(r);
        scl(r, 0);
        if (!level)
            return 1;
    }
    return 0;
}

static void i2c_send_ack(const I2cResource *r, int last)
{
    sda_out(r);
    scl(r, 0);
    /* Leaving SDA high after the last byte is the refusal that tells the module to stop sending. */
    sda(r, last ? 1 : 0);
    scl(r, 1);
    scl(r, 0);
}

/* Port lock bit of a descriptor, recognised by its SCL pin; 0 when it matches no port. */
static uint8_t lock_bit(const I2cResource *r)
{
    for (int p = 0; p < I2C_PORT_NUM; p++)
        if (tI2cResource[p].sclPort == r->sclPort && tI2cResource[p].sclPin == r->sclPin)
            return (uint8_t)(1u << p);
    return 0;
}

static int take_port(uint8_t bit)
{
    int ok = 1;
    /* Test and set must happen with interrupts off, or two tasks could both find the bit clear.
       Interrupts are switched on at the end whatever their state before, so do not call this where
       they have to stay off. */
    __disable_irq();
    if (chIicMutex & bit)
        ok = 0;
    else
        chIicMutex |= bit;
    __enable_irq();
    return ok;
}

static void release_port(uint8_t bit)
{
    __disable_irq();
    chIicMutex &= (uint8_t)~bit;
    __enable_irq();
}

static int send_address(const I2cResource *r, uint8_t addr, uint8_t reg16, uint16_t reg)
{
    i2c_start(r);
    /* The low bit 0 means write: address 0x43 goes out as 0x86. On failure this returns without a
       stop, so the caller must send one. */
    i2c_write_byte(r, (uint8_t)(addr << 1));
    if (!i2c_wait_ack(r))
        return 0;
    if (reg16) {
        i2c_write_byte(r, (uint8_t)(reg >> 8));
        if (!i2c_wait_ack(r))
            return 0;
    }
    i2c_write_byte(r, (uint8_t)reg);
    return i2c_wait_ack(r);
}

uint8_t i2c_read(const I2cResource *res, uint8_t addr, uint8_t reg16, uint16_t reg, uint8_t count, uint8_t *buf)
{
    if (count == 0 || res == NULL)
        return 0;
    uint8_t bit = lock_bit(res);
    /* A descriptor that matches no table entry has a bit of 0 and runs without the port guard. */
    if (bit && !take_port(bit))
        return 0;

    int ok = send_address(res, addr, reg16, reg);
    if (ok) {
        /* A repeated start turns the transfer round to reading without giving up the bus; 0x43 now
           goes out as 0x87. */
        i2c_start(res);
        i2c_write_byte(res, (uint8_t)((addr << 1) | 1));
        ok = i2c_wait_ack(res);
    }
    if (ok) {
        for (uint8_t i = 0; i < count; i++) {
            buf[i] = i2c_read_byte(res);
            i2c_send_ack(res, i + 1 == count);
        }
    }
    /* A failed read must not leave the module mid-transaction either. */
    i2c_stop(res);
    if (bit)
        release_port(bit);
    return ok ? 1 : 0;
}

uint8_t i2c_write(const I2cResource *res, uint8_t addr, uint8_t reg16, uint16_t reg, uint8_t count, const uint8_t *data)
{
    if (count == 0 || res == NULL)
        return 0;
    uint8_t bit = lock_bit(res);
    if (bit && !take_port(bit))
        return 0;

    int ok = send_address(res, addr, reg16, reg);
    /* Ends at the first byte that is not acknowledged, so after a result of 0 the module may have
       taken part of the data. */
    for (uint8_t i = 0; ok && i < count; i++) {
        i2c_write_byte(res, data[i]);
        ok = i2c_wait_ack(res);
    }
    /* Sent after a failure too, and before the port bit is cleared, so the next user finds the bus
       idle. */
    i2c_stop(res);
    if (bit)
        release_port(bit);
    return ok ? 1 : 0;
}

void i2c_inteface_init(void)
{
    s_packageLock = xSemaphoreCreateMutex();
    for (int p = 0; p < I2C_PORT_NUM; p++) {
        const I2cResource *r = &tI2cResource[p];
        RCC_APB2PeriphClockCmd(r->sdaClock | r->sclClock, ENABLE);
        pin_mode(r->sdaPort, r->sdaPin, GPIO_Mode_Out_OD);
        pin_mode(r->sclPort, r->sclPin, GPIO_Mode_Out_OD);
        /* SCL is held low while SDA rises, then released, leaving both lines high, the idle state
           of the bus. */
        scl(r, 0);
        sda(r, 1);
        scl(r, 1);
    }
}

static const I2cResource *port_resource(int port)
{
    return (port >= 1 && port <= I2C_PORT_NUM) ? &tI2cResource[port - 1] : NULL;
}

static void package_lock(void)
{
    /* Before i2c_inteface_init has created the mutex, the call passes through without locking. */
    if (s_packageLock != NULL)
        xSemaphoreTake(s_packageLock, portMAX_DELAY);
}

static void package_unlock(void)
{
    if (s_packageLock != NULL)
        xSemaphoreGive(s_packageLock);
}

void Set_Rgb_Color(int port, uint8_t r, uint8_t g, uint8_t b)
{
    const I2cResource *res = port_resource(port);
    if (res == NULL)
        return;
    package_lock();
    RxTx_Package[0] = 8;
    RxTx_Package[1] = 1;
    RxTx_Package[2] = r;
    RxTx_Package[3] = g;
    RxTx_Package[4] = b;
    /* The bytes on the wire are 0x60, register 0, then 8, 1, r, g, b. The result is dropped, so
       callers do not learn of a busy port or a missing module. */
    i2c_write(res, 0x30, 0, 0, 5, RxTx_Package);
    package_unlock();
}

void Set_Normal_Display(int port, uint16_t value)
{
    const I2cResource *res = port_resource(port);
    if (res == NULL)
        return;
    package_lock();
    RxTx_Package[0] = 7;
    RxTx_Package[1] = 2;
    /* Low byte first: 1234 is 0x04D2 and is sent as 0xD2, 0x04. */
    RxTx_Package[2] = (uint8_t)value;
    RxTx_Package[3] = (uint8_t)(value >> 8);
    i2c_write(res, 0x52, 0, 0, 4, RxTx_Package);
    package_unlock();
}

/* Reads count bytes of a module into RxTx_Package from its third byte on; copies them to out. */
static void module_read(const I2cResource *res, uint8_t addr, uint8_t count, uint8_t *out)
{
    package_lock();
    /* Clearing first makes a failed read deliver zeros instead of bytes from an earlier call.
       count must not exceed 4, the space after the first two bytes. */
    memset(RxTx_Package, 0, sizeof RxTx_Package);
    i2c_read(res, addr, 0, 0, count, &RxTx_Package[2]);
    /* Copied while the lock is still held, since another task may overwrite the package right
       after. */
    memcpy(out, &RxTx_Package[2], count);
    package_unlock();
}

static float th_value(int port, int first)
{
    const I2cResource *res = port_resource(port);
    if (res == NULL)
        return 0.0f;
    uint8_t v[4];
    module_read(res, 0x43, 4, v);
    /* One byte holds the whole part and the next the tenths: 23 and 5 give 23.5. Humidity uses
       bytes 0 and 1, temperature bytes 2 and 3. */
    return (float)(v[first] + v[first + 1] / 10.0);
}

float get_temperature(int port)
{
    return th_value(port, 2);
}

float get_humidity(int port)
{
    return th_value(port, 0);
}

uint16_t get_ultra_distance(int port)
{
    const I2cResource *res = port_resource(port);
    if (res == NULL)
        return 0;
    uint8_t v[2];
    module_read(res, 0x55, 2, v);
    /* Low byte first: 0x2C, 0x01 gives 300. A failed read gives 0, the same as an invalid port. */
    return (uint16_t)(v[0] | (v[1] << 8));
}

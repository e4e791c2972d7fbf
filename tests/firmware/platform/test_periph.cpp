/*
 * Drives the STM32F10x peripheral library against a host-side model and checks registers, pin
 * levels, DMA buffers and interrupt counts. A test configures a peripheral with the calls firmware
 * would use, then plays the outside world through the fw_host functions, which advance time, set
 * inputs, inject bytes and read outputs back. The interrupt handlers at the top are called by the
 * model and record what they saw in shared counters. The model and the counters are both reset
 * before each test, so the tests do not depend on their order.
 */
#include <QtTest>

#include <vector>

extern "C" {
#include "fw_host.h"
#include "stm32f10x.h"
}

namespace {
// Written by the interrupt handlers and read by the tests. They outlive a single test, so init has
// to clear them.
int tim6Calls;
int usart2Calls;
std::vector<uint8_t> usart2Bytes;
int usart2Idles;
int dmaCalls;
}

// C linkage gives the handler the plain vector name. The pending bit is cleared before counting;
// left set, it would keep the interrupt pending.
extern "C" void TIM6_IRQHandler(void)
{
  if (TIM_GetITStatus(TIM6, TIM_IT_Update) != RESET) {
    TIM_ClearITPendingBit(TIM6, TIM_IT_Update);
    tim6Calls++;
  }
}

// One handler serves both causes: a received byte and the idle line after a burst. Both flags are
// checked in the same call, since they can be set together.
extern "C" void USART2_IRQHandler(void)
{
  usart2Calls++;
  if (USART_GetITStatus(USART2, USART_IT_RXNE) != RESET)
    usart2Bytes.push_back(uint8_t(USART_ReceiveData(USART2)));
  // The idle flag goes away when the status register and then the data register are read, hence
  // the read whose value is thrown away.
  if (USART_GetITStatus(USART2, USART_IT_IDLE) != RESET) {
    (void)USART_ReceiveData(USART2);
    usart2Idles++;
  }
}

// Channels 4 and 5 share this vector, so the handler asks for channel 4's transfer-complete flag
// first. GL4 clears all flags of that channel at once.
extern "C" void DMA2_Channel4_5_IRQHandler(void)
{
  if (DMA_GetITStatus(DMA2_IT_TC4) != RESET) {
    DMA_ClearITPendingBit(DMA2_IT_GL4);
    dmaCalls++;
  }
}

namespace {

void pinInit(GPIO_TypeDef *port, uint16_t pins, GPIOMode_TypeDef mode)
{
  GPIO_InitTypeDef init;
  init.GPIO_Pin = pins;
  init.GPIO_Speed = GPIO_Speed_10MHz;
  init.GPIO_Mode = mode;
  GPIO_Init(port, &init);
}

// How the two priorities are packed into one byte depends on the priority group in force at this
// call, so a test that checks the packing sets the group beforehand.
void enableIrq(IRQn_Type irq, uint8_t pre, uint8_t sub)
{
  NVIC_InitTypeDef n;
  n.NVIC_IRQChannel = uint8_t(irq);
  n.NVIC_IRQChannelPreemptionPriority = pre;
  n.NVIC_IRQChannelSubPriority = sub;
  n.NVIC_IRQChannelCmd = ENABLE;
  NVIC_Init(&n);
}

// Apart from the baud rate the defaults of USART_StructInit apply: 8 data bits, one stop bit, no
// parity, no flow control, receiver and transmitter both on.
void usartInit(USART_TypeDef *u, uint32_t baud)
{
  USART_InitTypeDef init;
  USART_StructInit(&init);
  init.USART_BaudRate = baud;
  USART_Init(u, &init);
  USART_Cmd(u, ENABLE);
}

}

class PeriphTest : public QObject {
  Q_OBJECT

private slots:
  // Qt Test calls this before every test function and also before every data row of gpioLevels, so
  // each row starts with an unconfigured pin.
  void init()
  {
    fw_host_reset();
    tim6Calls = usart2Calls = usart2Idles = dmaCalls = 0;
    usart2Bytes.clear();
  }

  // Each row gives a pin mode, the output latch, the outside level and the level the chip must
  // read. A push-pull output wins over the outside (latch 1, driven 0 reads 1), while on an
  // open-drain line any low wins (latch 1, driven 0 reads 0). Analog mode cuts off the digital
  // input, so it reads 0 even when driven high.
  void gpioLevels_data()
  {
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("latch");  /* -1: leave, else SetBits/ResetBits */
    QTest::addColumn<int>("driven"); /* -1: not driven from outside */
    QTest::addColumn<int>("reads");
    QTest::newRow("pull-up idle") << int(GPIO_Mode_IPU) << -1 << -1 << 1;
    QTest::newRow("pull-up key pressed") << int(GPIO_Mode_IPU) << -1 << 0 << 0;
    QTest::newRow("pull-down idle") << int(GPIO_Mode_IPD) << -1 << -1 << 0;
    QTest::newRow("floating driven high") << int(GPIO_Mode_IN_FLOATING) << -1 << 1 << 1;
    QTest::newRow("push-pull high") << int(GPIO_Mode_Out_PP) << 1 << 0 << 1;
    QTest::newRow("open-drain released, line held low") << int(GPIO_Mode_Out_OD) << 1 << 0 << 0;
    QTest::newRow("open-drain released, line free") << int(GPIO_Mode_Out_OD) << 1 << -1 << 1;
    QTest::newRow("open-drain pulled low") << int(GPIO_Mode_Out_OD) << 0 << 1 << 0;
    QTest::newRow("analog") << int(GPIO_Mode_AIN) << -1 << 1 << 0;
  }

  void gpioLevels()
  {
    QFETCH(int, mode);
    QFETCH(int, latch);
    QFETCH(int, driven);
    QFETCH(int, reads);
    pinInit(GPIOE, GPIO_Pin_5, GPIOMode_TypeDef(mode));
    QCOMPARE(fw_host_gpio_mode(GPIOE, 5), mode);
    if (latch == 1)
      GPIO_SetBits(GPIOE, GPIO_Pin_5);
    else if (latch == 0)
      GPIO_ResetBits(GPIOE, GPIO_Pin_5);
    if (driven >= 0)
      fw_host_gpio_set_input(GPIOE, 5, driven);
    QCOMPARE(int(GPIO_ReadInputDataBit(GPIOE, GPIO_Pin_5)), reads);
    QCOMPARE(GPIO_ReadInputDataBit(GPIOE, GPIO_Pin_4), uint8_t(0)); /* neighbours untouched */
  }

  // Traces pin 9 from its low level after reset: the first set logs 1, the repeated set nothing,
  // the reset 0 and the WriteBit 1. The final call changes only pin 8, which the callback's mask
  // filters out.
  void gpioWatchSeesEveryChange()
  {
    struct Log {
      std::vector<int> levels;
    } log;
    pinInit(GPIOB, GPIO_Pin_8 | GPIO_Pin_9, GPIO_Mode_Out_OD);
    fw_host_gpio_watch(
      [](GPIO_TypeDef *port, uint16_t changed, void *ctx) {
        if (port == GPIOB && (changed & GPIO_Pin_9))
          static_cast<Log *>(ctx)->levels.push_back(fw_host_gpio_out(GPIOB, 9));
      },
      &log);
    GPIO_SetBits(GPIOB, GPIO_Pin_9);
    GPIO_SetBits(GPIOB, GPIO_Pin_9); /* no change, no report */
    GPIO_ResetBits(GPIOB, GPIO_Pin_9);
    GPIO_WriteBit(GPIOB, GPIO_Pin_9, Bit_SET);
    GPIO_SetBits(GPIOB, GPIO_Pin_8);
    QCOMPARE(log.levels, (std::vector<int>{1, 0, 1}));
  }

  void deviceAnswersOnRead()
  {
    /* A device on an open-drain line pulls it low whenever the chip samples it after the
       clock line went high, like an acknowledging I2C module. */
    pinInit(GPIOB, GPIO_Pin_8 | GPIO_Pin_9, GPIO_Mode_Out_OD);
    // Setting both latches releases the open-drain lines. With pin 8's latch at 0 the chip itself
    // would hold the line low and the second read could not return 1.
    GPIO_SetBits(GPIOB, GPIO_Pin_8 | GPIO_Pin_9);
    // The callback runs before the level is sampled, so what it sets is what the same read
    // returns: pin 9 high gives 0, pin 9 low gives 1.
    fw_host_gpio_on_read(
      [](GPIO_TypeDef *port, uint16_t pins, void *) {
        if (port == GPIOB && (pins & GPIO_Pin_8))
          fw_host_gpio_set_input(GPIOB, 8, fw_host_gpio_out(GPIOB, 9) ? 0 : 1);
      },
      nullptr);
    QCOMPARE(GPIO_ReadInputDataBit(GPIOB, GPIO_Pin_8), uint8_t(0));
    GPIO_ResetBits(GPIOB, GPIO_Pin_9);
    QCOMPARE(GPIO_ReadInputDataBit(GPIOB, GPIO_Pin_8), uint8_t(1));
  }

  void timerInterruptsOnItsPeriod()
  {
    TIM_TimeBaseInitTypeDef tb;
    TIM_TimeBaseStructInit(&tb);
    // 72 MHz / (719 + 1) is 100 kHz, and 999 + 1 counts make 10 ms. So 50 ms hold 5 updates and
    // 100 ms hold 10.
    tb.TIM_Prescaler = 719;
    tb.TIM_Period = 999;
    TIM_TimeBaseInit(TIM6, &tb);
    // TIM_TimeBaseInit forces an update event to load the prescaler, which sets this flag. It is
    // cleared before the interrupt is enabled, or it would count as a period that never ran.
    TIM_ClearFlag(TIM6, TIM_FLAG_Update);
    TIM_ITConfig(TIM6, TIM_IT_Update, ENABLE);
    TIM_Cmd(TIM6, ENABLE);
    fw_host_run_ms(50);
    QCOMPARE(tim6Calls, 0); /* the NVIC line is still off */
    QCOMPARE(fw_host_tim_updates(TIM6), 5u);
    NVIC_PriorityGroupConfig(NVIC_PriorityGroup_2);
    enableIrq(TIM6_IRQn, 0, 1);
    fw_host_run_ms(100);
    QCOMPARE(tim6Calls, 10);
    // The chip implements only the upper four bits of the priority byte: 0 << 6 | 1 << 4 is 0x10.
    QCOMPARE(NVIC->IP[TIM6_IRQn], uint8_t(0x10)); /* two bits each: pre-emption 0, sub 1 */
    // A stopped timer must add nothing; a running one would add two calls in these 20 ms.
    TIM_Cmd(TIM6, DISABLE);
    fw_host_run_ms(20);
    QCOMPARE(tim6Calls, 10);
  }

  void pwmAndEncoder()
  {
    TIM_OCInitTypeDef oc;
    TIM_OCStructInit(&oc);
    oc.TIM_OCMode = TIM_OCMode_PWM2;
    oc.TIM_OutputState = TIM_OutputState_Enable;
    TIM_OC3Init(TIM8, &oc);
    TIM_SetCompare3(TIM8, 1800);
    QCOMPARE(TIM8->CCR3, 1800u);
    // Channel 3's mode is in bits 4 to 6 of CCMR2, where PWM mode 2 is binary 111. Its output
    // enable is bit 8 of CCER, checked next.
    QCOMPARE((TIM8->CCMR2 >> 4) & 7u, 7u);
    QCOMPARE(TIM8->CCER & 0x100u, 0x100u);

    TIM_EncoderInterfaceConfig(TIM3, TIM_EncoderMode_TI1, TIM_ICPolarity_Rising, TIM_ICPolarity_Rising);
    TIM_SetCounter(TIM3, 32767);
    TIM_Cmd(TIM3, ENABLE);
    fw_host_run_ms(5); /* an encoder does not count the clock */
    QCOMPARE(TIM_GetCounter(TIM3), uint16_t(32767));
    fw_host_encoder_move(TIM3, -40000);
    // 32767 - 40000 is -7233, which a 16-bit counter shows as 58303. This relies on the reload
    // register still holding its reset value of 0xFFFF.
    QCOMPARE(TIM_GetCounter(TIM3), uint16_t(32767 - 40000 + 65536));
  }

  void adcScanLandsInTheDmaBuffer()
  {
    // The circular channel is still enabled when the test returns, so the buffer it points to must
    // outlive the function.
    static uint16_t buffer[3];
    DMA_InitTypeDef d;
    DMA_StructInit(&d);
    d.DMA_PeripheralBaseAddr = uintptr_t(&ADC1->DR);
    d.DMA_MemoryBaseAddr = uintptr_t(buffer);
    d.DMA_BufferSize = 3;
    d.DMA_MemoryInc = DMA_MemoryInc_Enable;
    d.DMA_PeripheralDataSize = DMA_PeripheralDataSize_HalfWord;
    d.DMA_MemoryDataSize = DMA_MemoryDataSize_HalfWord;
    d.DMA_Mode = DMA_Mode_Circular;
    DMA_Init(DMA1_Channel1, &d);
    DMA_Cmd(DMA1_Channel1, ENABLE);
    ADC_InitTypeDef a;
    ADC_StructInit(&a);
    a.ADC_ScanConvMode = ENABLE;
    a.ADC_ContinuousConvMode = ENABLE;
    a.ADC_ExternalTrigConv = ADC_ExternalTrigConv_None;
    a.ADC_NbrOfChannel = 3;
    ADC_Init(ADC1, &a);
    // The rank, not the channel number, decides the place in the buffer: channel 14 lands in
    // element 0, channel 13 in element 1 and channel 15 in element 2.
    ADC_RegularChannelConfig(ADC1, ADC_Channel_14, 1, ADC_SampleTime_239Cycles5);
    ADC_RegularChannelConfig(ADC1, ADC_Channel_13, 2, ADC_SampleTime_239Cycles5);
    ADC_RegularChannelConfig(ADC1, ADC_Channel_15, 3, ADC_SampleTime_239Cycles5);
    ADC_DMACmd(ADC1, ENABLE);
    ADC_Cmd(ADC1, ENABLE);
    // Calibration needs the converter switched on first. Each loop waits until the bit just set is
    // cleared again, and only then may conversions start.
    ADC_ResetCalibration(ADC1);
    while (ADC_GetResetCalibrationStatus(ADC1)) {
    }
    ADC_StartCalibration(ADC1);
    while (ADC_GetCalibrationStatus(ADC1)) {
    }
    ADC_SoftwareStartConvCmd(ADC1, ENABLE);
    fw_host_adc_set(14, 1000);
    fw_host_adc_set(13, 15);
    fw_host_adc_set(15, 4095);
    // No time is run before these checks: with conversions started, setting an input has to be
    // enough to bring its value into the buffer.
    QCOMPARE(buffer[0], uint16_t(1000));
    QCOMPARE(buffer[1], uint16_t(15));
    QCOMPARE(buffer[2], uint16_t(4095));
    fw_host_adc_set(14, 3100);
    fw_host_run_ms(1);
    QCOMPARE(buffer[0], uint16_t(3100));
  }

  // The samples are 0, 16, up to 240. The 8-bit register feeds the upper bits of the 12-bit
  // output, so each value comes out shifted left by four: 240 becomes 3840.
  void dacPlaysABufferOnTheTimer()
  {
    static uint8_t samples[16];
    for (int i = 0; i < 16; i++)
      samples[i] = uint8_t(i * 16);
    DAC_InitTypeDef dac;
    DAC_StructInit(&dac);
    dac.DAC_Trigger = DAC_Trigger_T7_TRGO;
    dac.DAC_OutputBuffer = DAC_OutputBuffer_Disable;
    DAC_Init(DAC_Channel_2, &dac);
    DMA_InitTypeDef d;
    DMA_StructInit(&d);
    d.DMA_PeripheralBaseAddr = uintptr_t(&DAC->DHR8R2);
    d.DMA_MemoryBaseAddr = uintptr_t(samples);
    d.DMA_DIR = DMA_DIR_PeripheralDST;
    // DMA_StructInit leaves normal mode and byte-wide transfers, so the channel stops after 16
    // samples. That is why one interrupt is expected and the counter stays at 0.
    d.DMA_BufferSize = 16;
    d.DMA_MemoryInc = DMA_MemoryInc_Enable;
    d.DMA_Priority = DMA_Priority_High;
    DMA_Init(DMA2_Channel4, &d);
    DMA_ITConfig(DMA2_Channel4, DMA_IT_TC, ENABLE);
    enableIrq(DMA2_Channel4_5_IRQn, 1, 0);
    DMA_Cmd(DMA2_Channel4, ENABLE);
    DAC_Cmd(DAC_Channel_2, ENABLE);
    DAC_DMACmd(DAC_Channel_2, ENABLE);
    TIM_TimeBaseInitTypeDef tb;
    TIM_TimeBaseStructInit(&tb);
    tb.TIM_Prescaler = 1;        /* 36 MHz */
    // 36 MHz / 8000 is 4500 counts, one update every 125 us, which makes 24 updates in 3 ms.
    tb.TIM_Period = 36000000 / 8000 - 1;
    TIM_TimeBaseInit(TIM7, &tb);
    // The DAC waits for TIM7's trigger output. Without this selection the timer's updates would
    // not reach it and nothing would be converted.
    TIM_SelectOutputTrigger(TIM7, TIM_TRGOSource_Update);
    // Started last, so that the DMA channel and the DAC are ready for the first trigger.
    TIM_Cmd(TIM7, ENABLE);
    fw_host_run_ms(3); /* 24 conversions: 16 samples, then the last one held */
    QCOMPARE(dmaCalls, 1);
    QCOMPARE(DMA_GetCurrDataCounter(DMA2_Channel4), uint16_t(0));
    uint16_t out[32];
    QCOMPARE(fw_host_dac_samples(DAC_Channel_2, out, 32), size_t(24));
    for (int i = 0; i < 16; i++)
      QCOMPARE(out[i], uint16_t(i * 16 << 4));
    QCOMPARE(out[23], uint16_t(15 * 16 << 4));
  }

  void usartTransmitsAndReceives()
  {
    usartInit(USART2, 115200);
    // The divider comes from the 36 MHz bus clock. Adding half the baud rate rounds it: 36057600 /
    // 115200 is 313, where 312.5 would be cut to 312.
    QCOMPARE(USART2->BRR, (36000000u + 57600u) / 115200u);
    const char text[] = "update";
    for (const char *p = text; *p != '\0'; p++) {
      // TC is already set after reset, so the first character does not wait.
      while (USART_GetFlagStatus(USART2, USART_FLAG_TC) == RESET) {
      }
      USART_SendData(USART2, uint16_t(*p));
    }
    uint8_t out[16];
    QCOMPARE(fw_host_usart_output(USART2, out, sizeof out), size_t(6));
    QCOMPARE(QByteArray(reinterpret_cast<char *>(out), 6), QByteArray("update"));

    const uint8_t burst[] = {0x71, 0x02, 0x03, 0x04};
    fw_host_usart_inject(USART2, burst, 4); /* interrupts off: nobody is called */
    QCOMPARE(usart2Calls, 0);
    QCOMPARE(USART_GetFlagStatus(USART2, USART_FLAG_RXNE), SET);
    // Empties the receiver before the interrupt is enabled; bytes left over from the first burst
    // would otherwise turn up in usart2Bytes.
    while (USART_GetFlagStatus(USART2, USART_FLAG_RXNE) == SET)
      (void)USART_ReceiveData(USART2);
    USART_ITConfig(USART2, USART_IT_RXNE, ENABLE);
    USART_ITConfig(USART2, USART_IT_IDLE, ENABLE);
    enableIrq(USART2_IRQn, 3, 3);
    fw_host_usart_inject(USART2, burst, 4);
    // The handler must have collected the same four bytes in order and seen the line go idle once,
    // after the last of them.
    QCOMPARE(usart2Bytes, (std::vector<uint8_t>{0x71, 0x02, 0x03, 0x04}));
    QCOMPARE(usart2Idles, 1);
    QCOMPARE(USART_GetFlagStatus(USART2, USART_FLAG_IDLE), RESET);
  }

  void usartDmaPacketAndReply()
  {
    static uint8_t tx[8] = {0xFF, 0xFF, 0x01, 0x02, 0x01, 0xFB};
    static uint8_t rx[64];
    usartInit(USART3, 1000000);
    USART_DMACmd(USART3, USART_DMAReq_Tx | USART_DMAReq_Rx, ENABLE);
    DMA_InitTypeDef d;
    DMA_StructInit(&d);
    d.DMA_PeripheralBaseAddr = uintptr_t(&USART3->DR);
    d.DMA_MemoryBaseAddr = uintptr_t(rx);
    d.DMA_BufferSize = 64;
    d.DMA_MemoryInc = DMA_MemoryInc_Enable;
    DMA_Init(DMA1_Channel3, &d);
    // The reply is expected without any time being run, so reception has to be armed before the
    // transmit channel starts.
    DMA_Cmd(DMA1_Channel3, ENABLE);
    // Plays the device on the bus: a six-byte packet whose third byte is 1 is answered with a
    // six-byte status on the same USART.
    fw_host_usart_on_transmit(
      USART3,
      [](USART_TypeDef *u, const uint8_t *bytes, size_t n, void *) {
        if (n == 6 && bytes[2] == 0x01) {
          const uint8_t status[] = {0xFF, 0xFF, 0x01, 0x02, 0x00, 0xFC};
          fw_host_usart_inject(u, status, sizeof status);
        }
      },
      nullptr);
    // The struct is used again for the transmit channel: the data register address and the memory
    // increment stay, while buffer, direction and length change.
    d.DMA_MemoryBaseAddr = uintptr_t(tx);
    d.DMA_DIR = DMA_DIR_PeripheralDST;
    d.DMA_BufferSize = 6;
    DMA_Init(DMA1_Channel2, &d);
    DMA_Cmd(DMA1_Channel2, ENABLE);
    QCOMPARE(DMA_GetFlagStatus(DMA1_FLAG_TC2), SET);
    // A null buffer of size 0 asks for the number of bytes sent without copying them.
    QCOMPARE(fw_host_usart_output(USART3, nullptr, 0), size_t(6));
    QCOMPARE(USART_GetFlagStatus(USART3, USART_FLAG_IDLE), SET);
    // The counter holds the transfers still to come: 64 - 58 gives 6 bytes received. With the
    // buffer far from full, the idle flag is what marks the end of the reply.
    QCOMPARE(64 - DMA_GetCurrDataCounter(DMA1_Channel3), 6);
    QCOMPARE(rx[5], uint8_t(0xFC));
  }

  void serialFlashAnswersReads()
  {
    const uint8_t image[] = {3, 0, 0, 0, 0x10, 0, 0, 0, 'R', 'I', 'F', 'F'};
    fw_host_spiflash_attach(SPI2, GPIOB, 12, image, sizeof image);
    pinInit(GPIOB, GPIO_Pin_12, GPIO_Mode_Out_PP);
    SPI_InitTypeDef s;
    SPI_StructInit(&s);
    s.SPI_Mode = SPI_Mode_Master;
    SPI_Init(SPI2, &s);
    SPI_Cmd(SPI2, ENABLE);
    auto exchange = [](uint8_t out) {
      while (SPI_I2S_GetFlagStatus(SPI2, SPI_I2S_FLAG_TXE) == RESET) {
      }
      SPI_I2S_SendData(SPI2, out);
      while (SPI_I2S_GetFlagStatus(SPI2, SPI_I2S_FLAG_RXNE) == RESET) {
      }
      return uint8_t(SPI_I2S_ReceiveData(SPI2));
    };
    for (uint32_t addr : {8u, 10u}) {
      GPIO_SetBits(GPIOB, GPIO_Pin_12);
      // The falling edge of the select pin starts a new command. Raising the pin first ends the
      // previous read on the second pass.
      GPIO_ResetBits(GPIOB, GPIO_Pin_12);
      // The read command is followed by a 24-bit address, highest byte first.
      exchange(0x03);
      exchange(uint8_t(addr >> 16));
      exchange(uint8_t(addr >> 8));
      exchange(uint8_t(addr));
      // SPI returns one byte for each byte sent, so a filler goes out to fetch the data. The chip
      // advances its address itself: starting at 8 yields elements 8 and 9, starting at 10 the
      // last two.
      QCOMPARE(exchange(0xA5), image[addr]);
      QCOMPARE(exchange(0xA5), image[addr + 1]);
    }
    exchange(0xA5);
    QCOMPARE(exchange(0xA5), uint8_t(0xFF)); /* past the end of the chip's data */
    GPIO_SetBits(GPIOB, GPIO_Pin_12);
    QCOMPARE(exchange(0x03), uint8_t(0xFF)); /* deselected: no answer */
  }

  void flashProgramsLikeTheChip()
  {
    // The cell lies 0x400 into the 2 KB page that starts at 0x08018800. Tests read it through
    // FLASH_BASE, while fw_host_flash takes the chip's address of the same place.
    const uintptr_t cell = FLASH_BASE + 0x18C00;
    auto read = [&](uintptr_t a) { return *reinterpret_cast<volatile uint16_t *>(a); };
    QCOMPARE(read(cell), uint16_t(0xFFFF));
    QCOMPARE(FLASH_ProgramHalfWord(cell, 0x1234), FLASH_ERROR_PG); /* locked */
    QCOMPARE(read(cell), uint16_t(0xFFFF));
    FLASH_Unlock();
    QCOMPARE(FLASH_ProgramHalfWord(cell, 0x1234), FLASH_COMPLETE);
    QCOMPARE(FLASH_ProgramHalfWord(cell + 2, 0xBEEF), FLASH_COMPLETE);
    QCOMPARE(read(cell), uint16_t(0x1234));
    // A half-word that is no longer 0xFFFF refuses new data and sets PGERR, which stays set until
    // it is cleared.
    QCOMPARE(FLASH_ProgramHalfWord(cell, 0x5678), FLASH_ERROR_PG); /* not erased */
    QCOMPARE(FLASH_GetFlagStatus(FLASH_FLAG_PGERR), SET);
    FLASH_ClearFlag(FLASH_FLAG_EOP | FLASH_FLAG_PGERR | FLASH_FLAG_WRPRTERR);
    QCOMPARE(FLASH_GetFlagStatus(FLASH_FLAG_PGERR), RESET);
    QCOMPARE(FLASH_ErasePage(cell), FLASH_COMPLETE);
    QCOMPARE(read(cell + 2), uint16_t(0xFFFF));
    QCOMPARE(*fw_host_flash(0x08018800), uint8_t(0xFF)); /* the whole 2 KB page */
    QCOMPARE(fw_host_flash_erase_count(), 1u);
    FLASH_ProgramHalfWord(cell, 0x0042);
    // The half-word is stored low byte first, so 0x0042 puts 0x42 at the cell's own address.
    QCOMPARE(*fw_host_flash(0x08018C00), uint8_t(0x42));
    FLASH_Lock();
    QCOMPARE(FLASH_ErasePage(cell), FLASH_COMPLETE); /* ignored while locked */
    QCOMPARE(read(cell), uint16_t(0x0042));
  }

  void watchdogAndReset()
  {
    IWDG_WriteAccessCmd(IWDG_WriteAccess_Enable);
    IWDG_SetPrescaler(IWDG_Prescaler_32);
    // A reload value of 562 gives 563 counts at 40 kHz / 32, about 450 ms.
    IWDG_SetReload(562);
    IWDG_ReloadCounter();
    IWDG_Enable();
    // A reload every 100 ms keeps the watchdog quiet for a whole second. After the last one 400 ms
    // still pass without expiry, and the next 100 ms cross the limit.
    for (int i = 0; i < 10; i++) {
      fw_host_run_ms(100);
      IWDG_ReloadCounter();
    }
    QCOMPARE(fw_host_iwdg_expired(), 0);
    fw_host_run_ms(400);
    QCOMPARE(fw_host_iwdg_expired(), 0);
    fw_host_run_ms(100); /* 563 x 128 / 40 kHz = 450 ms without a reload */
    QCOMPARE(fw_host_iwdg_expired(), 1);
    // One reload before the watchdog was enabled and ten in the loop.
    QCOMPARE(fw_host_iwdg_reloads(), 11u);

    QCOMPARE(fw_host_reset_requested(), 0);
    // The upper half is the key without which a write to AIRCR is ignored; bit 2 requests the
    // system reset.
    SCB->AIRCR = 0x05FA0004;
    QCOMPARE(fw_host_reset_requested(), 1);
  }
};

// A class with Q_OBJECT in a .cpp file needs its generated moc code included at the end.
QTEST_APPLESS_MAIN(PeriphTest)
#include "test_periph.moc"

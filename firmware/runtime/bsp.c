/*
 * Brings the board up, drives the status LED and the digital outputs, and turns raw ADC readings
 * into scaled values and a microphone level. bsp_init runs the setup steps in a fixed order; from
 * then on DMA refreshes hwAdcBuffer without the CPU, and the AI family reads the latest sample.
 * SetRGB stores a colour and a mode, which RGB_Serverloop_ISR turns into light on its repeated
 * calls. voice_detect_loop likewise needs repeated calls: it gathers samples from the port in
 * mic_ch and publishes mic_ene, which Detect_Ene returns while choosing the port.
 */
#include "bsp.h"
#include "Control.h"
#include "GUI.h"
#include "Wav_Decode.h"

/* Rows follow the RGB_ colour enum; the columns drive PE13, PE14 and PE15 in that order. */
const uint8_t ColorTab[8][3] = {
    {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 1, 1}, {0, 0, 0}, {1, 1, 0}, {1, 0, 1}, {0, 1, 1},
};

volatile uint8_t RGBCOLOR = RGB_OFF;
volatile uint8_t RGBMODE = RGB_DARK;
volatile uint16_t RGBCnt;
volatile uint16_t hwAdcBuffer[ANALOG_NUM];

volatile uint8_t mic_ch = 1;
volatile uint8_t mic_ene;
/* Starts at half of the 4000 ceiling of ai_scale, so the first difference is not measured from
   zero. */
static volatile int s_micLast = 2000;
static volatile uint64_t s_micSum;
static volatile uint8_t s_micCount;

/* Digital outputs 1..5. */
static GPIO_TypeDef *const IO_GPIOx[DO_NUM] = {GPIOE, GPIOE, GPIOE, GPIOE, GPIOE};
static const uint16_t IO_TableIndex[DO_NUM] = {GPIO_Pin_4, GPIO_Pin_3, GPIO_Pin_2, GPIO_Pin_1, GPIO_Pin_0};

static void out_pp(GPIO_TypeDef *port, uint16_t pins, GPIOSpeed_TypeDef speed)
{
    GPIO_InitTypeDef g;
    g.GPIO_Pin = pins;
    g.GPIO_Mode = GPIO_Mode_Out_PP;
    g.GPIO_Speed = speed;
    GPIO_Init(port, &g);
}

static void input(GPIO_TypeDef *port, uint16_t pins, GPIOMode_TypeDef mode)
{
    GPIO_InitTypeDef g;
    g.GPIO_Pin = pins;
    g.GPIO_Mode = mode;
    g.GPIO_Speed = GPIO_Speed_2MHz;
    GPIO_Init(port, &g);
}

void InitWDT(void)
{
    IWDG_WriteAccessCmd(IWDG_WriteAccess_Enable);
    IWDG_SetPrescaler(IWDG_Prescaler_32);
    /* The watchdog runs from the internal low-speed clock, nominally 40 kHz on this family: 562 *
       32 / 40000 gives about 450 ms. Once enabled it cannot be stopped by software, so the rest of
       the start-up and any long wait must fit in that time or reload it. */
    IWDG_SetReload(562);
    IWDG_ReloadCounter();
    IWDG_Enable();
}

void power_ctrl_interface_init(void)
{
    RCC_APB2PeriphClockCmd(RCC_APB2Periph_GPIOE, ENABLE);
    out_pp(GPIOE, GPIO_Pin_6, GPIO_Speed_2MHz);
    MainPower(1);
}

void InitDryBatDetect(void)
{
    RCC_APB2PeriphClockCmd(RCC_APB2Periph_GPIOE, ENABLE);
    /* With the pull-up the pin reads high until something drives it low. */
    input(GPIOE, GPIO_Pin_12, GPIO_Mode_IPU);
}

void key_interface_init(void)
{
    RCC_APB2PeriphClockCmd(RCC_APB2Periph_GPIOC | RCC_APB2Periph_GPIOE, ENABLE);
    input(GPIOE, GPIO_Pin_5, GPIO_Mode_IPU);
    input(GPIOC, GPIO_Pin_10, GPIO_Mode_IPU);
}

void InitUSBCheck(void)
{
    RCC_APB2PeriphClockCmd(RCC_APB2Periph_GPIOA, ENABLE);
    input(GPIOA, GPIO_Pin_10, GPIO_Mode_IPD);
}

void DO_interface_init(void)
{
    RCC_APB2PeriphClockCmd(RCC_APB2Periph_GPIOE, ENABLE);
    for (int i = 0; i < DO_NUM; i++)
        out_pp(IO_GPIOx[i], IO_TableIndex[i], GPIO_Speed_2MHz);
}

void RGB_interface_init(void)
{
    RCC_APB2PeriphClockCmd(RCC_APB2Periph_GPIOE, ENABLE);
    GPIO_InitTypeDef g;
    g.GPIO_Pin = GPIO_Pin_13 | GPIO_Pin_14 | GPIO_Pin_15;
    g.GPIO_Mode = GPIO_Mode_Out_OD;
    g.GPIO_Speed = GPIO_Speed_2MHz;
    GPIO_Init(GPIOE, &g);
}

void bus_pwr_interface_init(void)
{
    RCC_APB2PeriphClockCmd(RCC_APB2Periph_GPIOA, ENABLE);
    out_pp(GPIOA, GPIO_Pin_4, GPIO_Speed_2MHz);
    GPIO_SetBits(GPIOA, GPIO_Pin_4);
}

void bt_power_init(void)
{
    RCC_APB2PeriphClockCmd(RCC_APB2Periph_GPIOC, ENABLE);
    out_pp(GPIOC, GPIO_Pin_13, GPIO_Speed_2MHz);
    GPIO_ResetBits(GPIOC, GPIO_Pin_13);
}

void audio_interface_init(void)
{
    RCC_APB2PeriphClockCmd(RCC_APB2Periph_GPIOC, ENABLE);
    out_pp(GPIOC, GPIO_Pin_15, GPIO_Speed_2MHz);
    SP_OFF();
}

void adc_interface_init(void)
{
    /* Position in this table is the port number minus one: port 1 is channel 14 (PC4) and port 6
       is channel 15 (PC5). Reordering it renumbers the ports seen by AI. */
    static const uint8_t channel[ANALOG_NUM] = {
        ADC_Channel_14, ADC_Channel_13, ADC_Channel_12, ADC_Channel_11, ADC_Channel_10, ADC_Channel_15,
    };
    RCC_ADCCLKConfig(RCC_PCLK2_Div8);
    RCC_APB2PeriphClockCmd(RCC_APB2Periph_GPIOC | RCC_APB2Periph_ADC1, ENABLE);
    RCC_AHBPeriphClockCmd(RCC_AHBPeriph_DMA1, ENABLE);
    GPIO_InitTypeDef g;
    g.GPIO_Pin = GPIO_Pin_0 | GPIO_Pin_1 | GPIO_Pin_2 | GPIO_Pin_3 | GPIO_Pin_4 | GPIO_Pin_5;
    g.GPIO_Mode = GPIO_Mode_AIN;
    g.GPIO_Speed = GPIO_Speed_2MHz;
    GPIO_Init(GPIOC, &g);

    DMA_InitTypeDef d;
    DMA_DeInit(DMA1_Channel1);
    DMA_StructInit(&d);
    d.DMA_PeripheralBaseAddr = (uintptr_t)&ADC1->DR;
    d.DMA_MemoryBaseAddr = (uintptr_t)hwAdcBuffer;
    d.DMA_DIR = DMA_DIR_PeripheralSRC;
    d.DMA_BufferSize = ANALOG_NUM;
    d.DMA_PeripheralInc = DMA_PeripheralInc_Disable;
    d.DMA_MemoryInc = DMA_MemoryInc_Enable;
    d.DMA_PeripheralDataSize = DMA_PeripheralDataSize_HalfWord;
    d.DMA_MemoryDataSize = DMA_MemoryDataSize_HalfWord;
    /* Circular mode with a buffer as long as the scan keeps slot i tied to channel[i], with no
       interrupt needed to restart the transfer. */
    d.DMA_Mode = DMA_Mode_Circular;
    d.DMA_Priority = DMA_Priority_High;
    d.DMA_M2M = DMA_M2M_Disable;
    DMA_Init(DMA1_Channel1, &d);
    DMA_Cmd(DMA1_Channel1, ENABLE);

    ADC_InitTypeDef a;
    a.ADC_Mode = ADC_Mode_Independent;
    a.ADC_ScanConvMode = ENABLE;
    a.ADC_ContinuousConvMode = ENABLE;
    a.ADC_ExternalTrigConv = ADC_ExternalTrigConv_None;
    a.ADC_DataAlign = ADC_DataAlign_Right;
    a.ADC_NbrOfChannel = ANALOG_NUM;
    ADC_Init(ADC1, &a);
    for (int i = 0; i < ANALOG_NUM; i++)
        ADC_RegularChannelConfig(ADC1, channel[i], (uint8_t)(i + 1), ADC_SampleTime_239Cycles5);
    ADC_TempSensorVrefintCmd(ENABLE);
    ADC_DMACmd(ADC1, ENABLE);
    ADC_Cmd(ADC1, ENABLE);
    /* Calibration needs the ADC already powered by ADC_Cmd and must finish before the first
       conversion starts. */
    ADC_ResetCalibration(ADC1);
    while (ADC_GetResetCalibrationStatus(ADC1))
        ;
    ADC_StartCalibration(ADC1);
    while (ADC_GetCalibrationStatus(ADC1))
        ;
    ADC_SoftwareStartConvCmd(ADC1, ENABLE);
}

static void usb_off(void)
{
    RCC_APB1PeriphClockCmd(RCC_APB1Periph_USB, DISABLE);
    /* One of these lines serves DMA2_Channel4_5_IRQHandler, so that handler can run only if the
       line is enabled again after this call. */
    static const uint8_t lines[3] = {DMA2_Channel4_5_IRQn, USB_LP_CAN1_RX0_IRQn, USBWakeUp_IRQn};
    for (int i = 0; i < 3; i++) {
        NVIC_InitTypeDef n;
        n.NVIC_IRQChannel = lines[i];
        n.NVIC_IRQChannelPreemptionPriority = 0;
        n.NVIC_IRQChannelSubPriority = 0;
        n.NVIC_IRQChannelCmd = DISABLE;
        NVIC_Init(&n);
    }
}

void bsp_init(void)
{
    /* The watchdog comes first, so all later steps run under its time limit. MainPower(1) follows
       early, init_program_space creates the lock for flash writes, and the LED pins are configured
       just before SetRGB because a low output means lit. */
    InitWDT();
    power_service_init();
    power_ctrl_interface_init();
    InitDryBatDetect();
    usb_off();
    key_interface_init();
    Key_Scan_Initial();
    sFLASH_Init();
    InitUSBCheck();
    init_program_space();
    digit_init();
    adc_interface_init();
    pwm_init();
    encoder_init();
    init_control_tab();
    _TIM6_Init();
    DO_interface_init();
    RGB_interface_init();
    SetRGB(RGB_OFF, RGB_DARK);
    bus_pwr_interface_init();
    bus_init();
    i2c_inteface_init();
    bt_power_init();
    bt_interface_init();
    usart5_init();
    audio_interface_init();
}

void SetLight(uint8_t colour)
{
    /* A colour outside the table falls back to RGB_OFF. For example RGB_YELLOW (5) is {1, 1, 0},
       so PE13 and PE14 go low and PE15 goes high. */
    const uint8_t *c = ColorTab[colour < 8 ? colour : RGB_OFF];
    /* Open-drain, low = lit. */
    GPIO_WriteBit(GPIOE, GPIO_Pin_13, c[0] ? Bit_RESET : Bit_SET);
    GPIO_WriteBit(GPIOE, GPIO_Pin_14, c[1] ? Bit_RESET : Bit_SET);
    GPIO_WriteBit(GPIOE, GPIO_Pin_15, c[2] ? Bit_RESET : Bit_SET);
}

void SetRGB(uint8_t colour, uint8_t mode)
{
    /* RGBCnt is left alone, so a blink joins at the current phase. The colour shows at once, and
       the next RGB_Serverloop_ISR call then applies the mode. */
    RGBCOLOR = colour;
    RGBMODE = mode;
    SetLight(colour);
}

void RGB_Serverloop_ISR(void)
{
    uint16_t period, half;
    switch (RGBMODE) {
    case RGB_STEADY:
        SetLight(RGBCOLOR);
        return;
    case RGB_SLOW_BLINK:
        period = 1000;
        half = 500;
        break;
    case RGB_FAST_BLINK:
        period = 200;
        half = 100;
        break;
    default:
        SetLight(RGB_OFF);
        return;
    }
    /* Time is counted in calls. In slow blink the LED is off for counts 1 to 500, lit for 501 to
       1000, and off again at 1001, where the count restarts. A count left over from a slower blink
       exceeds the new period and is reset the same way. */
    RGBCnt++;
    if (RGBCnt > period) {
        SetLight(RGB_OFF);
        RGBCnt = 0;
    } else if (RGBCnt > half) {
        SetLight(RGBCOLOR);
    } else {
        SetLight(RGB_OFF);
    }
}

void _SetDSO(uint8_t index, uint8_t level)
{
    /* index is zero-based; one past the last output is ignored. */
    if (index >= DO_NUM)
        return;
    GPIO_WriteBit(IO_GPIOx[index], IO_TableIndex[index], level ? Bit_SET : Bit_RESET);
}

void setDO(uint8_t mask, uint8_t level)
{
    /* Bit 0 stands for output 1. A mask of 0x05 sets PE4 and PE2, outputs whose bit is clear keep
       their level, and bits 5 to 7 have no effect. */
    for (uint8_t i = 0; i < DO_NUM; i++)
        if (mask & (1u << i))
            _SetDSO(i, level);
}

int ai_scale(uint16_t raw)
{
    /* Readings up to 19 count as zero, so the result jumps from 0 to 26 at raw 20. Above that the
       factor is 1.32 with the fraction dropped: 3030 gives 3999, and from 3031 on the result is
       4000. */
    if (raw <= 19)
        return 0;
    int v = raw * 33 / 25;
    return v > 4000 ? 4000 : v;
}

int _AI(int index)
{
    if (index < 0 || index >= ANALOG_NUM)
        return 0;
    return ai_scale(hwAdcBuffer[index]);
}

int AI(int port)
{
    return (port >= 1 && port <= ANALOG_NUM) ? _AI(port - 1) : 0;
}

int ZW_AI(int port)
{
    /* Port 6 is excluded here; zero and negative ports are turned into 0 by AI. */
    return port <= 5 ? AI(port) : 0;
}

int ZW_DO(int port)
{
    /* The threshold applies to the scaled value: raw 1515 gives 1999 and reads 0, raw 1516 gives
       2001 and reads 1. */
    return ZW_AI(port) > 2000 ? 1 : 0;
}

void voice_detect_loop(void)
{
    int v = AI(mic_ch);
    int d = v - s_micLast;
    if (d < 0)
        d = -d;
    s_micLast = v;
    /* Squaring the change between neighbouring samples removes any constant offset and weights
       loud swings more. */
    s_micSum += (uint64_t)((uint32_t)d * (uint32_t)d);
    s_micCount++;
    /* The window closes on the 101st sample. A steady change of 1000 sums to 101000000, which
       shifts down to 1541 and publishes 77; the cap at 2000 keeps mic_ene within 0 to 100. */
    if (s_micCount > 100) {
        uint64_t level = s_micSum >> 16;
        s_micSum = 0;
        s_micCount = 0;
        if (level > 2000)
            level = 2000;
        mic_ene = (uint8_t)(level / 20);
    }
}

int Detect_Ene(int port)
{
    /* The level returned is from the last closed window, so after a change of port it still
       describes the earlier port until voice_detect_loop closes another window. */
    mic_ch = (uint8_t)port;
    return mic_ene;
}

/*
 * Plays WAV sounds through DAC channel 2, with TIM7 pacing the samples and DMA2 channel 4 moving
 * them. PlaySpeech streams numbered clips from SPI flash through two buffers, refilling one while
 * the other plays, and returns when the clip ends. InitSound plays a sound straight from the
 * DiVoice table and learns of its end from the DMA interrupt. Both share Length, PerSecByte and
 * the hardware, so sound_lock admits one playback at a time. sFLASH_Init must run first to create
 * the lock and bring up the flash bus.
 */
#include "Wav_Decode.h"
#include "bsp.h"

#include <string.h>

#define FLASH_CMD_READ   0x03
#define FLASH_DUMMY      0xA5
#define APB1_CLOCK_HZ    36000000u

/* Next flash byte to read; each read moves it on, so consecutive reads continue where the last one
   ended. */
volatile uint32_t g_SpiAddr;
/* Bytes of the current clip not yet fetched from flash. */
volatile uint32_t Length;
/* Holds the WAV block alignment, that is bytes per mono sample, 1 or 2. */
volatile uint16_t PerSecByte;
volatile uint16_t PlayLength;
uint16_t hwBuff1[SPEECH_BUF_SIZE / 2];
uint16_t hwBuff2[SPEECH_BUF_SIZE / 2];
volatile uint8_t s_tState;

static volatile uint8_t s_playerState;
static uint16_t *pEncode;
/* Samples ready in each buffer; 0 tells PlaySpeech that the clip has ended. */
static uint16_t s_blockSamples[2];
static uint32_t s_blockCount;
/* One DAC, one DMA channel, one timer: one playback at a time. */
static SemaphoreHandle_t s_soundLock;

static const VoiceClips s_voice[2] = {
    {35, 47, 48, 49, 50, 51, 74},
    {60, 59, 71, 70, 73, 74, 72},
};

static uint32_t le32(const uint8_t *p)
{
    return (uint32_t)p[0] | ((uint32_t)p[1] << 8) | ((uint32_t)p[2] << 16) | ((uint32_t)p[3] << 24);
}

static uint16_t le16(const uint8_t *p)
{
    return (uint16_t)(p[0] | (p[1] << 8));
}

/* Returns 0 when the header is usable and 1 otherwise. The fields are read at fixed offsets, so
   the data chunk must directly follow a plain 16-byte format chunk. */
int wav_parse_header(const uint8_t *header, WavInfo *info)
{
    if (memcmp(header, "RIFF", 4) != 0 || memcmp(header + 8, "WAVE", 4) != 0)
        return 1;
    info->sampleRate = (uint16_t)le32(header + 24);
    info->blockAlign = le16(header + 32);
    info->dataSize = le32(header + 40);
    /* A rate of 0 has no timer period, and only 1- and 2-byte mono samples fit the buffers. */
    if (info->sampleRate == 0)
        return 1;
    if (info->blockAlign != 1 && info->blockAlign != 2)
        return 1;
    return 0;
}

/* Turns a signed 16-bit sample into the unsigned 12-bit range of the DAC: -32768 becomes 0, 0
   becomes 2048 and 32767 becomes 4095. */
uint16_t wav_sample12(int16_t sample)
{
    return (uint16_t)((sample >> 4) + 2048);
}

const VoiceClips *voice_clips(int language)
{
    return &s_voice[language == 2 ? 1 : 0];
}

/* Fills clips with the prefix and then the digits without leading zeros: 305 gives the prefix, 3,
   0, 5, and 0 still gives one digit. The caller must provide room for 6 entries, enough for 65535. */
int speech_number_clips(uint16_t n, int language, uint8_t *clips)
{
    const VoiceClips *v = voice_clips(language);
    int count = 0;
    clips[count++] = v->prefix;
    int spoken = 0;
    for (uint32_t div = 10000; div >= 1; div /= 10) {
        uint8_t digit = (uint8_t)((n / div) % 10);
        if (digit != 0 || spoken || div == 1) {
            clips[count++] = (uint8_t)(v->digit0 + digit);
            spoken = 1;
        }
    }
    return count;
}

int get_language_type(void)
{
    uint16_t v = ReadEEPROM(EEPROM_CELL_LANGUAGE);
    /* A cell holding anything but 1 or 2 falls back to language 1. */
    return (v == 1 || v == 2) ? v : 1;
}

/* ---- serial flash ---- */

static void flash_select(int on)
{
    GPIO_WriteBit(GPIOB, GPIO_Pin_12, on ? Bit_RESET : Bit_SET);
}

/* SPI shifts a byte in for each byte out, so reading also needs a byte to send, and the reply must
   be collected each time. */
static uint8_t spi_exchange(uint8_t out)
{
    while (SPI_I2S_GetFlagStatus(SPI2, SPI_I2S_FLAG_TXE) == RESET)
        ;
    SPI_I2S_SendData(SPI2, out);
    while (SPI_I2S_GetFlagStatus(SPI2, SPI_I2S_FLAG_RXNE) == RESET)
        ;
    return (uint8_t)SPI_I2S_ReceiveData(SPI2);
}

void sFLASH_Init(void)
{
    s_soundLock = xSemaphoreCreateMutex();
    RCC_APB2PeriphClockCmd(RCC_APB2Periph_GPIOB, ENABLE);
    RCC_APB1PeriphClockCmd(RCC_APB1Periph_SPI2, ENABLE);
    GPIO_InitTypeDef g;
    g.GPIO_Pin = GPIO_Pin_13 | GPIO_Pin_14 | GPIO_Pin_15;
    g.GPIO_Mode = GPIO_Mode_AF_PP;
    g.GPIO_Speed = GPIO_Speed_50MHz;
    GPIO_Init(GPIOB, &g);
    g.GPIO_Pin = GPIO_Pin_12;
    g.GPIO_Mode = GPIO_Mode_Out_PP;
    GPIO_Init(GPIOB, &g);
    flash_select(0);

    SPI_InitTypeDef s;
    SPI_StructInit(&s);
    s.SPI_Direction = SPI_Direction_2Lines_FullDuplex;
    s.SPI_Mode = SPI_Mode_Master;
    s.SPI_DataSize = SPI_DataSize_8b;
    s.SPI_CPOL = SPI_CPOL_High;
    s.SPI_CPHA = SPI_CPHA_2Edge;
    s.SPI_NSS = SPI_NSS_Soft;
    s.SPI_BaudRatePrescaler = SPI_BaudRatePrescaler_2;
    s.SPI_FirstBit = SPI_FirstBit_MSB;
    s.SPI_CRCPolynomial = 7;
    SPI_Init(SPI2, &s);
    SPI_Cmd(SPI2, ENABLE);
}

void SPI_SetFlashAddress(uint32_t address)
{
    g_SpiAddr = address;
}

/* Sends the read command and a 24-bit address, high byte first, then clocks in count bytes. The
   chip stays selected throughout, since releasing it would end the read. */
void SPI_ReadnByteFromFlash(uint8_t *buffer, uint32_t count)
{
    if (count == 0)
        return;
    uint32_t a = g_SpiAddr;
    flash_select(1);
    spi_exchange(FLASH_CMD_READ);
    spi_exchange((uint8_t)(a >> 16));
    spi_exchange((uint8_t)(a >> 8));
    spi_exchange((uint8_t)a);
    for (uint32_t i = 0; i < count; i++)
        buffer[i] = spi_exchange(FLASH_DUMMY);
    flash_select(0);
    g_SpiAddr = a + count;
}

uint32_t SPI_ReadLongFromFlash(void)
{
    uint8_t b[4];
    SPI_ReadnByteFromFlash(b, 4);
    return le32(b);
}

/* ---- audio output ---- */

void SP_ON(void)
{
    GPIO_SetBits(GPIOC, GPIO_Pin_15);
}

void SP_OFF(void)
{
    GPIO_ResetBits(GPIOC, GPIO_Pin_15);
}

void StopSound(void)
{
    /* Without timer triggers the DAC requests no more samples, so the DMA transfer stalls too. */
    TIM_Cmd(TIM7, DISABLE);
}

static void set_sample_rate(uint16_t rate)
{
    /* The prescaler value 1 halves the timer clock, and the reload sets the sample period: 16000
       Hz gives 2250. Rates below 550 Hz would exceed 16 bits and are held at 65535. A rate of 0
       must be rejected beforehand, as wav_parse_header does. */
    uint32_t reload = APB1_CLOCK_HZ / rate;
    TIM_SetAutoreload(TIM7, (uint16_t)(reload > 0xFFFF ? 0xFFFF : reload));
}

static void audio_setup(uint16_t bytesPerSample, uint16_t rate)
{
    RCC_APB1PeriphClockCmd(RCC_APB1Periph_DAC | RCC_APB1Periph_TIM7, ENABLE);
    RCC_AHBPeriphClockCmd(RCC_AHBPeriph_DMA2, ENABLE);
    RCC_APB2PeriphClockCmd(RCC_APB2Periph_GPIOA, ENABLE);
    GPIO_InitTypeDef g;
    g.GPIO_Pin = GPIO_Pin_5;
    g.GPIO_Mode = GPIO_Mode_AIN;
    g.GPIO_Speed = GPIO_Speed_50MHz;
    GPIO_Init(GPIOA, &g);

    TIM_TimeBaseInitTypeDef tb;
    TIM_TimeBaseStructInit(&tb);
    tb.TIM_Prescaler = 1;
    tb.TIM_Period = 0xFFFF;
    tb.TIM_CounterMode = TIM_CounterMode_Up;
    TIM_TimeBaseInit(TIM7, &tb);
    TIM_SelectOutputTrigger(TIM7, TIM_TRGOSource_Update);
    set_sample_rate(rate);

    DAC_InitTypeDef d;
    DAC_StructInit(&d);
    /* Each TIM7 update triggers a conversion, and the conversion requests the next sample from
       DMA. */
    d.DAC_Trigger = DAC_Trigger_T7_TRGO;
    d.DAC_WaveGeneration = DAC_WaveGeneration_None;
    d.DAC_OutputBuffer = DAC_OutputBuffer_Disable;
    DAC_Init(DAC_Channel_2, &d);
    DAC_Cmd(DAC_Channel_2, ENABLE);
    DAC_DMACmd(DAC_Channel_2, ENABLE);
    (void)bytesPerSample;
}

/* Plays one block; count is in samples, not bytes. One-byte samples go to the 8-bit data register
   and two-byte samples to the 12-bit one, with matching transfer widths. */
static void dma_start(const void *samples, uint32_t count, uint16_t bytesPerSample, int interrupt)
{
    DMA_InitTypeDef d;
    /* The channel must be off while its address and count are changed. */
    DMA_Cmd(DMA2_Channel4, DISABLE);
    DMA_DeInit(DMA2_Channel4);
    DMA_StructInit(&d);
    d.DMA_PeripheralBaseAddr = bytesPerSample == 1 ? (uintptr_t)&DAC->DHR8R2 : (uintptr_t)&DAC->DHR12R2;
    d.DMA_MemoryBaseAddr = (uintptr_t)samples;
    d.DMA_DIR = DMA_DIR_PeripheralDST;
    d.DMA_BufferSize = count;
    d.DMA_PeripheralInc = DMA_PeripheralInc_Disable;
    d.DMA_MemoryInc = DMA_MemoryInc_Enable;
    d.DMA_PeripheralDataSize = bytesPerSample == 1 ? DMA_PeripheralDataSize_Byte : DMA_PeripheralDataSize_HalfWord;
    d.DMA_MemoryDataSize = bytesPerSample == 1 ? DMA_MemoryDataSize_Byte : DMA_MemoryDataSize_HalfWord;
    d.DMA_Mode = DMA_Mode_Normal;
    d.DMA_Priority = DMA_Priority_High;
    d.DMA_M2M = DMA_M2M_Disable;
    DMA_Init(DMA2_Channel4, &d);
    /* A completion flag left from the previous block would make the new one look finished at once. */
    DMA_ClearFlag(DMA2_FLAG_TC4);
    /* PlaySpeech polls the completion flag and passes 0: the interrupt handler would clear the
       flag before the poll saw it. */
    DMA_ITConfig(DMA2_Channel4, DMA_IT_TC, interrupt ? ENABLE : DISABLE);
    DMA_Cmd(DMA2_Channel4, ENABLE);
    TIM_Cmd(TIM7, ENABLE);
}

static void sound_lock(void)
{
    if (s_soundLock != NULL)
        xSemaphoreTake(s_soundLock, portMAX_DELAY);
    /* A built-in sound started without waiting still owns the DAC until its interrupt. */
    while (s_tState == SOUND_PLAYING)
        FW_BUSY_WAIT();
}

static void sound_unlock(void)
{
    if (s_soundLock != NULL)
        xSemaphoreGive(s_soundLock);
}

/* ---- voice clips ---- */

static int slot_of(uint16_t *buf)
{
    return buf == hwBuff1 ? 0 : 1;
}

/* Fills one buffer from flash and records its sample count. The last block may be shorter, and
   with Length already 0 the count is 0, which marks the end. */
static void get_Speech_data(uint16_t *buf)
{
    uint8_t *bytes = (uint8_t *)buf;
    uint16_t samples;
    if (Length <= SPEECH_BUF_SIZE) {
        SPI_ReadnByteFromFlash(bytes, Length);
        samples = (uint16_t)(PerSecByte == 2 ? Length / 2 : Length);
        Length = 0;
    } else {
        uint32_t n = (uint32_t)SPEECH_BLOCK_SAMPLES * PerSecByte;
        SPI_ReadnByteFromFlash(bytes, n);
        samples = SPEECH_BLOCK_SAMPLES;
        Length -= n;
    }
    if (PerSecByte == 2) {
        /* Converts the whole buffer even for a short block; the DMA count keeps the tail from
           being played. */
        for (int i = 0; i < SPEECH_BLOCK_SAMPLES; i++)
            buf[i] = wav_sample12((int16_t)buf[i]);
    }
    s_blockSamples[slot_of(buf)] = samples;
    PlayLength = samples;
    s_blockCount++;
}

/* Flash begins with a clip count, followed by one 4-byte address per clip, so the address of clip
   3 is at byte 12. Returns 0 once the first buffer is playing and the second is filled. */
static int InitSpeech(int clip)
{
    uint8_t header[WAV_HEADER_SIZE];
    WavInfo info;
    /* Tested before the unsigned comparison, where a negative clip number would look huge. */
    if (clip < 1)
        return 1;
    SPI_SetFlashAddress(0);
    uint32_t count = SPI_ReadLongFromFlash();
    if (count < (uint32_t)clip)
        return 1;
    SPI_SetFlashAddress(4u * (uint32_t)clip);
    SPI_SetFlashAddress(SPI_ReadLongFromFlash());
    SPI_ReadnByteFromFlash(header, sizeof header);
    if (wav_parse_header(header, &info) != 0)
        return 1;

    Length = info.dataSize;
    PerSecByte = info.blockAlign;
    s_blockCount = 0;
    audio_setup(PerSecByte, info.sampleRate);
    get_Speech_data(hwBuff1);
    if (s_blockSamples[0] == 0)
        return 1;
    dma_start(hwBuff1, s_blockSamples[0], PerSecByte, 0);
    pEncode = hwBuff2;
    /* Filled while the first buffer is already playing, which shortens the delay before sound
       starts. */
    get_Speech_data(hwBuff2);
    SP_ON();
    return 0;
}

int PlaySpeech(int clip)
{
    sound_lock();
    s_playerState = PLAYER_OPENING;
    if (InitSpeech(clip) != 0) {
        StopSound();
        s_playerState = PLAYER_IDLE;
        sound_unlock();
        return 1;
    }
    for (;;) {
        s_playerState = PLAYER_WAITING;
        while (DMA_GetFlagStatus(DMA2_FLAG_TC4) == RESET)
            FW_BUSY_WAIT();
        DMA_ClearFlag(DMA2_FLAG_TC4);

        /* pEncode is the buffer that was filled while the other one played. */
        uint16_t *next = pEncode;
        if (s_blockSamples[slot_of(next)] == 0)
            break;
        s_playerState = PLAYER_SWITCHING;
        dma_start(next, s_blockSamples[slot_of(next)], PerSecByte, 0);
        pEncode = next == hwBuff1 ? hwBuff2 : hwBuff1;
        /* The buffer that has just finished is refilled while the new one plays; the flash read
           has to beat that playback to avoid a gap. With no data left, its count is set to 0 so
           the loop ends after the current block. */
        if (Length > 0)
            get_Speech_data(pEncode);
        else
            s_blockSamples[slot_of(pEncode)] = 0;
    }
    s_playerState = PLAYER_FINISHING;
    StopSound();
    SP_OFF();
    s_playerState = PLAYER_IDLE;
    sound_unlock();
    return 1;
}

void PlaySensorNum(uint16_t number)
{
    uint8_t clips[6];
    int n = speech_number_clips(number, get_language_type(), clips);
    for (int i = 0; i < n; i++)
        PlaySpeech(clips[i]);
}

/* ---- built-in sound ---- */

int InitSound(int sound, int wait)
{
    WavInfo info;
    uint32_t count = le32(DiVoice);
    /* The table is laid out like the flash, with a count followed by offsets, here relative to
       DiVoice. These checks run before the lock is taken, so a bad number returns without waiting. */
    if (sound < 1 || count < (uint32_t)sound)
        return 1;
    const uint8_t *wav = DiVoice + le32(DiVoice + 4u * (uint32_t)sound);
    if (wav_parse_header(wav, &info) != 0)
        return 1;

    sound_lock();
    Length = info.dataSize;
    PerSecByte = info.blockAlign;
    audio_setup(PerSecByte, info.sampleRate);

    NVIC_InitTypeDef n;
    n.NVIC_IRQChannel = DMA2_Channel4_5_IRQn;
    n.NVIC_IRQChannelPreemptionPriority = 1;
    n.NVIC_IRQChannelSubPriority = 0;
    n.NVIC_IRQChannelCmd = ENABLE;
    NVIC_Init(&n);

    uint32_t samples = PerSecByte == 2 ? Length / 2 : Length;
    /* A DMA run of no samples would never signal its end, so the lock is released and the call
       fails. */
    if (samples == 0) {
        sound_unlock();
        return 1;
    }
    /* Set before the DMA starts; otherwise the interrupt of a very short sound could be
       overwritten and the wait would never end. */
    s_tState = SOUND_PLAYING;
    dma_start(wav + WAV_HEADER_SIZE, samples, PerSecByte, 1);
    SP_ON();
    if (wait) {
        while (s_tState == SOUND_PLAYING)
            FW_BUSY_WAIT();
    }
    /* Without wait the sound may still be playing here; s_tState then holds back the next
       sound_lock. */
    sound_unlock();
    return 0;
}

/* Runs at the end of a built-in sound. Marking it done releases both the wait in InitSound and the
   one in sound_lock. */
void DMA2_Channel4_5_IRQHandler(void)
{
    if (DMA_GetITStatus(DMA2_IT_TC4) != RESET) {
        DMA_ClearITPendingBit(DMA2_IT_TC4);
        s_tState = SOUND_DONE;
        StopSound();
    }
}

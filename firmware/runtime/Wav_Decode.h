#ifndef WAV_DECODE_H
#define WAV_DECODE_H

#include <stdint.h>

#define WAV_HEADER_SIZE  44
#define SPEECH_BUF_SIZE  512
#define SPEECH_BLOCK_SAMPLES 256

#define CLIP_KEY_CLICK   46

enum { PLAYER_IDLE = 0, PLAYER_OPENING = 1, PLAYER_WAITING = 3, PLAYER_SWITCHING = 4, PLAYER_FINISHING = 5 };
enum { SOUND_PLAYING = 1, SOUND_DONE = 2 };

typedef struct {
    uint32_t dataSize;
    uint16_t sampleRate;
    uint16_t blockAlign;  /* 1: 8-bit unsigned, 2: 16-bit signed */
} WavInfo;

/* Voice clips each language uses. */
typedef struct {
    uint8_t digit0;
    uint8_t prefix;
    uint8_t firstSurface;
    uint8_t secondSurface;
    uint8_t calibrationOk;
    uint8_t calibrationFailed;
    uint8_t waitKey;
} VoiceClips;

extern volatile uint32_t g_SpiAddr;
extern volatile uint32_t Length;
extern volatile uint16_t PerSecByte;
extern volatile uint16_t PlayLength;
extern uint16_t hwBuff1[SPEECH_BUF_SIZE / 2];
extern uint16_t hwBuff2[SPEECH_BUF_SIZE / 2];
extern volatile uint8_t s_tState;
extern const uint8_t DiVoice[];

/* 0 when the header is a playable clip. */
int wav_parse_header(const uint8_t *header, WavInfo *info);
/* 16-bit signed sample to the DAC's unsigned 12-bit scale. */
uint16_t wav_sample12(int16_t sample);
/* Clip numbers that speak n in a language: prefix then digits; returns their count (at most 6). */
int speech_number_clips(uint16_t n, int language, uint8_t *clips);
const VoiceClips *voice_clips(int language);

void sFLASH_Init(void);
void SPI_SetFlashAddress(uint32_t address);
uint32_t SPI_ReadLongFromFlash(void);
void SPI_ReadnByteFromFlash(uint8_t *buffer, uint32_t count);
int  PlaySpeech(int clip);
int  InitSound(int sound, int wait);
void PlaySensorNum(uint16_t number);
int  get_language_type(void);
void SP_ON(void);
void SP_OFF(void);
void StopSound(void);
void DMA2_Channel4_5_IRQHandler(void);

#endif

/*
 * Drives the two-channel digital-to-analogue converter. A DAC_InitTypeDef holds the trigger, wave
 * and buffer choices for one channel, and DAC_Init applies them to the channel named in the call.
 * Samples are then written through the per-channel data calls, and take effect directly or on the
 * selected trigger.
 */
#ifndef STM32F10X_DAC_H
#define STM32F10X_DAC_H

#include "stm32f10x.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct {
  uint32_t DAC_Trigger;
  uint32_t DAC_WaveGeneration;
  uint32_t DAC_LFSRUnmask_TriangleAmplitude;
  uint32_t DAC_OutputBuffer;
} DAC_InitTypeDef;

/* TEN plus the TSEL field, as placed in CR for channel 1. */
#define DAC_Trigger_None 0x00000000u
#define DAC_Trigger_T6_TRGO 0x00000004u
#define DAC_Trigger_T8_TRGO 0x0000000Cu
#define DAC_Trigger_T7_TRGO 0x00000014u
#define DAC_Trigger_T5_TRGO 0x0000001Cu
#define DAC_Trigger_T2_TRGO 0x00000024u
#define DAC_Trigger_T4_TRGO 0x0000002Cu
#define DAC_Trigger_Ext_IT9 0x00000034u
/* TEN is 0x04 and TSEL 7 is 7 << 3 = 0x38, together 0x3C. */
#define DAC_Trigger_Software 0x0000003Cu
#define DAC_WaveGeneration_None 0x00000000u
#define DAC_WaveGeneration_Noise 0x00000040u
#define DAC_WaveGeneration_Triangle 0x00000080u
#define DAC_LFSRUnmask_Bit0 0x00000000u
#define DAC_OutputBuffer_Enable 0x00000000u
/* The hardware bit turns the buffer off, so a zeroed field leaves it on. */
#define DAC_OutputBuffer_Disable 0x00000002u

#define DAC_Channel_1 0x00000000u
/* Distance in bits between the channels' CR fields: trigger 0x3C for channel 2 sits at 0x3C0000. */
#define DAC_Channel_2 0x00000010u

/* Offset of the data holding register from DHR12R1 of the channel. */
#define DAC_Align_12b_R 0x00000000u
#define DAC_Align_12b_L 0x00000004u
#define DAC_Align_8b_R 0x00000008u

void DAC_DeInit(void);
void DAC_Init(uint32_t channel, DAC_InitTypeDef *init);
void DAC_StructInit(DAC_InitTypeDef *init);
void DAC_Cmd(uint32_t channel, FunctionalState state);
void DAC_DMACmd(uint32_t channel, FunctionalState state);
void DAC_SetChannel1Data(uint32_t align, uint16_t data);
void DAC_SetChannel2Data(uint32_t align, uint16_t data);
void DAC_SoftwareTriggerCmd(uint32_t channel, FunctionalState state);
uint16_t DAC_GetDataOutputValue(uint32_t channel);

#ifdef __cplusplus
}
#endif

#endif

/*
 * Sets up and reads the STM32F10x converters. A caller fills an ADC_InitTypeDef, by hand or
 * through ADC_StructInit, hands it to ADC_Init, and places channels in the regular sequence with
 * ADC_RegularChannelConfig. The converter is then switched on, calibrated and started, and results
 * are read from the data register or moved by DMA.
 */
#ifndef STM32F10X_ADC_H
#define STM32F10X_ADC_H

#include "stm32f10x.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct {
  uint32_t ADC_Mode;
  FunctionalState ADC_ScanConvMode;
  FunctionalState ADC_ContinuousConvMode;
  uint32_t ADC_ExternalTrigConv;
  uint32_t ADC_DataAlign;
  /* Length of the regular sequence, 1 to 16. ADC_Init stores it minus one, so 3 becomes 2, and 0
     is taken as 1. */
  uint8_t ADC_NbrOfChannel;
} ADC_InitTypeDef;

#define ADC_Mode_Independent 0x00000000u
#define ADC_ExternalTrigConv_T1_CC1 0x00000000u
/* EXTSEL = 7, or 7 << 17, selects the software start bit instead of a timer event. */
#define ADC_ExternalTrigConv_None 0x000E0000u
#define ADC_DataAlign_Right 0x00000000u
#define ADC_DataAlign_Left 0x00000800u

#define ADC_Channel_0 0u
#define ADC_Channel_1 1u
#define ADC_Channel_2 2u
#define ADC_Channel_3 3u
#define ADC_Channel_4 4u
#define ADC_Channel_5 5u
#define ADC_Channel_6 6u
#define ADC_Channel_7 7u
#define ADC_Channel_8 8u
#define ADC_Channel_9 9u
#define ADC_Channel_10 10u
#define ADC_Channel_11 11u
#define ADC_Channel_12 12u
#define ADC_Channel_13 13u
#define ADC_Channel_14 14u
#define ADC_Channel_15 15u
#define ADC_Channel_16 16u
#define ADC_Channel_17 17u
/* Both internal sources stay unpowered until ADC_TempSensorVrefintCmd enables them. */
#define ADC_Channel_TempSensor ADC_Channel_16
#define ADC_Channel_Vrefint ADC_Channel_17

#define ADC_SampleTime_1Cycles5 0u
#define ADC_SampleTime_7Cycles5 1u
#define ADC_SampleTime_13Cycles5 2u
#define ADC_SampleTime_28Cycles5 3u
#define ADC_SampleTime_41Cycles5 4u
#define ADC_SampleTime_55Cycles5 5u
#define ADC_SampleTime_71Cycles5 6u
#define ADC_SampleTime_239Cycles5 7u

#define ADC_FLAG_AWD 0x01u
#define ADC_FLAG_EOC 0x02u
#define ADC_FLAG_JEOC 0x04u
#define ADC_FLAG_JSTRT 0x08u
#define ADC_FLAG_STRT 0x10u

void ADC_DeInit(ADC_TypeDef *ADCx);
void ADC_Init(ADC_TypeDef *ADCx, ADC_InitTypeDef *init);
void ADC_StructInit(ADC_InitTypeDef *init);
void ADC_Cmd(ADC_TypeDef *ADCx, FunctionalState state);
void ADC_DMACmd(ADC_TypeDef *ADCx, FunctionalState state);
/* Ranks count from 1. A rank outside 1 to 16 still changes the sample time but leaves the sequence
   alone. */
void ADC_RegularChannelConfig(ADC_TypeDef *ADCx, uint8_t channel, uint8_t rank, uint8_t sampleTime);
void ADC_ResetCalibration(ADC_TypeDef *ADCx);
FlagStatus ADC_GetResetCalibrationStatus(ADC_TypeDef *ADCx);
void ADC_StartCalibration(ADC_TypeDef *ADCx);
FlagStatus ADC_GetCalibrationStatus(ADC_TypeDef *ADCx);
void ADC_SoftwareStartConvCmd(ADC_TypeDef *ADCx, FunctionalState state);
void ADC_TempSensorVrefintCmd(FunctionalState state);
uint16_t ADC_GetConversionValue(ADC_TypeDef *ADCx);
FlagStatus ADC_GetFlagStatus(ADC_TypeDef *ADCx, uint8_t flag);
void ADC_ClearFlag(ADC_TypeDef *ADCx, uint8_t flag);

#ifdef __cplusplus
}
#endif

#endif

/*
 * Declares the LCD driver's drawing calls, colours and font tables. Coordinates are in pixels from
 * the top left, and colours are RGB565 except where a conversion function says otherwise.
 */
#ifndef ZO_GUI_IO_H
#define ZO_GUI_IO_H

/* Driver of the family's 160 x 80 RGB565 colour LCD (ST7735S command set) on the family
   firmware's byte bus. Lcd_Init once, then from one context at a time. */

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define ZO_LCD_WIDTH 160u
#define ZO_LCD_HEIGHT 80u
#define ZO_LCD_BACKGROUND 0x169Du

/* Lcd_Init fills in width and height; the driver's own drawing uses the constants above instead. */
typedef struct {
  uint16_t width;
  uint16_t height;
  uint8_t rest[10];
} ZoLcdDev;

extern ZoLcdDev lcddev;
extern uint16_t FORE_COLOR;
extern uint16_t BACK_COLOR;
extern uint8_t tp_dev[52];
/* 95 glyphs of 16 bytes, codes 0x20 to 0x7E, plus one byte. */
extern const unsigned char asc16[1521];
/* 94 glyphs of 16 bytes, ending at 0x7D; the next table has the same 94 at 48 bytes each. */
extern const unsigned char asc2_1608[1504];
extern const unsigned char asc2_2412[4512];

void LCD_GPIO_Init(void);
void SPI_WriteData(uint8_t byte);
void Lcd_WriteIndex(uint8_t command);
void Lcd_WriteData(uint8_t parameter);
void LCD_WriteData_16Bit(uint16_t pixel);
void Lcd_WriteReg(uint8_t command, uint8_t parameter);
void Lcd_Reset(void);
void Lcd_Init(void);
/* End coordinates are inclusive here, but exclusive in LCD_Color_Fill. */
void Lcd_SetRegion(uint16_t xStart, uint16_t yStart, uint16_t xEnd, uint16_t yEnd);
void Lcd_SetXY(uint16_t x, uint16_t y);
uint16_t Lcd_ReadPoint(uint16_t x, uint16_t y);
void Lcd_Clear(uint16_t colour);
void LCD_Color_Fill(uint16_t xStart, uint16_t yStart, uint16_t xEnd, uint16_t yEnd, uint16_t colour);
void Gui_DrawPoint(uint16_t x, uint16_t y, uint16_t colour);
void Gui_DrawFont_char(uint16_t x, uint16_t y, uint8_t c);
uint32_t oled_pow(uint8_t base, uint8_t exponent);
void LCD_ShowNum(uint8_t x, uint8_t y, uint16_t number, uint8_t digits);
void lcd_show_char(uint16_t x, uint16_t y, uint8_t c, uint32_t size);
/* The driver ignores mode in this call and the next. */
void lcd_put_strs(uint8_t x, uint8_t y, const char *text, uint8_t mode);
void lcd_put_strs2(uint8_t x, uint8_t y, const char *text, uint8_t mode);
/* The attribute lets the compiler check the arguments against the format. */
void lcd_printf(const char *format, ...) __attribute__((format(printf, 1, 2)));
void Printf(const char *format, ...) __attribute__((format(printf, 1, 2)));
void lcd_show_image(uint16_t x, uint16_t y, uint16_t width, uint16_t height, const uint8_t *pixels);
uint16_t RGB888ToRGB565(uint32_t colour);
uint32_t RGB565ToRGB888(uint16_t pixel);
void lcd_show_log_bat(void);

#ifdef __cplusplus
}
#endif

#endif

/*
 * Draws text, numbers, fills and images on the LCD by setting a rectangular window and streaming
 * 16-bit pixels into it. Every byte passes through SPI_WriteData, and the DC pin, set just before,
 * tells the controller whether it is a command or data. The string functions and the printf-like
 * ones share putStrs, which lays out characters and hands them to lcd_show_char. Lcd_Init has to
 * run first, as it sets up the pins, the bus and the controller.
 */
#include "zo_gui_io.h"

#include <stdarg.h>
#include <stdio.h>

#include "zo_port.h"

#define DC_PIN GPIO_Pin_4
#define RESET_PIN GPIO_Pin_5
/* Screen row 0 is row 26 of the controller's memory. */
#define ROW_OFFSET 26u
#define TEXT_BUFFER_SIZE 196

ZoLcdDev lcddev;
uint16_t FORE_COLOR = 0xFFFF;
/* Overwritten by each lcd_show_char call, so a value set from outside does not last. */
uint16_t BACK_COLOR;
uint8_t tp_dev[52];

/* Glyph tables cover the printable codes from the blank on; other codes draw the blank. */
static const unsigned char *glyph(const unsigned char *font, uint8_t c, uint8_t last, unsigned size)
{
  /* Example: 'A' is 0x41, so with 16-byte glyphs its data starts at 33 * 16 = 528. */
  unsigned k = c >= 0x20u && c <= last ? c - 0x20u : 0u;
  return font + k * size;
}

static void delayMs(uint32_t ms)
{
  /* The volatile counter keeps the empty loop from being optimised away. The real time depends on
     the core clock. */
  for (volatile uint32_t i = 0; i < 7200u * ms + 1u; i++) {
  }
}

void LCD_GPIO_Init(void)
{
  RCC_APB2PeriphClockCmd(RCC_APB2Periph_GPIOA | RCC_APB2Periph_GPIOC, ENABLE);
  GPIO_InitTypeDef pins = {.GPIO_Pin = DC_PIN | RESET_PIN, .GPIO_Speed = GPIO_Speed_50MHz,
                           .GPIO_Mode = GPIO_Mode_Out_PP};
  GPIO_Init(GPIOC, &pins);
}

void SPI_WriteData(uint8_t byte)
{
  co_cpu_wr_b1(byte);
}

void Lcd_WriteIndex(uint8_t command)
{
  GPIO_ResetBits(GPIOC, DC_PIN);
  SPI_WriteData(command);
}

void Lcd_WriteData(uint8_t parameter)
{
  GPIO_SetBits(GPIOC, DC_PIN);
  SPI_WriteData(parameter);
}

void LCD_WriteData_16Bit(uint16_t pixel)
{
  /* One pin change covers both bytes; the high byte goes first. */
  GPIO_SetBits(GPIOC, DC_PIN);
  SPI_WriteData((uint8_t)(pixel >> 8));
  SPI_WriteData((uint8_t)pixel);
}

void Lcd_WriteReg(uint8_t command, uint8_t parameter)
{
  Lcd_WriteIndex(command);
  Lcd_WriteData(parameter);
}

void Lcd_Reset(void)
{
  GPIO_ResetBits(GPIOC, RESET_PIN);
  delayMs(100);
  GPIO_SetBits(GPIOC, RESET_PIN);
  delayMs(50);
}

/* Start-up commands after sleep-out: command, parameter count, parameters. */
static const uint8_t initSequence[] = {
  0xB1, 3, 0x05, 0x3A, 0x3A,
  0xB2, 3, 0x05, 0x3A, 0x3A,
  0xB3, 6, 0x05, 0x3A, 0x3A, 0x05, 0x3A, 0x3A,
  0xB4, 1, 0x03,
  0xC0, 3, 0x62, 0x02, 0x04,
  0xC1, 1, 0xC0,
  0xC2, 2, 0x0D, 0x00,
  0xC3, 2, 0x8D, 0x6A,
  0xC4, 2, 0x8D, 0xEE,
  0xC5, 1, 0x0E,
  0xE0, 16, 0x10, 0x0E, 0x02, 0x03, 0x0E, 0x07, 0x02, 0x07, 0x0A, 0x12, 0x27, 0x37, 0x00, 0x0D, 0x0E, 0x10,
  0xE1, 16, 0x10, 0x0E, 0x03, 0x03, 0x0F, 0x06, 0x02, 0x08, 0x0A, 0x13, 0x26, 0x36, 0x00, 0x0D, 0x0E, 0x10,
  0x3A, 1, 0x05,
  0x36, 1, 0x78,
  0x29, 0,
};

void Lcd_Init(void)
{
  LCD_GPIO_Init();
  co_cpu_bus_init();
  Lcd_Reset();
  /* Sleep-out: the controller needs the pause below before it takes further commands. */
  Lcd_WriteIndex(0x11);
  delayMs(120);
  /* An entry occupies 2 + count bytes, so the first one, with 3 parameters, moves i from 0 to 5. A
     wrong count in the table would make parameters go out as commands. */
  for (unsigned i = 0; i < sizeof initSequence;) {
    Lcd_WriteIndex(initSequence[i]);
    unsigned count = initSequence[i + 1];
    for (unsigned p = 0; p < count; p++)
      Lcd_WriteData(initSequence[i + 2 + p]);
    i += 2 + count;
  }
  Lcd_Clear(ZO_LCD_BACKGROUND);
  lcddev.width = ZO_LCD_WIDTH;
  lcddev.height = ZO_LCD_HEIGHT;
}

/* Both ends are inclusive. Coordinates are cut to 8 bits, and the whole screen maps to rows 26 to
   105. The closing 0x2C makes the data that follows fill the window, row by row. */
void Lcd_SetRegion(uint16_t xStart, uint16_t yStart, uint16_t xEnd, uint16_t yEnd)
{
  Lcd_WriteIndex(0x2A);
  Lcd_WriteData(0x00);
  Lcd_WriteData((uint8_t)xStart);
  Lcd_WriteData(0x00);
  Lcd_WriteData((uint8_t)xEnd);
  Lcd_WriteIndex(0x2B);
  Lcd_WriteData(0x00);
  Lcd_WriteData((uint8_t)(yStart + ROW_OFFSET));
  Lcd_WriteData(0x00);
  Lcd_WriteData((uint8_t)(yEnd + ROW_OFFSET));
  Lcd_WriteIndex(0x2C);
}

void Lcd_SetXY(uint16_t x, uint16_t y)
{
  Lcd_SetRegion(x, y, x, y);
}

/* The bus cannot read: the window is set, nothing comes back. */
uint16_t Lcd_ReadPoint(uint16_t x, uint16_t y)
{
  Lcd_SetXY(x, y);
  return 0;
}

void Lcd_Clear(uint16_t colour)
{
  Lcd_SetRegion(0, 0, ZO_LCD_WIDTH - 1u, ZO_LCD_HEIGHT - 1u);
  Lcd_WriteIndex(0x2C);
  for (unsigned i = 0; i < ZO_LCD_WIDTH * ZO_LCD_HEIGHT; i++)
    LCD_WriteData_16Bit(colour);
}

void LCD_Color_Fill(uint16_t xStart, uint16_t yStart, uint16_t xEnd, uint16_t yEnd, uint16_t colour)
{
  /* Here the end coordinates are exclusive, and an empty or reversed rectangle draws nothing. From
     (0,0) to (10,5) the window is 0..9 by 0..4, which takes 50 pixels. */
  if (xEnd <= xStart || yEnd <= yStart)
    return;
  Lcd_SetRegion(xStart, yStart, xEnd - 1u, yEnd - 1u);
  uint32_t pixels = (uint32_t)(xEnd - xStart) * (uint32_t)(yEnd - yStart);
  for (uint32_t i = 0; i < pixels; i++)
    LCD_WriteData_16Bit(colour);
}

void Gui_DrawPoint(uint16_t x, uint16_t y, uint16_t colour)
{
  /* The window is 2 by 2, but a single pixel is sent and lands in its top left corner. */
  Lcd_SetRegion(x, y, x + 1u, y + 1u);
  LCD_WriteData_16Bit(colour);
}

/* Draws black on white whatever FORE_COLOR and BACK_COLOR say. Each of the 128 pixels sets its own
   window, which is much slower than the streaming in lcd_show_char. */
void Gui_DrawFont_char(uint16_t x, uint16_t y, uint8_t c)
{
  const unsigned char *rows = glyph(asc16, c, 0x7E, 16);
  for (unsigned row = 0; row < 16; row++)
    for (unsigned bit = 0; bit < 8; bit++)
      Gui_DrawPoint(x + bit, y + row, (rows[row] & (0x80u >> bit)) ? 0x0000u : 0xFFFFu);
}

/* An exponent of 0 gives 1. The result wraps at 32 bits, so 10^9 is the largest power of ten that
   comes out right. */
uint32_t oled_pow(uint8_t base, uint8_t exponent)
{
  uint32_t result = 1;
  while (exponent--)
    result *= base;
  return result;
}

/* Decimal digit at a power of ten, by repeated division: 10^k does not fit 32 bits for the
   longer digit counts, and the digits above a 16-bit number are 0. */
static uint8_t decimalDigit(uint16_t number, unsigned power)
{
  uint32_t v = number;
  while (power-- > 0 && v != 0)
    v /= 10u;
  return (uint8_t)(v % 10u);
}

/* Right-aligned in a field of the given digits: 42 in 4 digits gives two blanks and "42". A number
   too long for the field keeps its low digits, 1234 in 2 digits showing "34". */
void LCD_ShowNum(uint8_t x, uint8_t y, uint16_t number, uint8_t digits)
{
  int shown = 0;
  for (unsigned t = 0; t < digits; t++) {
    uint8_t digit = decimalDigit(number, digits - t - 1u);
    uint16_t cx = (uint16_t)(x + 8u * t);
    /* The last position is exempt, so 0 still shows one digit. */
    if (!shown && t + 1u < digits && digit == 0) {
      Gui_DrawFont_char(cx, y, ' ');
      continue;
    }
    shown = 1;
    Gui_DrawFont_char(cx, y, (uint8_t)('0' + digit));
  }
}

static void streamBits(uint8_t bits, unsigned count)
{
  for (unsigned b = 0; b < count; b++)
    LCD_WriteData_16Bit((bits & (0x80u >> b)) ? FORE_COLOR : BACK_COLOR);
}

/* Sizes other than 24 and 16 draw nothing. */
void lcd_show_char(uint16_t x, uint16_t y, uint8_t c, uint32_t size)
{
  BACK_COLOR = ZO_LCD_BACKGROUND;
  if (size == 24) {
    const unsigned char *g = glyph(asc2_2412, c, 0x7D, 48);
    Lcd_SetRegion(x, y, x + 11u, y + 23u);
    /* A row is 12 pixels wide and takes two bytes, 8 bits from the first and the top 4 from the
       second; 48 bytes make 24 rows. */
    for (unsigned i = 0; i < 48; i++)
      streamBits(g[i], i % 2 == 0 ? 8 : 4);
  } else if (size == 16) {
    const unsigned char *g = glyph(asc2_1608, c, 0x7D, 16);
    Lcd_SetRegion(x, y, x + 7u, y + 15u);
    for (unsigned i = 0; i < 16; i++)
      streamBits(g[i], 8);
  }
}

/* One font's text layout: advance per character, line height, and the limits past which
   the text wraps to the next line and back to the top. */
typedef struct {
  uint32_t size;
  uint8_t advance, lineHeight, lastX, lastY;
} TextLayout;

/* 13 characters per line, since x = 156 exceeds 155, and three lines at y = 0, 24 and 48. */
static const TextLayout large = {24, 12, 24, 155, 70};
/* 20 characters per line and five lines. */
static const TextLayout small = {16, 8, 16, 159, 79};

static void putStrs(const TextLayout *layout, uint8_t x, uint8_t y, const char *text)
{
  if (text == NULL)
    return;
  for (; *text != '\0'; text++) {
    /* Unsigned, so bytes above 0x7F do not turn negative; glyph draws them as blanks. */
    uint8_t c = (uint8_t)*text;
    if (c == '\t') {
      /* A tab moves 32 pixels on, not to a fixed column. */
      x += 32;
    } else if (c == '\n') {
      y += layout->lineHeight;
      x = 0;
    } else {
      lcd_show_char(x, y, c, layout->size);
      x += layout->advance;
    }
    /* The wrap happens right after the character that fills the line, so a newline directly behind
       a full line leaves an empty one. */
    if (x > layout->lastX) {
      y += layout->lineHeight;
      x = 0;
    }
    /* Text running past the bottom continues at the top over what is already there. */
    if (y > layout->lastY) {
      y = 0;
      x = 0;
    }
  }
}

void lcd_put_strs(uint8_t x, uint8_t y, const char *text, uint8_t mode)
{
  (void)mode;
  putStrs(&large, x, y, text);
}

void lcd_put_strs2(uint8_t x, uint8_t y, const char *text, uint8_t mode)
{
  (void)mode;
  putStrs(&small, x, y, text);
}

/* Shared by lcd_printf and Printf, so the two must not interrupt each other. */
static char textBuffer[TEXT_BUFFER_SIZE];

/* Formatted text on a screen the family firmware has cleared; longer text is cut. */
static void putFormatted(const TextLayout *layout, const char *format, va_list args)
{
  /* A different function from Lcd_Clear above; the names differ in case alone. It is passed the
     low byte of the colour, 0x9D. */
  LCD_Clear((uint8_t)ZO_LCD_BACKGROUND);
  vsnprintf(textBuffer, sizeof textBuffer, format, args);
  putStrs(layout, 0, 0, textBuffer);
}

void lcd_printf(const char *format, ...)
{
  va_list args;
  va_start(args, format);
  putFormatted(&large, format, args);
  va_end(args);
}

void Printf(const char *format, ...)
{
  va_list args;
  va_start(args, format);
  putFormatted(&small, format, args);
  va_end(args);
}

/* pixels must hold 2 * width * height bytes, low byte of each pixel first. The whole screen is
   cleared beforehand. */
void lcd_show_image(uint16_t x, uint16_t y, uint16_t width, uint16_t height, const uint8_t *pixels)
{
  Lcd_Clear(ZO_LCD_BACKGROUND);
  Lcd_SetRegion(x, y, x + width - 1u, y + height - 1u);
  uint32_t count = (uint32_t)width * height;
  for (uint32_t i = 0; i < count; i++)
    LCD_WriteData_16Bit((uint16_t)(pixels[2 * i] | pixels[2 * i + 1] << 8));
}

uint16_t RGB888ToRGB565(uint32_t colour)
{
  /* Keeps the top 5, 6 and 5 bits of red, green and blue: 0xFF8040 becomes 0xFC08. */
  return (uint16_t)(((colour >> 19) & 0x1Fu) << 11 | ((colour >> 10) & 0x3Fu) << 5 | ((colour >> 3) & 0x1Fu));
}

uint32_t RGB565ToRGB888(uint16_t pixel)
{
  uint32_t p = pixel;
  /* The dropped low bits come back as 0, so 0xFC08 gives 0xF88040 and white gives 0xF8FCF8. */
  return ((p << 8) & 0xF80000u) | ((p << 5) & 0xFC00u) | ((p << 3) & 0xFFu);
}

void lcd_show_log_bat(void)
{
}

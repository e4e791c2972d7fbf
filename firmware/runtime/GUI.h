/*
 * Shares the display state, picture tables and calls for the LED matrices and the segment display.
 * Matrix functions take ports from 1, while LeftPort and RightPort hold them from 0.
 */
#ifndef GUI_H
#define GUI_H

#include <stdint.h>

#define PICTURE_NUM      41
#define ANIMATION_NUM    13
#define SYMBOL_NUM       54
#define SEG_CODE_NUM     19
#define LED_MATRIX_ADDR  0x51
#define LED_MATRIX_REG   2

enum { SCREEN_NONE = 0, SCREEN_EYE = 1, SCREEN_SYMBOL = 2, SCREEN_CUSTOM = 3 };

/* Digit codes of the on-board display (indices into seg). */
enum {
    /* Codes 0 to 9 are the digits themselves, so these start at 10; the highest, 18, must stay
       below SEG_CODE_NUM. */
    SEG_P = 10, SEG_BLANK = 11, SEG_R = 12, SEG_U = 13, SEG_N = 14,
    SEG_r = 15, SEG_u = 16, SEG_n = 17, SEG_MINUS = 18
};

/* Wrapping the rows in a struct lets DisplayCustom take the image by value, where a bare array
   would decay to a pointer. */
typedef struct {
    uint8_t row[8];
} LedImage;

extern volatile uint8_t ScreenMode;
extern volatile uint16_t DisplayId;
extern volatile uint8_t LeftPort;
extern volatile uint8_t RightPort;
extern uint8_t DrawBuf[9];
extern uint8_t DrawBufSymbol[9];
extern uint8_t DrawBufCustom[9];
extern const uint8_t Picture[PICTURE_NUM][8];
extern const int16_t EyeTable[];
extern const uint16_t EyeTableSize;
extern const uint8_t DicPictrue[SYMBOL_NUM][8];
extern const uint8_t seg[SEG_CODE_NUM];
/* Index 0 is the rightmost digit. */
extern volatile uint8_t smgbuf[4];
extern volatile uint8_t scan;
/* One bit per digit, bit 0 for the rightmost. */
extern volatile uint8_t dp;

void DisplayEye(int leftPort, int rightPort, int animation);
void ScreenDisplay_API(void);
void ZV_DisplayPic(int animation);
void DisplayScreen(int port, int symbol);
void DisplayCustom(int port, LedImage image);
void DigitScan(void);
void set_display_num(int16_t n);
void display_screen(int number);
void clr_display(void);
void clear_screen(void);
void set_display_program_idx(uint8_t slot);
void display_run_program_idx(uint8_t slot);
void digit_init(void);

/* Start index in EyeTable of an animation's script, or -1 when there is none. */
int eye_script_start(int animation);

#endif

/*
 * Drives two kinds of display: 8-row LED matrices on the I2C ports and the on-board four-digit
 * segment display. Matrix calls build a frame behind a register byte and send it at once, except
 * for eye animations, which DisplayEye only records and ScreenDisplay_API later plays from the
 * EyeTable script. Segment calls only store digit codes in smgbuf; DigitScan must be called
 * repeatedly to light one digit per call. ScreenMode tells the player whether an animation or a
 * still image owns the matrices.
 */
#include "GUI.h"
#include "bsp.h"
#include "fw_port.h"

#include <string.h>

volatile uint8_t ScreenMode;
volatile uint16_t DisplayId;
volatile uint8_t LeftPort;
volatile uint8_t RightPort;
/* Byte 0 holds the matrix register and stays fixed; callers replace only bytes 1 to 8, the eight
   rows. */
uint8_t DrawBuf[9] = {LED_MATRIX_REG};
uint8_t DrawBufSymbol[9] = {LED_MATRIX_REG};
uint8_t DrawBufCustom[9] = {LED_MATRIX_REG};

volatile uint8_t smgbuf[4] = {SEG_BLANK, SEG_BLANK, SEG_BLANK, SEG_BLANK};
volatile uint8_t scan;
volatile uint8_t dp;

static int matrix_port_ok(int port)
{
    return port >= 1 && port <= I2C_PORT_NUM;
}

/* Writes the 8 rows that follow the register byte of buf to the LED matrix of port p (1..4). */
static void matrix_write(int port, const uint8_t *buf)
{
    if (matrix_port_ok(port))
        i2c_write(&tI2cResource[port - 1], LED_MATRIX_ADDR, 0, buf[0], 8, (uint8_t *)&buf[1]);
}

void DisplayEye(int leftPort, int rightPort, int animation)
{
    /* Scripts exist for animations 0..12 and ports for 1..4; anything else is ignored. */
    if (animation < 0 || animation >= ANIMATION_NUM || !matrix_port_ok(leftPort) || !matrix_port_ok(rightPort))
        return;
    /* Ports are kept zero-based here, and ZV_DisplayPic adds the 1 back before writing. */
    LeftPort = (uint8_t)(leftPort - 1);
    RightPort = (uint8_t)(rightPort - 1);
    DisplayId = (uint16_t)animation;
    /* The mode is set last, so a player that sees SCREEN_EYE finds the ports and the animation
       already stored. */
    ScreenMode = SCREEN_EYE;
}

/* Scripts lie end to end, each closed by -1, so the start is found by counting terminators. For
   animation 2 the scan passes two -1 entries and returns the index just after the second. */
int eye_script_start(int animation)
{
    if (animation < 0 || animation >= ANIMATION_NUM)
        return -1;
    int passed = 0;
    for (uint16_t i = 0; i < EyeTableSize; i++) {
        if (passed == animation)
            return i;
        if (EyeTable[i] == -1)
            passed++;
    }
    return -1;
}

/* Plays one script: -2 and -3 take a picture number for the left or right port, -10 takes a pause
   in milliseconds, and -1 ends it. Other values are stepped over. */
void ZV_DisplayPic(int animation)
{
    int i = eye_script_start(animation);
    if (i < 0)
        return;
    while ((uint16_t)i < EyeTableSize) {
        /* Checked before each entry, so a non-zero TstCh stops the animation between steps but
           does not shorten a pause already running. */
        if (TstCh() != 0)
            return;
        int16_t entry = EyeTable[i++];
        if (entry == -1)
            return;
        /* These entries need an operand; without this check a table ending on one of them would be
           read past its end. */
        if ((entry == -2 || entry == -3 || entry == -10) && (uint16_t)i >= EyeTableSize)
            return;
        if (entry == -2 || entry == -3) {
            int16_t pic = EyeTable[i++];
            /* The operand has already been consumed, so skipping a bad picture number keeps the
               script in step. */
            if (pic < 0 || pic >= PICTURE_NUM)
                continue;
            memcpy(&DrawBuf[1], Picture[pic], 8);
            matrix_write((entry == -2 ? LeftPort : RightPort) + 1, DrawBuf);
        } else if (entry == -10) {
            int16_t ms = EyeTable[i++];
            vTaskDelay((TickType_t)(ms / portTICK_PERIOD_MS));
        }
    }
}

void ScreenDisplay_API(void)
{
    if (ScreenMode == SCREEN_EYE)
        ZV_DisplayPic(DisplayId);
    else
        vTaskDelay(1000 / portTICK_PERIOD_MS);
}

void DisplayScreen(int port, int symbol)
{
    if (symbol < 0 || symbol >= SYMBOL_NUM || !matrix_port_ok(port))
        return;
    ScreenMode = SCREEN_SYMBOL;
    memcpy(&DrawBufSymbol[1], DicPictrue[symbol], 8);
    matrix_write(port, DrawBufSymbol);
}

void DisplayCustom(int port, LedImage image)
{
    if (!matrix_port_ok(port))
        return;
    ScreenMode = SCREEN_CUSTOM;
    memcpy(&DrawBufCustom[1], image.row, 8);
    matrix_write(port, DrawBufCustom);
}

/* Splits the number into digits with index 0 rightmost, leaving leading places blank. 1005 gives
   1, 0, 0, 5 because placed keeps the inner zeros, while 45 leaves the two left places blank. */
void set_display_num(int16_t number)
{
    int n = number;
    int negative = 0;
    int placed = 0;
    uint8_t d[4] = {SEG_BLANK, SEG_BLANK, SEG_BLANK, SEG_BLANK};

    if (n < 0) {
        n = -n;
        /* A negative number needs one place for the minus sign, so only three digits remain. */
        if (n > 999)
            n = 999;
        negative = 1;
    }
    /* Four digits: anything larger would index past the segment table. */
    if (n > 9999)
        n = 9999;
    if (n >= 1000) {
        d[3] = (uint8_t)(n / 1000);
        n %= 1000;
        placed = 1;
    }
    if (n >= 100) {
        d[2] = (uint8_t)(n / 100);
        n %= 100;
        placed = 1;
    } else if (placed) {
        d[2] = 0;
    }
    if (n >= 10) {
        d[1] = (uint8_t)(n / 10);
        n %= 10;
    } else if (placed) {
        d[1] = 0;
    }
    d[0] = (uint8_t)n;
    if (negative) {
        /* The sign goes into the first blank place left of the digits: -45 shows the minus in
           digit 2, and -999 shows it in digit 3. */
        for (int k = 1; k < 4; k++) {
            if (d[k] == SEG_BLANK) {
                d[k] = SEG_MINUS;
                break;
            }
        }
    }
    /* The number is composed in d first, so the scan does not meet half-finished arithmetic in
       smgbuf. */
    for (int k = 0; k < 4; k++)
        smgbuf[k] = d[k];
}

void display_screen(int number)
{
    if (number > 9999)
        number = 9999;
    /* Limits the value before the cast, since a number outside the int16_t range would not survive
       it. */
    if (number < -32768)
        number = -32768;
    set_display_num((int16_t)number);
}

void clr_display(void)
{
    for (int k = 0; k < 4; k++)
        smgbuf[k] = SEG_BLANK;
}

void clear_screen(void)
{
    clr_display();
}

static uint8_t slot_digit(uint8_t slot)
{
    return slot <= 9 ? slot : SEG_BLANK;
}

void set_display_program_idx(uint8_t slot)
{
    smgbuf[3] = SEG_BLANK;
    smgbuf[2] = SEG_P;
    smgbuf[1] = slot_digit(slot);
    smgbuf[0] = SEG_BLANK;
}

void display_run_program_idx(uint8_t slot)
{
    smgbuf[3] = SEG_R;
    smgbuf[2] = SEG_U;
    smgbuf[1] = SEG_N;
    smgbuf[0] = slot_digit(slot);
}

typedef struct {
    GPIO_TypeDef *port;
    uint16_t pin;
} Line;

/* Segments a..g, then the decimal point. */
static const Line s_segLine[8] = {
    {GPIOE, GPIO_Pin_7}, {GPIOE, GPIO_Pin_11}, {GPIOA, GPIO_Pin_7}, {GPIOB, GPIO_Pin_1},
    {GPIOB, GPIO_Pin_2}, {GPIOE, GPIO_Pin_8}, {GPIOA, GPIO_Pin_6}, {GPIOB, GPIO_Pin_0},
};
/* Digit selects, digit 0 (rightmost) first. */
static const Line s_digitLine[4] = {
    {GPIOB, GPIO_Pin_10}, {GPIOB, GPIO_Pin_11}, {GPIOE, GPIO_Pin_10}, {GPIOE, GPIO_Pin_9},
};

/* Advances to the next digit and lights it alone, so four calls refresh the display. Lines are
   active low: a set pin is off and a reset pin is on. */
void DigitScan(void)
{
    scan = (uint8_t)((scan + 1) & 3);
    /* All digits and segments go off before the new digit is selected, otherwise the previous
       pattern would ghost onto it. */
    for (int k = 0; k < 4; k++)
        GPIO_SetBits(s_digitLine[k].port, s_digitLine[k].pin);
    for (int k = 0; k < 8; k++)
        GPIO_SetBits(s_segLine[k].port, s_segLine[k].pin);
    GPIO_ResetBits(s_digitLine[scan].port, s_digitLine[scan].pin);
    /* Bit n of dp belongs to digit n; dp = 4 lights the point of digit 2. */
    if (dp & (1u << scan))
        GPIO_ResetBits(s_segLine[7].port, s_segLine[7].pin);

    uint8_t code = smgbuf[scan];
    /* A code beyond the table is shown as blank instead of indexing past seg. */
    uint8_t pattern = seg[code < SEG_CODE_NUM ? code : SEG_BLANK];
    for (int k = 0; k < 7; k++) {
        if (pattern & (1u << k))
            GPIO_SetBits(s_segLine[k].port, s_segLine[k].pin);
        else
            GPIO_ResetBits(s_segLine[k].port, s_segLine[k].pin);
    }
}

void digit_init(void)
{
    RCC_APB2PeriphClockCmd(RCC_APB2Periph_GPIOA | RCC_APB2Periph_GPIOB | RCC_APB2Periph_GPIOE, ENABLE);
    GPIO_InitTypeDef g;
    /* Open-drain outputs pull a line low or release it, which suits the active-low wiring. */
    g.GPIO_Mode = GPIO_Mode_Out_OD;
    g.GPIO_Speed = GPIO_Speed_10MHz;
    g.GPIO_Pin = GPIO_Pin_6 | GPIO_Pin_7;
    GPIO_Init(GPIOA, &g);
    g.GPIO_Pin = GPIO_Pin_0 | GPIO_Pin_1 | GPIO_Pin_2 | GPIO_Pin_10 | GPIO_Pin_11;
    GPIO_Init(GPIOB, &g);
    g.GPIO_Pin = GPIO_Pin_7 | GPIO_Pin_8 | GPIO_Pin_9 | GPIO_Pin_10 | GPIO_Pin_11;
    GPIO_Init(GPIOE, &g);
    GPIO_SetBits(GPIOA, GPIO_Pin_6 | GPIO_Pin_7);
    GPIO_SetBits(GPIOB, GPIO_Pin_0 | GPIO_Pin_1 | GPIO_Pin_2 | GPIO_Pin_10 | GPIO_Pin_11);
    GPIO_SetBits(GPIOE, GPIO_Pin_7 | GPIO_Pin_8 | GPIO_Pin_9 | GPIO_Pin_10 | GPIO_Pin_11);
}

/*
 * Follows a line with five sensors and two motors. patr_init stores ports, power scales and sensor
 * mapping, then loads a calibration from EEPROM or has one recorded; the movement calls rely on
 * that state. While moving, Zx repeatedly turns three inner readings into percentages, lets
 * goline_steer choose the wheel powers, and passes them to yd. The outer sensors mark junctions
 * and remember the side on which the line was lost. flag and flag2 carry steering memory between
 * calls, and flag1 tells whether the next move still needs a soft start.
 */
#include "GoLine.h"
#include "Control.h"
#include "Wav_Decode.h"
#include "bsp.h"

void wait(float secs);

#define SOFT_START_POWER 30
#define SOFT_START_SECS  0.1
#define CALIBRATION_GAP  1000
#define CALIBRATION_REPEATS 25

int32_t Pow_a, Pow_b, DCL, DCR, GrayType;
int32_t A1 = 5, A2 = 4, A3 = 3, A4 = 2, A5 = 1;
int32_t Hb1, Hb2, Hb3, Hb4, Hb5, Hb6, Hb7, Hb8, Hb9, Hb10;
int32_t Cz1, Cz5, Cz_2, Cz_4, Cz2, Cz3, Cz4;
int32_t Qd = SOFT_START_POWER;
int32_t flag, flag1, flag2;

static int32_t *const s_position[5] = {&A1, &A2, &A3, &A4, &A5};

/* Maps a position, 1 to 5, through A1 to A5 to its sensor. GrayType picks the gray-line reader or
   a plain analog read; a position out of range reads 0. */
int goline_reading(int position)
{
    if (position < 1 || position > 5)
        return 0;
    int32_t source = *s_position[position - 1];
    return GrayType ? get_Gray_Line((int)source) : ZW_AI((int)source);
}

int goline_normalise(int reading, int background, int span)
{
    /* An uncalibrated position (line = background) has no span: read it as background. */
    if (span == 0)
        return 0;
    /* Background maps to 0 and line to 100: reading 2500 with background 1000 and span 2000 gives
       75. The result is not clamped, so a reading under the background is negative. */
    return (reading - background) * 100 / span;
}

/* Scales each side by its own percentage, which lets unequal motors be matched: left 50 with Pow_a
   80 sends 40. */
void yd(int left, int right)
{
    set_motor((int)DCL, left * (int)Pow_a / 100);
    set_motor((int)DCR, right * (int)Pow_b / 100);
}

/* The cast truncates toward zero, so 50 at 0.65 becomes 32. */
static int scaled(int power, double factor)
{
    return (int)(power * factor);
}

/* Power share for the slowed wheel while the centre sensor dominates; the weaker the centre
   reading, the sharper the correction. The extra step applies only to the left wheel: c = 38 gives
   0.45 there and 0.4 on the right. */
static double centred_factor(int c, int withHalfStep)
{
    if (c > 80) return 0.95;
    if (c > 75) return 0.85;
    if (c > 70) return 0.8;
    if (c > 65) return 0.75;
    if (c > 60) return 0.7;
    if (c > 55) return 0.65;
    if (c > 50) return 0.6;
    if (c > 45) return 0.55;
    if (c > 40) return 0.5;
    if (withHalfStep && c > 35) return 0.45;
    return 0.4;
}

/* Off-centre ladder on C; below its last step the side reading decides. */
static double off_centre_factor(int c, int side, int lastStep)
{
    static const struct { int above; double f; } ladder[] = {
        {60, 0.7}, {55, 0.65}, {50, 0.6}, {45, 0.55}, {40, 0.5}, {35, 0.45},
        {30, 0.4}, {25, 0.35}, {20, 0.3}, {15, 0.25}, {10, 0.2}, {5, 0.15},
    };
    for (unsigned i = 0; i < sizeof ladder / sizeof ladder[0]; i++) {
        /* lastStep ends the ladder early. With c = 8, a lastStep of 5 still reaches the 0.15 step,
           while 10 stops before it and the side reading decides. */
        if (ladder[i].above < lastStep)
            break;
        if (c > ladder[i].above)
            return ladder[i].f;
    }
    /* A weakening side reading means the line is moving further out, so the share falls through
       zero and the inner wheel finally runs backwards. */
    if (side > 70) return 0.1;
    if (side > 60) return 0.05;
    if (side > 50) return 0.0;
    if (side > 40) return -0.05;
    return -0.1;
}

/* Slowing the left wheel steers toward position 2 and slowing the right toward position 4. flagMem
   remembers the side of the last correction, 0 for straight, and flag2Mem the outer sensor that
   last saw the line. With a = 50, L = 30, C = 60, R = 0, the left wheel gets 32 and the right 50. */
int goline_steer(int a, int order, const SteerInput *in, int32_t *flagMem, int32_t *flag2Mem,
                 int *left, int *right)
{
    const int L = in->L, C = in->C, R = in->R;

    /* The later assignment wins when both outer sensors are on the line: position 5 for order 0,
       position 1 otherwise. */
    if (order == 0) {
        if (in->pos1OnLine) *flag2Mem = 1;
        if (in->pos5OnLine) *flag2Mem = 2;
    } else {
        if (in->pos5OnLine) *flag2Mem = 2;
        if (in->pos1OnLine) *flag2Mem = 1;
    }

    if (C > 80 || (C >= L && C >= R && C > 24)) {
        int larger = L > R ? L : R;
        /* Side readings of 5 or less count as noise, so the robot drives straight and the
           correction memory is cleared. */
        if (L == R || larger <= 5) {
            *left = a;
            *right = a;
            *flagMem = 0;
        } else if (L > R) {
            *left = C > 90 ? a : scaled(a, centred_factor(C, 1));
            *right = a;
            *flagMem = 1;
        } else {
            *left = a;
            *right = C > 90 ? a : scaled(a, centred_factor(C, 0));
            *flagMem = 2;
        }
        return 1;
    }

    if (L > R && L > 24) {
        *left = scaled(a, off_centre_factor(C, L, 10));
        *right = a;
        *flagMem = 1;
        return 1;
    }
    if (R > L && R > 24) {
        *left = a;
        *right = scaled(a, off_centre_factor(C, R, 5));
        *flagMem = 2;
        return 1;
    }

    /* The line is lost: turn back toward the side that saw it last. */
    if (*flag2Mem == 1 && L <= 4) {
        *left = scaled(a, -0.3);
        *right = a;
        *flagMem = 1;
        return 1;
    }
    if (*flag2Mem == 2 && R <= 4) {
        *left = a;
        *right = scaled(a, -0.3);
        *flagMem = 2;
        return 1;
    }
    /* No reading is strong enough here, so the last correction continues: gently while the side
       sensor still reads above 12, harder from 6 to 12. Below 6 the previous motor command is left
       running. */
    if (*flagMem == 1) {
        if (L > 12) { *left = scaled(a, -0.15); *right = a; return 1; }
        if (L >= 6) { *left = scaled(a, -0.3); *right = a; return 1; }
        return 0;
    }
    if (*flagMem == 2) {
        if (R > 12) { *left = a; *right = scaled(a, -0.15); return 1; }
        if (R >= 6) { *left = a; *right = scaled(a, -0.3); return 1; }
        return 0;
    }
    if (in->pos1OnLine) { *left = scaled(a, -0.3); *right = a; return 1; }
    if (in->pos5OnLine) { *left = a; *right = scaled(a, -0.3); return 1; }
    return 0;
}

void Zx(int power, int order)
{
    SteerInput in;
    in.L = goline_normalise(goline_reading(2), Hb7, Cz2);
    in.C = goline_normalise(goline_reading(3), Hb8, Cz3);
    in.R = goline_normalise(goline_reading(4), Hb9, Cz4);
    in.pos1OnLine = goline_reading(1) > Cz1;
    in.pos5OnLine = goline_reading(5) > Cz5;
    int l, r;
    /* l and r are set only when goline_steer returns 1; on 0 they must not be used and the motors
       keep their last command. */
    if (goline_steer(power, order, &in, &flag, &flag2, &l, &r))
        yd(l, r);
}

static int32_t half(int32_t a, int32_t b)
{
    return (int32_t)((a + b) / 2.0);
}

/* Cells 0 to 4 hold the line values of positions 1 to 5, and cells 5 to 9 their backgrounds. */
static void load_calibration(void)
{
    int32_t *hb[10] = {&Hb1, &Hb2, &Hb3, &Hb4, &Hb5, &Hb6, &Hb7, &Hb8, &Hb9, &Hb10};
    for (int i = 0; i < 10; i++)
        *hb[i] = ReadEEPROM(i);
    wait(0.1f);
    Cz1 = half(Hb1, Hb6);
    Cz5 = half(Hb5, Hb10);
    Cz_2 = half(Hb2, Hb7);
    Cz_4 = half(Hb4, Hb9);
    /* These are spans, not thresholds, despite names close to Cz_2 and Cz_4; Zx divides by them. */
    Cz2 = Hb2 - Hb7;
    Cz3 = Hb3 - Hb8;
    Cz4 = Hb4 - Hb9;
    Qd = SOFT_START_POWER;
}

void patr_init(int leftPower, int rightPower, int leftPort, int rightPort,
               int s1, int s2, int s3, int s4, int s5, int grayType)
{
    /* The mapping is stored before the calibration test because recording a new calibration
       already reads through it. Each recording is followed by another pass that loads the new
       values. */
    for (;;) {
        Pow_a = leftPower;
        Pow_b = rightPower;
        DCL = leftPort;
        DCR = rightPort;
        GrayType = grayType;
        if (grayType) {
            A1 = 5; A2 = 4; A3 = 3; A4 = 2; A5 = 1;
        } else {
            A1 = s1; A2 = s2; A3 = s3; A4 = s4; A5 = s5;
        }
        load_calibration();
        /* Only the line value of position 1 decides: 4095 or anything below 800 triggers a new
           recording. */
        if (Hb1 != 4095 && Hb1 >= 800)
            break;
        patr_environmental_acquiment();
    }
    flag = 0;
    flag1 = 0;
}

/* Blocks until the wanted key code arrives; other codes taken from GetCh are dropped. */
static void wait_short_press(void)
{
    while (GetCh() != KEY_SHORT_OWNED)
        FW_BUSY_WAIT();
}

static void measure(int32_t value[5])
{
    for (int k = 0; k < 5; k++)
        value[k] = goline_reading(k + 1);
    /* Each pass averages the old value with a new reading, so recent readings weigh most: from
       1000, readings of 2000 give 1500, then 1750. After 25 passes the first sample hardly counts. */
    for (int n = 0; n < CALIBRATION_REPEATS; n++)
        for (int k = 0; k < 5; k++)
            value[k] = (value[k] + goline_reading(k + 1)) / 2;
}

/* Records the line surface first and the background second, each after a spoken prompt and a key
   press. It only writes EEPROM; the Hb values change when patr_init loads them again. */
void patr_environmental_acquiment(void)
{
    const VoiceClips *voice = voice_clips(get_language_type());
    int32_t line[5], background[5];

    button_state(1);
    PlaySpeech(voice->firstSurface);
    wait_short_press();
    measure(line);
    PlaySpeech(voice->secondSurface);
    wait_short_press();
    clr_Goline_KeyFlag();
    measure(background);

    wait(0.1f);
    for (int k = 0; k < 5; k++)
        WriteEEPROM(k, (uint32_t)line[k]);
    for (int k = 0; k < 5; k++)
        WriteEEPROM(5 + k, (uint32_t)background[k]);
    WriteEEPROM(10, 0);

    /* The check reads the cells back, so it has to follow the writes. */
    PlaySpeech(goline_calibration_ok() ? voice->calibrationOk : voice->calibrationFailed);
}

/* A difference of exactly 1000 fails. */
int goline_calibration_ok(void)
{
    for (int k = 0; k < 5; k++)
        if (!(ReadEEPROM(k) - ReadEEPROM(5 + k) > CALIBRATION_GAP))
            return 0;
    return 1;
}

static double elapsed(float start)
{
    return (double)seconds() - (double)start;
}

/* Follows the line for secs seconds and stops. The soft start counts toward that time, and a move
   shorter than 0.1 s ends inside it. */
void patr_time(int power, float secs)
{
    yd(power, power);
    float start = seconds();
    if (flag1 == 0 && power > SOFT_START_POWER) {
        while (elapsed(start) < SOFT_START_SECS && elapsed(start) < secs) {
            Zx(SOFT_START_POWER, 1);
            FW_BUSY_WAIT();
        }
    }
    while (elapsed(start) < secs) {
        Zx(power, 1);
        FW_BUSY_WAIT();
    }
    /* A following move skips the soft start until a turn or a plain motor move clears this. */
    flag1 = 1;
    yd(0, 0);
}

/* Steers until the two sensors have seen the line within 70 ms of each other. */
static void steer_to_crossing(int power, int order, int posA, int32_t thrA, int posB, int32_t thrB)
{
    /* The starting times lie 1000 seconds apart, so the loop cannot end before both sensors have
       reported. Sightings at 12.00 and 12.05 end it; 12.00 and 12.10 do not. */
    double timeA = -6000.0, timeB = -5000.0;
    while (timeA - timeB > 0.07 || timeB - timeA > 0.07) {
        if (goline_reading(posA) > thrA)
            timeA = seconds();
        if (goline_reading(posB) > thrB)
            timeB = seconds();
        Zx(power, order);
        FW_BUSY_WAIT();
    }
}

/* Leaving is judged at 80 percent of the entry threshold, so jitter around the threshold does not
   end the wait early: entry at 2000 is left at 1600. */
static int either_above(int posA, int32_t thrA, int posB, int32_t thrB)
{
    return goline_reading(posA) > 0.8 * thrA || goline_reading(posB) > 0.8 * thrB;
}

/* Follows the line to a junction, rolls over it, drives straight for secondsAfter seconds and
   stops. Type 1 waits for both outer sensors, 0 for position 1, 2 for position 5, and other types
   for positions 2 and 4. */
void patr_road(int type, int power, int secondsAfter)
{
    float start = seconds();
    if (flag1 == 0 && power > SOFT_START_POWER) {
        /* The soft start also ends when an outer sensor reaches its threshold, so a junction close
           to the start is not missed. */
        while (elapsed(start) < SOFT_START_SECS && goline_reading(1) < Cz1 && goline_reading(5) < Cz5) {
            Zx(SOFT_START_POWER, type);
            FW_BUSY_WAIT();
        }
    }
    if (type == 1) {
        steer_to_crossing(power, 1, 1, Cz1, 5, Cz5);
        while (either_above(1, Cz1, 5, Cz5)) {
            Zx(power, 1);
            FW_BUSY_WAIT();
        }
    } else if (type == 0 || type == 2) {
        int pos = type == 0 ? 1 : 5;
        int32_t thr = type == 0 ? Cz1 : Cz5;
        while (goline_reading(pos) < thr) {
            Zx(power, type);
            FW_BUSY_WAIT();
        }
        while (goline_reading(pos) > 0.8 * thr) {
            Zx(power, type);
            FW_BUSY_WAIT();
        }
    } else {
        steer_to_crossing(power, type, 2, Cz_2, 4, Cz_4);
        /* Here the crossing covers the sensors used for steering, so the robot drives straight
           until both pairs have left it. */
        while (either_above(2, Cz_2, 4, Cz_4)) {
            yd(power, power);
            FW_BUSY_WAIT();
        }
        while (either_above(1, Cz1, 5, Cz5)) {
            yd(power, power);
            FW_BUSY_WAIT();
        }
    }
    yd(power, power);
    wait((float)secondsAfter);
    yd(0, 0);
    flag1 = 1;
}

static void wait_position(int position, int32_t threshold)
{
    while (goline_reading(position) < threshold)
        FW_BUSY_WAIT();
}

/* Turns until the line has passed under the sensors in sequence. In either direction, type 0 stops
   at position 2, type 1 at position 3 and type 2 at position 4. */
void patr_turn(int type, int leftPower, int rightPower)
{
    const int32_t line[5] = {Hb1, Hb2, Hb3, Hb4, Hb5};
    const int32_t bg[5] = {Hb6, Hb7, Hb8, Hb9, Hb10};
    int32_t mid[5];
    for (int k = 0; k < 5; k++)
        mid[k] = (line[k] + bg[k]) / 2;

    yd(leftPower, rightPower);
    /* The slower side is the inside of the turn, so the line reaches that outer sensor first.
       Equal powers take the right-hand branch. */
    if (leftPower < rightPower) {
        wait_position(1, mid[0]);
        wait_position(2, mid[1]);
        if (type == 1) {
            wait_position(3, mid[2]);
        } else if (type == 2) {
            wait_position(3, mid[2]);
            wait_position(4, mid[3]);
        }
    } else {
        wait_position(5, mid[4]);
        wait_position(4, mid[3]);
        if (type == 1) {
            wait_position(3, mid[2]);
        } else if (type == 0) {
            wait_position(3, mid[2]);
            wait_position(2, mid[1]);
        }
    }
    /* A 50 ms reverse pulse brakes the turn before the motors are switched off. */
    yd(-leftPower, -rightPower);
    wait(0.05f);
    yd(0, 0);
    flag = 0;
    flag1 = 0;
}

void motor_time(int leftPower, int rightPower, float secs)
{
    yd(leftPower, rightPower);
    wait(secs);
    yd(0, 0);
    flag = 0;
    flag1 = 0;
}

/* Moves both motors by a count without following the line. A port outside 1 to 4 is left out of
   the mask and does not move. */
void motor_ds_angle(int leftPower, int rightPower, int angle)
{
    int speed[MOTOR_NUM] = {0, 0, 0, 0};
    uint8_t mask = 0;
    if (DCL >= 1 && DCL <= MOTOR_NUM) {
        mask |= (uint8_t)(1u << (DCL - 1));
        speed[DCL - 1] = leftPower * (int)Pow_a / 100;
    }
    if (DCR >= 1 && DCR <= MOTOR_NUM) {
        mask |= (uint8_t)(1u << (DCR - 1));
        speed[DCR - 1] = rightPower * (int)Pow_b / 100;
    }
    /* One unit of angle is 432 counts, half of COUNTS_PER_REV, so an angle of 2 asks for 864. */
    set_motor_ad(mask, angle * 432, speed[0], speed[1], speed[2], speed[3]);
    flag = 0;
    flag1 = 0;
}

int motor_sensor_holds(int reading, int comparison, int value)
{
    switch (comparison) {
    case CMP_GREATER: return reading > value;
    case CMP_LESS: return reading < value;
    case CMP_EQUAL: return reading == value;
    case CMP_NOT_EQUAL: return reading != value;
    default: return 0;
    }
}

/* Drives for as long as the comparison holds and stops once it fails. An unknown comparison never
   holds, so the motors stop after the first reading. Here sensor is a direct input number, not a
   line position. */
void motor_sensor(int leftPower, int rightPower, int sensor, int comparison, int value)
{
    yd(leftPower, rightPower);
    for (;;) {
        int reading = GrayType ? get_Gray(sensor) : ZW_AI(sensor);
        if (!motor_sensor_holds(reading, comparison, value))
            break;
        FW_BUSY_WAIT();
    }
    yd(0, 0);
    flag = 0;
    flag1 = 0;
}

void patr_button(void)
{
    button_state(1);
    PlaySpeech(voice_clips(get_language_type())->waitKey);
    wait_short_press();
    clr_Goline_KeyFlag();
}

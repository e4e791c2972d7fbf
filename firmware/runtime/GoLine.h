#ifndef GOLINE_H
#define GOLINE_H

#include <stdint.h>

/* The sensor positions A1..A5 are globals of GoLine.c; they are not declared here because
   the robot API header uses A1 and A2 as analog port constants. */

extern int32_t Pow_a, Pow_b, DCL, DCR, GrayType;
extern int32_t Hb1, Hb2, Hb3, Hb4, Hb5, Hb6, Hb7, Hb8, Hb9, Hb10;
extern int32_t Cz1, Cz5, Cz_2, Cz_4, Cz2, Cz3, Cz4;
extern int32_t Qd;
extern int32_t flag, flag1, flag2;

enum { CMP_GREATER = 1, CMP_LESS = 2, CMP_EQUAL = 3, CMP_NOT_EQUAL = 4 };

typedef struct {
    int L, C, R;      /* normalised readings of positions 2, 3, 4 */
    int pos1OnLine;   /* position 1 reads above Cz1 */
    int pos5OnLine;   /* position 5 reads above Cz5 */
} SteerInput;

/* One steering decision: updates the steering memories; returns 1 with the two drive values,
   or 0 when the motors stay as they are. */
int goline_steer(int power, int order, const SteerInput *in, int32_t *flagMem, int32_t *flag2Mem,
                 int *left, int *right);
/* (reading - background) * 100 / span; 0 for a span of 0. */
int goline_normalise(int reading, int background, int span);
int goline_reading(int position);
/* The stored calibration: every line value above its background by more than 1000. */
int goline_calibration_ok(void);

void yd(int left, int right);
void patr_init(int leftPower, int rightPower, int leftPort, int rightPort,
               int s1, int s2, int s3, int s4, int s5, int grayType);
void patr_environmental_acquiment(void);
void Zx(int power, int order);
void patr_road(int type, int power, int secondsAfter);
void patr_time(int power, float secs);
void patr_turn(int type, int leftPower, int rightPower);
void motor_time(int leftPower, int rightPower, float secs);
void motor_ds_angle(int leftPower, int rightPower, int angle);
void motor_sensor(int leftPower, int rightPower, int sensor, int comparison, int value);
void patr_button(void);
int  motor_sensor_holds(int reading, int comparison, int value);

#endif

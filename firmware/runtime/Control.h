/*
 * Declares the motor layer: tuning constants, one PID_t speed-loop record per motor, per-motor
 * state arrays, and the calls that set speeds or request moves. Measured encoder deltas enter
 * through motor_control_step, one entry per motor. The state is global and volatile because
 * interrupt code and ordinary code share it.
 */
#ifndef CONTROL_H
#define CONTROL_H

#include <stdint.h>

#define MOTOR_NUM            4
#define ENCODER_CENTRE       32767
#define COUNTS_PER_REV       864
#define SPEED_FULL_COUNTS    64
#define STALL_WINDOW_CALLS   51
#define STALL_MOVE_LIMIT     20
#define STALL_CRAWL_TARGET   5
#define STALL_RECOVER_TICKS  25
#define PID_INTEGRAL_LIMIT   250

typedef struct {
    int32_t mode;           /* 1 idle, 0 active */
    /* With COUNTS_PER_REV at 864, a target of 64 means 6400 counts a second, about 7.4 revolutions
       a second. */
    int32_t target;         /* counts per 10 ms */
    int32_t measured;
    int32_t error;
    int32_t errorChange;
    int32_t lastError;
    int32_t prevError;
    int32_t integral;
    float   output;
} PID_t;

/* Active is 0, so a record that has only been zeroed counts as active; idle has to be stored
   explicitly. */
enum { PID_ACTIVE = 0, PID_IDLE = 1 };

/* Volatile forces a real memory access each time but does not make a read-modify-write atomic
   against the interrupt. */
extern volatile int32_t Encode[MOTOR_NUM];
extern volatile int32_t Position[MOTOR_NUM];
extern volatile int16_t s_iStallingJudgeDistance[MOTOR_NUM];
extern volatile uint8_t s_chMotorReverseFlag[MOTOR_NUM];
extern volatile uint8_t s_chMotorStallingFlag[MOTOR_NUM];
extern volatile uint8_t s_ChRecoverCount[MOTOR_NUM];
extern volatile uint8_t s_chStallingPreventionActionFlag[MOTOR_NUM];
extern volatile int16_t s_iGoalSpeedBackup[MOTOR_NUM];
extern volatile PID_t pid[MOTOR_NUM];
extern float Proportion;
extern float Integral;
extern float Derivative;

void set_motor(int port, int speed);
void reverse_motor(int port);
int  motor_encoder(int port);
void reset_motor_encoder(int port);
void set_motor_new(int port, int duty);
void ZW_Motor_Distance(int port, int counts, int speed);
void motor_angle(int port, int speed, int degrees);
void ZW_DaulMotor_Distance(int port1, int port2, int speed1, int speed2, int counts);
void daulMotor_angle(int port1, int port2, int speed1, int speed2, int degrees);
/* Bit port - 1 of mask selects a motor and s1 to s4 follow port order; the one counts value is
   shared by the selected motors. */
void set_motor_ad(uint8_t mask, int counts, int s1, int s2, int s3, int s4);
uint8_t get_single_motor_stalling_flag(uint8_t index);
void clr_single_motor_stalling_flag(uint8_t index);

/* Compare values of the two PWM channels of one motor for a duty; pure, used by set_motor_new. */
void motor_pwm_pair(int port, int duty, uint16_t *chLow, uint16_t *chHigh);

void pwm_init(void);
void encoder_init(void);
void init_control_tab(void);
void _TIM6_Init(void);
void TIM6_IRQHandler(void);

/* One 10 ms step on measured deltas: positions, stall rule, speed loop (the interrupt's body). */
void motor_control_step(const int32_t delta[MOTOR_NUM]);
void motor_stalling_prevention(void);
void Speed_PID(int i);

#endif

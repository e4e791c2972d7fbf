/*
 * Runs four motors in closed loop on speed, with stall protection on top. set_motor turns a
 * percentage into a target in encoder counts per step; the TIM6 interrupt then reads the encoder
 * timers and calls motor_control_step, which updates positions, looks for stalls and lets
 * Speed_PID set the PWM duty. The distance and angle functions start motors and wait for Position
 * to reach a count, so they depend on that interrupt running. Public motor functions take ports
 * from 1, while the arrays, Speed_PID and the stalling flag accessors count from 0.
 */
#include "Control.h"
#include "fw_port.h"

/* Counts moved during the latest step. */
volatile int32_t Encode[MOTOR_NUM];
/* Running sum of the steps. It starts at ENCODER_CENTRE, but counts from 0 after
   reset_motor_encoder or a distance move. */
volatile int32_t Position[MOTOR_NUM] = {ENCODER_CENTRE, ENCODER_CENTRE, ENCODER_CENTRE, ENCODER_CENTRE};
/* ENCODER_CENTRE plus the movement within the current stall window. */
volatile int16_t s_iStallingJudgeDistance[MOTOR_NUM] = {ENCODER_CENTRE, ENCODER_CENTRE, ENCODER_CENTRE, ENCODER_CENTRE};
volatile uint8_t s_chMotorReverseFlag[MOTOR_NUM];
volatile uint8_t s_chMotorStallingFlag[MOTOR_NUM];
/* Steps left after a stall has ended, during which set_motor does not change the target. */
volatile uint8_t s_ChRecoverCount[MOTOR_NUM];
/* Set while s_iGoalSpeedBackup holds a target waiting to be restored. */
volatile uint8_t s_chStallingPreventionActionFlag[MOTOR_NUM];
volatile int16_t s_iGoalSpeedBackup[MOTOR_NUM];
volatile PID_t pid[MOTOR_NUM];

float Proportion = 5.0f;
float Integral = 0.1f;
float Derivative = 0.0f;

static uint8_t s_chStallCallCount;

/* Encoder timers in motor order. */
static TIM_TypeDef *const s_encoderTimer[MOTOR_NUM] = {TIM3, TIM2, TIM1, TIM5};

static int valid_motor(int port)
{
    return port >= 1 && port <= MOTOR_NUM;
}

void set_motor(int port, int speed)
{
    if (!valid_motor(port))
        return;
    int i = port - 1;
    int value = s_chMotorReverseFlag[i] ? -speed : speed;

    /* A stop also ends the stall state, so the next speed command is accepted. */
    if (speed == 0 && s_chMotorStallingFlag[i])
        s_chMotorStallingFlag[i] = 0;
    /* While a motor is stalled or recovering, a new speed is dropped and not remembered; the stall
       code owns the target then. */
    if (!s_chMotorStallingFlag[i] && s_ChRecoverCount[i] == 0) {
        pid[i].mode = PID_ACTIVE;
        /* The target is counts per control step: a speed of 50 asks for half of SPEED_FULL_COUNTS. */
        pid[i].target = value * SPEED_FULL_COUNTS / 100;
    }
    /* A stop takes effect at once instead of at the next control step. Idle mode comes first, so
       the interrupt does not start the PID again. */
    if (speed == 0) {
        pid[i].mode = PID_IDLE;
        set_motor_new(port, 0);
    }
}

/* Toggles, so a second call undoes the first. The new direction applies from the next set_motor;
   encoder readings keep their sign. */
void reverse_motor(int port)
{
    if (valid_motor(port))
        s_chMotorReverseFlag[port - 1] ^= 1;
}

int motor_encoder(int port)
{
    return valid_motor(port) ? (int)Position[port - 1] : 0;
}

void reset_motor_encoder(int port)
{
    if (!valid_motor(port))
        return;
    /* Keeps the control interrupt away from the write. Interrupts are on afterwards, whatever
       their state was before. */
    __disable_irq();
    Position[port - 1] = 0;
    __enable_irq();
}

/* Turns a signed duty into compare values for a motor's two channels, one of which stays 0. Duty
   50 gives 50 * 36 = 1800, on the low channel for port 1 and on the high one for port 2. */
void motor_pwm_pair(int port, int duty, uint16_t *chLow, uint16_t *chHigh)
{
    if (duty > 100)
        duty = 100;
    if (duty < -100)
        duty = -100;
    int d = -duty; /* the wiring reverses the sign */
    uint16_t compare = (uint16_t)((d < 0 ? -d : d) * 36);

    *chLow = 0;
    *chHigh = 0;
    if (d == 0)
        return;
    /* Motors 1 and 3 drive forward on the higher channel, motors 2 and 4 on the lower one. */
    int forwardOnHigh = (port == 1 || port == 3);
    if ((d > 0) == forwardOnHigh)
        *chHigh = compare;
    else
        *chLow = compare;
}

/* Sets the duty directly, without the reverse flag or the PID. For a motor in PID_ACTIVE the next
   control step overwrites it. */
void set_motor_new(int port, int duty)
{
    if (!valid_motor(port))
        return;
    uint16_t lo, hi;
    motor_pwm_pair(port, duty, &lo, &hi);
    switch (port) {
    case 1: TIM_SetCompare3(TIM8, lo); TIM_SetCompare4(TIM8, hi); break;
    case 2: TIM_SetCompare1(TIM8, lo); TIM_SetCompare2(TIM8, hi); break;
    case 3: TIM_SetCompare3(TIM4, lo); TIM_SetCompare4(TIM4, hi); break;
    default: TIM_SetCompare1(TIM4, lo); TIM_SetCompare2(TIM4, hi); break;
    }
}

/* Bit 0 of mask selects motor 1. Blocks until any one selected motor has covered counts in either
   direction, then stops all the selected ones. */
void set_motor_ad(uint8_t mask, int counts, int s1, int s2, int s3, int s4)
{
    const int speed[MOTOR_NUM] = {s1, s2, s3, s4};
    /* Only four motors exist: higher mask bits select nothing. */
    mask &= 0x0F;
    if (mask == 0)
        return;
    for (int i = 0; i < MOTOR_NUM; i++) {
        if (mask & (1u << i)) {
            Position[i] = 0;
            set_motor(i + 1, speed[i]);
        }
    }
    /* Position advances in the TIM6 interrupt and there is no timeout, so the wait lasts as long
       as no selected motor gets there. With counts of 0 or less it ends on the first pass. */
    for (;;) {
        int reached = 0;
        for (int i = 0; i < MOTOR_NUM; i++) {
            if (mask & (1u << i)) {
                int32_t p = Position[i];
                if ((p < 0 ? -p : p) >= counts)
                    reached = 1;
            }
        }
        if (reached)
            break;
        FW_BUSY_WAIT();
    }
    for (int i = 0; i < MOTOR_NUM; i++)
        if (mask & (1u << i))
            set_motor(i + 1, 0);
}

void ZW_Motor_Distance(int port, int counts, int speed)
{
    if (!valid_motor(port))
        return;
    int s[MOTOR_NUM] = {0, 0, 0, 0};
    s[port - 1] = speed;
    set_motor_ad((uint8_t)(1u << (port - 1)), counts, s[0], s[1], s[2], s[3]);
}

void motor_angle(int port, int speed, int degrees)
{
    /* Multiplying before dividing loses less than one count. The direction comes from the sign of
       speed; negative degrees give a negative count, which ends the move at once. */
    ZW_Motor_Distance(port, degrees * COUNTS_PER_REV / 360, speed);
}

void ZW_DaulMotor_Distance(int port1, int port2, int speed1, int speed2, int counts)
{
    uint8_t mask = 0;
    /* The limit of 8 keeps the bit inside the 8-bit mask; set_motor_ad discards the bits for ports
       5 to 8. Ports 2 and 3 give 0x02 | 0x04 = 0x06. */
    if (port1 >= 1 && port1 <= 8)
        mask |= (uint8_t)(1u << (port1 - 1));
    if (port2 >= 1 && port2 <= 8)
        mask |= (uint8_t)(1u << (port2 - 1));
    int s[MOTOR_NUM];
    /* If both ports are the same, speed2 applies. */
    for (int m = 1; m <= MOTOR_NUM; m++)
        s[m - 1] = (m == port2) ? speed2 : (m == port1) ? speed1 : 0;
    set_motor_ad(mask, counts, s[0], s[1], s[2], s[3]);
}

void daulMotor_angle(int port1, int port2, int speed1, int speed2, int degrees)
{
    ZW_DaulMotor_Distance(port1, port2, speed1, speed2, degrees * COUNTS_PER_REV / 360);
}

uint8_t get_single_motor_stalling_flag(uint8_t index)
{
    return index < MOTOR_NUM ? s_chMotorStallingFlag[index] : 0;
}

void clr_single_motor_stalling_flag(uint8_t index)
{
    if (index < MOTOR_NUM)
        s_chMotorStallingFlag[index] = 0;
}

/* Called once per control step. Every STALL_WINDOW_CALLS steps it compares each motor's movement
   with STALL_MOVE_LIMIT. A motor that hardly moved is slowed to a crawl with its target saved;
   once it moves again, the target returns after STALL_RECOVER_TICKS steps. */
void motor_stalling_prevention(void)
{
    s_chStallCallCount++;
    /* Counted down before the window check, so a count set below keeps its full length. */
    for (int i = 0; i < MOTOR_NUM; i++)
        if (s_ChRecoverCount[i])
            s_ChRecoverCount[i]--;

    if (s_chStallCallCount >= STALL_WINDOW_CALLS) {
        s_chStallCallCount = 0;
        for (int i = 0; i < MOTOR_NUM; i++) {
            /* 16-bit difference: the accumulator wraps as soon as the motor moves forward. */
            int16_t moved = (int16_t)(uint16_t)(ENCODER_CENTRE - s_iStallingJudgeDistance[i]);
            int dist = moved < 0 ? -moved : moved;
            if (dist <= STALL_MOVE_LIMIT) {
                /* A motor already at crawl speed does not qualify, which keeps the saved target
                   from being replaced by the crawl value while the stall lasts. */
                if (pid[i].target > STALL_CRAWL_TARGET || pid[i].target < -STALL_CRAWL_TARGET) {
                    s_iGoalSpeedBackup[i] = (int16_t)pid[i].target;
                    s_chStallingPreventionActionFlag[i] = 1;
                    pid[i].target = pid[i].target > 0 ? STALL_CRAWL_TARGET : -STALL_CRAWL_TARGET;
                    s_chMotorStallingFlag[i] = 1;
                }
            } else if (s_chMotorStallingFlag[i]) {
                s_chMotorStallingFlag[i] = 0;
                s_ChRecoverCount[i] = STALL_RECOVER_TICKS;
            }
            s_iStallingJudgeDistance[i] = ENCODER_CENTRE;
        }
    }

    for (int i = 0; i < MOTOR_NUM; i++) {
        if (s_chStallingPreventionActionFlag[i] && !s_chMotorStallingFlag[i] && s_ChRecoverCount[i] == 0) {
            s_chStallingPreventionActionFlag[i] = 0;
            pid[i].target = s_iGoalSpeedBackup[i];
        }
    }
}

/* One control step for motor i. With the default gains and a cleared record, target 20 and
   measured 10 give an error of 10, so 10 * 5 + 10 * 0.1 = 51 percent duty. */
void Speed_PID(int i)
{
    volatile PID_t *p = &pid[i];
    p->error = p->target - p->measured;
    p->errorChange = p->lastError - p->prevError;

    int32_t e = p->error;
    /* Errors of up to 3 counts do not accumulate, so the integral holds still near the target. */
    if (e > 3 || e < -3)
        p->integral += e;
    /* An integral left from the opposite direction is dropped instead of being worked off slowly,
       which limits overshoot. */
    if (e < -2 && p->integral > 0)
        p->integral = 0;
    if (e > 2 && p->integral < 0)
        p->integral = 0;
    /* Bounded so that a long-lasting error cannot build up a sum that takes many steps to unwind. */
    if (p->integral > PID_INTEGRAL_LIMIT)
        p->integral = PID_INTEGRAL_LIMIT;
    if (p->integral < -PID_INTEGRAL_LIMIT)
        p->integral = -PID_INTEGRAL_LIMIT;

    /* lastError has to be passed on before it is overwritten. */
    p->prevError = p->lastError;
    p->lastError = e;

    /* During a stall the integral alone pushes the motor, which keeps the force low. */
    float prop = s_chMotorStallingFlag[i] ? 0.0f : (float)e * Proportion;
    float out = prop + (float)p->integral * Integral + (float)p->errorChange * Derivative;
    if (out > 100.0f)
        out = 100.0f;
    if (out < -100.0f)
        out = -100.0f;
    p->output = out;
    set_motor_new(i + 1, (int)out);
}

static void clear_record(int i)
{
    volatile PID_t *p = &pid[i];
    p->mode = PID_IDLE;
    p->target = 0;
    p->measured = 0;
    p->error = 0;
    p->errorChange = 0;
    p->lastError = 0;
    p->prevError = 0;
    p->integral = 0;
    p->output = 0.0f;
}

/* delta holds the counts each motor moved since the previous step. */
void motor_control_step(const int32_t delta[MOTOR_NUM])
{
    for (int i = 0; i < MOTOR_NUM; i++) {
        Encode[i] = delta[i];
        Position[i] += delta[i];
        /* Added as unsigned 16-bit values so that the sum wraps in a defined way; the stall check
           undoes the wrap with its own 16-bit difference. */
        s_iStallingJudgeDistance[i] = (int16_t)(uint16_t)((uint16_t)s_iStallingJudgeDistance[i] + (uint16_t)delta[i]);
    }
    /* Before the PID loop, so that a changed target already applies in this step. */
    motor_stalling_prevention();
    for (int i = 0; i < MOTOR_NUM; i++) {
        pid[i].measured = delta[i];
        /* An idle record is wiped at each step, so a restart begins without old integral or
           errors. This also removes a target the stall code has just restored to a stopped motor. */
        if (pid[i].mode == PID_ACTIVE)
            Speed_PID(i);
        else
            clear_record(i);
    }
}

void TIM6_IRQHandler(void)
{
    /* Left pending, the flag would bring the handler straight back. */
    TIM_ClearITPendingBit(TIM6, TIM_IT_Update);
    int32_t delta[MOTOR_NUM];
    for (int i = 0; i < MOTOR_NUM; i++) {
        /* Counting starts from the middle, so backward movement shows as a negative delta: a
           counter 5 below the centre gives -5. */
        delta[i] = (int32_t)TIM_GetCounter(s_encoderTimer[i]) - ENCODER_CENTRE;
        TIM_SetCounter(s_encoderTimer[i], ENCODER_CENTRE);
    }
    motor_control_step(delta);
}

void init_control_tab(void)
{
    /* Power-up state of every motor: records idle and zeroed, no stall, counters centred. */
    s_chStallCallCount = 0;
    /* The reverse flags are not touched and survive this reset. */
    for (int i = 0; i < MOTOR_NUM; i++) {
        clear_record(i);
        Encode[i] = 0;
        Position[i] = ENCODER_CENTRE;
        s_iStallingJudgeDistance[i] = ENCODER_CENTRE;
        s_chMotorStallingFlag[i] = 0;
        s_ChRecoverCount[i] = 0;
        s_chStallingPreventionActionFlag[i] = 0;
        s_iGoalSpeedBackup[i] = 0;
    }
}

static void timer_pins(GPIO_TypeDef *port, uint16_t pins, GPIOMode_TypeDef mode)
{
    GPIO_InitTypeDef g;
    g.GPIO_Pin = pins;
    g.GPIO_Mode = mode;
    g.GPIO_Speed = GPIO_Speed_50MHz;
    GPIO_Init(port, &g);
}

static void pwm_timer(TIM_TypeDef *tim)
{
    TIM_TimeBaseInitTypeDef tb;
    TIM_TimeBaseStructInit(&tb);
    /* Prescaler 1 halves the clock and the period gives 3600 counts per cycle, hence 36 compare
       counts per percent of duty. */
    tb.TIM_Prescaler = 1;
    tb.TIM_Period = 3599;
    tb.TIM_ClockDivision = TIM_CKD_DIV1;
    tb.TIM_CounterMode = TIM_CounterMode_Up;
    TIM_TimeBaseInit(tim, &tb);

    TIM_OCInitTypeDef oc;
    TIM_OCStructInit(&oc);
    /* In this mode the output is low while the counter is below the compare value. Compare 0
       therefore holds it high, and 3600 holds it low for the whole cycle. */
    oc.TIM_OCMode = TIM_OCMode_PWM2;
    oc.TIM_OutputState = TIM_OutputState_Enable;
    oc.TIM_Pulse = 0;
    oc.TIM_OCPolarity = TIM_OCPolarity_High;
    oc.TIM_OCIdleState = TIM_OCIdleState_Set;
    TIM_OC1Init(tim, &oc);
    TIM_OC2Init(tim, &oc);
    TIM_OC3Init(tim, &oc);
    TIM_OC4Init(tim, &oc);
    /* With preload a new compare value takes effect at the next cycle, not in the middle of one. */
    TIM_OC1PreloadConfig(tim, TIM_OCPreload_Enable);
    TIM_OC2PreloadConfig(tim, TIM_OCPreload_Enable);
    TIM_OC3PreloadConfig(tim, TIM_OCPreload_Enable);
    TIM_OC4PreloadConfig(tim, TIM_OCPreload_Enable);
    TIM_Cmd(tim, ENABLE);
    /* TIM8 is an advanced timer and drives its pins only with the main output enabled. */
    TIM_CtrlPWMOutputs(tim, ENABLE);
}

void pwm_init(void)
{
    RCC_APB2PeriphClockCmd(RCC_APB2Periph_GPIOC | RCC_APB2Periph_GPIOD | RCC_APB2Periph_AFIO | RCC_APB2Periph_TIM8, ENABLE);
    RCC_APB1PeriphClockCmd(RCC_APB1Periph_TIM4, ENABLE);
    /* Releases PB3, PB4 and PA15 from JTAG, which encoder_init needs as inputs; serial wire
       debugging still works. */
    GPIO_PinRemapConfig(GPIO_Remap_SWJ_JTAGDisable, ENABLE);
    GPIO_PinRemapConfig(GPIO_Remap_TIM4, ENABLE);
    timer_pins(GPIOC, GPIO_Pin_6 | GPIO_Pin_7 | GPIO_Pin_8 | GPIO_Pin_9, GPIO_Mode_AF_PP);
    timer_pins(GPIOD, GPIO_Pin_12 | GPIO_Pin_13 | GPIO_Pin_14 | GPIO_Pin_15, GPIO_Mode_AF_PP);
    pwm_timer(TIM8);
    pwm_timer(TIM4);
    for (int m = 1; m <= MOTOR_NUM; m++)
        set_motor_new(m, 0);
}

static void encoder_timer(TIM_TypeDef *tim)
{
    TIM_TimeBaseInitTypeDef tb;
    TIM_TimeBaseStructInit(&tb);
    tb.TIM_Prescaler = 0;
    tb.TIM_Period = 0xFFFF;
    tb.TIM_ClockDivision = TIM_CKD_DIV1;
    tb.TIM_CounterMode = TIM_CounterMode_Up;
    TIM_TimeBaseInit(tim, &tb);
    /* Counts on the edges of the first input, with the second giving the direction. */
    TIM_EncoderInterfaceConfig(tim, TIM_EncoderMode_TI1, TIM_ICPolarity_Rising, TIM_ICPolarity_Rising);

    TIM_ICInitTypeDef ic;
    TIM_ICStructInit(&ic);
    ic.TIM_Channel = TIM_Channel_1;
    ic.TIM_ICFilter = 6;
    TIM_ICInit(tim, &ic);
    /* Starting from the centre makes the first interrupt see no false movement. */
    TIM_SetCounter(tim, ENCODER_CENTRE);
    TIM_Cmd(tim, ENABLE);
}

void encoder_init(void)
{
    RCC_APB2PeriphClockCmd(RCC_APB2Periph_GPIOA | RCC_APB2Periph_GPIOB | RCC_APB2Periph_AFIO | RCC_APB2Periph_TIM1, ENABLE);
    RCC_APB1PeriphClockCmd(RCC_APB1Periph_TIM2 | RCC_APB1Periph_TIM3 | RCC_APB1Periph_TIM5, ENABLE);
    /* Moves TIM3 to PB4 and PB5, and the next line moves TIM2 to PA15 and PB3. */
    GPIO_PinRemapConfig(GPIO_PartialRemap_TIM3, ENABLE);
    GPIO_PinRemapConfig(GPIO_FullRemap_TIM2, ENABLE);
    timer_pins(GPIOB, GPIO_Pin_3 | GPIO_Pin_4 | GPIO_Pin_5, GPIO_Mode_IPD);
    timer_pins(GPIOA, GPIO_Pin_0 | GPIO_Pin_1 | GPIO_Pin_8 | GPIO_Pin_9 | GPIO_Pin_15, GPIO_Mode_IPD);
    for (int i = 0; i < MOTOR_NUM; i++)
        encoder_timer(s_encoderTimer[i]);
}

/* Starts the control interrupt, so the encoder and PWM timers should be set up before it. */
void _TIM6_Init(void)
{
    RCC_APB1PeriphClockCmd(RCC_APB1Periph_TIM6, ENABLE);
    TIM_TimeBaseInitTypeDef tb;
    TIM_TimeBaseStructInit(&tb);
    /* Divides by 720 and counts 1001 ticks per interrupt, about 10 ms with a 72 MHz timer clock.
       Changing it alters the meaning of speed targets, gains and stall times, which are all per
       step. */
    tb.TIM_Prescaler = 719;
    tb.TIM_Period = 1000;
    tb.TIM_CounterMode = TIM_CounterMode_Up;
    TIM_TimeBaseInit(TIM6, &tb);
    /* Setting up the time base raises the update flag; without clearing it the first interrupt
       would come immediately. */
    TIM_ClearITPendingBit(TIM6, TIM_IT_Update);
    TIM_ITConfig(TIM6, TIM_IT_Update, ENABLE);

    NVIC_InitTypeDef n;
    n.NVIC_IRQChannel = TIM6_IRQn;
    n.NVIC_IRQChannelPreemptionPriority = 0;
    n.NVIC_IRQChannelSubPriority = 1;
    n.NVIC_IRQChannelCmd = ENABLE;
    NVIC_Init(&n);
    TIM_Cmd(TIM6, ENABLE);
}

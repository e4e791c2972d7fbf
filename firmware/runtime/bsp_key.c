/*
 * Runs the board's housekeeping from the SysTick interrupt: key scanning, battery supervision,
 * countdown timers, display refresh and the watchdog. A small state machine debounces two inputs
 * in turn and posts its result in Key, which a later tick acts on once the scheduler runs, unless
 * GetCh has collected it first. A program that polls the key claims it, and presses then post
 * codes the tick does not act on. The counters and scan state are globals shared between the
 * interrupt and ordinary code.
 */
#include "bsp.h"
#include "Control.h"
#include "GUI.h"
#include "Wav_Decode.h"

#define KEY_DEBOUNCE_MS 30
/* Counted from the debounced press, so the long event comes about 30 + 1500 ticks after first
   contact. */
#define KEY_LONG_MS     1500
#define KEY_REPEAT_MS   300
#define BATT_HOLD_MS    2000

enum { KS_START = 0, KS_SAMPLE = 1, KS_RELEASED = 2, KS_PRESSED = 4 };
enum { KEY_EVT_SHORT = 0, KEY_EVT_OTHER = 1, KEY_EVT_LONG = 3, KEY_EVT_REPEAT = 4 };

KeyFunc s_tKeyFunc = {KEY_ST_POWER_LOCK, 0, 0, 0, {key_up_scan, key_down_scan}};
volatile uint8_t s_chState;
volatile uint16_t v_hwKeyTimer;
volatile uint16_t Key;
volatile uint16_t KeyGoLineFlag;
volatile uint32_t SystemTimeCnt;
volatile uint32_t SystemTimeCnt_10MS;
volatile uint32_t TimingDelay;
volatile uint32_t MotorbreakTimeout;
volatile uint32_t EyeUpdateTimes;
volatile uint16_t v_hwPlayPageInterval;
volatile uint32_t nobuttontime;
volatile uint16_t batt;
uint16_t BATT_LOW_VALUE;
uint16_t BATT_EMPTY_VALUE;
volatile uint32_t battlowtime;
volatile uint32_t battEmptytime;
volatile uint32_t battFulltime;
volatile uint8_t cntd;

/* Set once the board has released its power latch: the service stops, the watchdog is left to expire. */
static volatile uint8_t s_poweredOff;

uint8_t key_down_scan(void)
{
    return GPIO_ReadInputDataBit(GPIOE, GPIO_Pin_5) == Bit_RESET;
}

uint8_t key_up_scan(void)
{
    return GPIO_ReadInputDataBit(GPIOC, GPIO_Pin_10) == Bit_RESET;
}

/* Starting with the power lock means both inputs must be seen released, one after the other,
   before a press counts. A key still held at start-up is therefore not taken as a command. */
void Key_Scan_Initial(void)
{
    KeyGoLineFlag = 0;
    s_tKeyFunc.status = KEY_ST_POWER_LOCK;
    s_tKeyFunc.index = 0;
    s_tKeyFunc.eventId = 0;
    s_tKeyFunc.eventCode = 0;
    s_chState = KS_START;
    v_hwKeyTimer = 0;
}

static void key_released(KeyFunc *k)
{
    k->status &= (uint8_t)~(KEY_ST_PRESSED | KEY_ST_PRESS_DEB);
    /* Release goes through three stages: start the debounce, set RELEASED once the timer is zero,
       then act here and hand the scan to the other input. A pressed sample in between clears both
       bits and starts it over. */
    if (k->status & KEY_ST_RELEASED) {
        k->index = (uint8_t)(k->index == 0 ? 1 : 0);
        /* The lock survives the move from input 0 to input 1 and is dropped on the way back. */
        k->status = (k->index == 1 && (k->status & KEY_ST_POWER_LOCK)) ? KEY_ST_POWER_LOCK : 0;
        /* The eventId test rules out the initial state, where eventCode 0 also reads as
           KEY_EVT_SHORT. A long press has changed eventCode by now, so letting go of it posts
           nothing. */
        if (k->eventId != 0 && k->eventCode == KEY_EVT_SHORT) {
            Key = KeyGoLineFlag ? KEY_SHORT_OWNED : KEY_STOP;
            k->eventId = 2;
            k->eventCode = KEY_EVT_OTHER;
        }
    } else if (k->status & KEY_ST_RELEASE_DEB) {
        if (v_hwKeyTimer == 0)
            k->status |= KEY_ST_RELEASED;
    } else {
        k->status |= KEY_ST_RELEASE_DEB;
        v_hwKeyTimer = KEY_DEBOUNCE_MS;
    }
}

static void key_pressed(KeyFunc *k)
{
    k->status &= (uint8_t)~(KEY_ST_RELEASE_DEB | KEY_ST_RELEASED);
    if (k->status & KEY_ST_POWER_LOCK)
        return;
    if (!(k->status & KEY_ST_PRESSED)) {
        if (!(k->status & KEY_ST_PRESS_DEB)) {
            k->status |= KEY_ST_PRESS_DEB;
            v_hwKeyTimer = KEY_DEBOUNCE_MS;
        } else if (v_hwKeyTimer == 0) {
            k->status |= KEY_ST_PRESSED;
            v_hwKeyTimer = KEY_LONG_MS;
            k->eventId = (uint8_t)(k->index + 1);
            /* Input 0 gets KEY_EVT_OTHER, so it is debounced but its release never writes Key. */
            k->eventCode = k->index == 1 ? KEY_EVT_SHORT : KEY_EVT_OTHER;
        }
    } else if (!(k->status & KEY_ST_REPEAT)) {
        if (v_hwKeyTimer == 0) {
            k->status |= KEY_ST_REPEAT;
            v_hwKeyTimer = KEY_REPEAT_MS;
            k->eventCode = KEY_EVT_LONG;
            if (k->index == 1)
                Key = KeyGoLineFlag ? KEY_LONG_OWNED : KEY_POWER;
        }
    } else if (v_hwKeyTimer == 0) {
        k->eventCode = KEY_EVT_REPEAT;
        v_hwKeyTimer = KEY_REPEAT_MS;
    }
}

void key_detection(void)
{
    KeyFunc *k = &s_tKeyFunc;
    switch (s_chState) {
    case KS_START:
        k->status &= KEY_ST_POWER_LOCK;
        s_chState = KS_SAMPLE;
        break;
    case KS_SAMPLE:
        /* Sampling and handling take alternate ticks. The mask keeps the index inside the
           two-entry scan table. */
        s_chState = k->scan[k->index & 1]() ? KS_PRESSED : KS_RELEASED;
        break;
    case KS_RELEASED:
        key_released(k);
        s_chState = KS_SAMPLE;
        break;
    case KS_PRESSED:
        key_pressed(k);
        s_chState = KS_SAMPLE;
        break;
    default:
        s_chState = KS_START;
        break;
    }
}

uint16_t TstCh(void)
{
    return Key;
}

/* Consumes the pending key, where TstCh leaves it in place; 0 means none was waiting and no click
   is played. */
uint16_t GetCh(void)
{
    uint16_t k = Key;
    if (k != 0)
        PlaySpeech(CLIP_KEY_CLICK);
    Key = 0;
    return k;
}

/* Polling with any keyId claims the key until clr_Goline_KeyFlag is called, though only 1 can
   report a press. */
int button_state(int keyId)
{
    KeyGoLineFlag = 1;
    return (keyId == 1 && key_down_scan()) ? 1 : 0;
}

void clr_Goline_KeyFlag(void)
{
    KeyGoLineFlag = 0;
}

float seconds(void)
{
    return (float)(SystemTimeCnt / 1000.0);
}

void reset_time(void)
{
    __disable_irq();
    SystemTimeCnt = 0;
    __enable_irq();
}

void MainPower(uint8_t on)
{
    GPIO_WriteBit(GPIOE, GPIO_Pin_6, on ? Bit_SET : Bit_RESET);
}

int get_battery(void)
{
    /* Multiplying before dividing keeps the precision: a reading of 2048 gives 1650, then (1650 +
       100) * 4 = 7000. */
    return (AI(6) * 3300 / 4096 + 100) * 4;
}

void power_service_init(void)
{
    s_poweredOff = 0;
    nobuttontime = 0;
    battlowtime = 0;
    battEmptytime = 0;
    battFulltime = 0;
}

static void all_motors_off(void)
{
    TIM_SetCompare1(TIM8, 0);
    TIM_SetCompare2(TIM8, 0);
    TIM_SetCompare3(TIM8, 0);
    TIM_SetCompare4(TIM8, 0);
    TIM_SetCompare1(TIM4, 0);
    TIM_SetCompare2(TIM4, 0);
    TIM_SetCompare3(TIM4, 0);
    TIM_SetCompare4(TIM4, 0);
    for (int m = 1; m <= MOTOR_NUM; m++)
        set_motor_new(m, 0);
}

static void power_off(void)
{
    MainPower(0);
    s_poweredOff = 1;
}

/* Called once per tick, so the counts are in ticks. Only a good reading clears the low and empty
   counts; a voltage wavering between those two bands keeps adding to both. */
static void battery_step(int schedulerRunning)
{
    batt = (uint16_t)get_battery();
    if (batt < BATT_EMPTY_VALUE) {
        battEmptytime++;
        battFulltime = 0;
    } else if (batt < BATT_LOW_VALUE) {
        battlowtime++;
        battFulltime = 0;
    } else {
        battlowtime = 0;
        battEmptytime = 0;
        battFulltime++;
    }
    /* The test for equality sets the light once per spell, on the 2000th good reading in a row. */
    if (battFulltime == BATT_HOLD_MS) {
        SetRGB(RGB_WHITE, schedulerRunning ? RGB_SLOW_BLINK : RGB_STEADY);
        battFulltime = BATT_HOLD_MS + 1;
    }
    if (battlowtime == BATT_HOLD_MS)
        SetRGB(RGB_RED, RGB_SLOW_BLINK);
    if (battEmptytime > BATT_HOLD_MS)
        power_off();
}

void SysTick_Handler(void)
{
    if (s_poweredOff)
        return;
    int running = xTaskGetSchedulerState() != taskSCHEDULER_NOT_STARTED;
    /* The kernel's tick handler may run only after the scheduler has started, while SysTick is
       already enabled before that. */
    if (running) {
        xPortSysTickHandler();
        if (Key == KEY_STOP) {
            all_motors_off();
            NVIC_SystemReset();
        } else if (Key == KEY_POWER) {
            all_motors_off();
            SetRGB(RGB_OFF, RGB_DARK);
            clr_display();
            DigitScan();
            /* The handler does not return from here. Feeding the watchdog prevents a reset, which
               would start the program again while the supply lasts. */
            MainPower(0);
            for (;;)
                IWDG_ReloadCounter();
        }
    }

    if (++cntd > 2) {
        DigitScan();
        cntd = 0;
    }
    voice_detect_loop();

    if (++nobuttontime > INACTIVITY_LIMIT) {
        power_off();
        return;
    }

    key_detection();
    RGB_Serverloop_ISR();

    if (EyeUpdateTimes)
        EyeUpdateTimes--;
    if (MotorbreakTimeout)
        MotorbreakTimeout--;
    if (TimingDelay)
        TimingDelay--;

    SystemTimeCnt++;
    SystemTimeCnt_10MS++;

    battery_step(running);
    /* battery_step may just have released the power latch, and the watchdog must not be fed after
       that. */
    if (s_poweredOff)
        return;

    IWDG_ReloadCounter();

    if (v_hwPlayPageInterval)
        v_hwPlayPageInterval--;
    /* Counting down after key_detection makes 30 set in tick T read as zero in tick T + 30. */
    if (v_hwKeyTimer)
        v_hwKeyTimer--;
}

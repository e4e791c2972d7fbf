/* Platform and module headers first: the API header defines short constant names (A, B, C...). */
#include "Control.h"
#include "GUI.h"
#include "GoLine.h"
#include "Wav_Decode.h"
#include "bsp.h"

#include <math.h>
#include <limits.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>

#include "zelvorine.h"

/* Raw analog count above which a touch or a black line registers; on the 4000-count scale used by
   the percentage reporters it is the halfway point. */
#define ANALOG_HIGH     2000
#define OBSTACLE_LOW    500
/* Readings from 800 to 2000 match neither line colour on a single sensor, which keeps a sensor at
   the edge of a line from flickering between the two. */
#define GREY_SINGLE_LOW 800
#define GREY_BOARD_HIGH 1500
#define GREY_BOARD_LOW  500
#define SHOW_BUFFER     128
/* Degrees are divided by this to get radians and radians are multiplied by it to get degrees, so
   90 / 57.2958 gives about 1.5708. */
#define DEG_PER_RAD     (180.0 / 3.14159265358979323846)

/* The second-slot build mirrors the servo angle. */
#ifdef FW_RUNTIME_ALT
#define SERVO_ANGLE_SCALE 888
#else
#define SERVO_ANGLE_SCALE (-888)
#endif

/* Rows 1 to 8 are indexed directly by the color_ constants of zelvorine.h, so the order here must
   follow those numbers. Row 0 is the fallback. */
static const uint8_t s_rgbColour[9][3] = {
    {255, 255, 255}, /* other values: white */
    {255, 255, 255}, {255, 255, 0}, {255, 0, 255}, {0, 255, 255},
    {255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {0, 0, 0},
};

static int motor_port(int port)
{
    return port >= 1 && port <= MOTOR_NUM;
}

/* ---- motion ---- */

void off_motor(int port)
{
    if (motor_port(port))
        set_motor(port, 0);
}

/* Blocks the calling task for the whole time; the motor stops only once wait returns. */
void set_motor_time(int port, int speed, float secs)
{
    set_motor(port, speed);
    wait(secs);
    set_motor(port, 0);
}

/* Both motors start before the single wait, so they share one running time instead of running one
   after the other. */
void set_dual_motor_time(int port1, int speed1, int port2, int speed2, float secs)
{
    set_motor(port1, speed1);
    set_motor(port2, speed2);
    wait(secs);
    set_motor(port1, 0);
    set_motor(port2, 0);
}

void set_motor_angle(int port, int speed, int degrees)
{
    motor_angle(port, speed, degrees);
}

void set_dual_motor_angle(int port1, int speed1, int port2, int speed2, int degrees)
{
    /* The driver takes both ports first and then both speeds, unlike the port and speed pairs of
       this API. */
    daulMotor_angle(port1, port2, speed1, speed2, degrees);
}

/* Turns a direction into signed speeds for motors 1 and 2. Straight travel needs opposite signs
   and turning needs equal ones: direction 1 at speed 50 gives 50 and -50, direction 3 gives -50
   and -50. An unknown direction gives 0 and 0, which stops both. */
static void direction_speeds(int direction, int speed, int *m1, int *m2)
{
    switch (direction) {
    case 1: *m1 = speed; *m2 = -speed; break;
    case 2: *m1 = -speed; *m2 = speed; break;
    case 3: *m1 = -speed; *m2 = -speed; break;
    case 4: *m1 = speed; *m2 = speed; break;
    default: *m1 = 0; *m2 = 0; break;
    }
}

void move(int direction, int speed)
{
    int m1, m2;
    direction_speeds(direction, speed, &m1, &m2);
    set_motor(1, m1);
    set_motor(2, m2);
}

void move_time(int direction, int speed, float secs)
{
    int m1, m2;
    move(direction, speed);
    direction_speeds(direction, speed, &m1, &m2);
    /* Sets the same two speeds that move has just set, then adds the wait and the stop. */
    set_dual_motor_time(1, m1, 2, m2, secs);
}

/* The parentheses around the name keep the stop_move macro of zelvorine.h from expanding here,
   since a function-like macro needs its name directly followed by an opening parenthesis. */
void (stop_move)(void)
{
    set_motor(1, 0);
    set_motor(2, 0);
}

void set_servo_angle_r7(int id, int speed, int angle)
{
    /* Angle 0 is the centre position 512. With the scale of -888, angle 90 gives 512 - 79920 / 300
       = 245.6, cut to 245; with 888 it gives 778. */
    int position = (int)(512.0 + (angle * SERVO_ANGLE_SCALE) / 300.0);
    /* The percentage is multiplied before the integer division so that small speeds survive: 50
       becomes 51150 / 100 = 511. The final 0 selects positioning, where the rotation call passes
       1. */
    servo_ctrl(id, speed * 1023 / 100, position, 0);
}

void set_servo_rotation_r7(int id, int power)
{
    servo_ctrl(id, power * 1023 / 100, 512, 1);
}

void set_servo_angle(int id, int speed, int angle)
{
    (void)id; (void)speed; (void)angle;
}

void set_servo_rotation(int id, int power)
{
    (void)id; (void)power;
}

/* ---- lights, displays, sound ---- */

void set_light(int output, int state)
{
    /* Outputs count from 1 but the driver takes a bit mask, so output 3 becomes 1 << 2 = 4.
       Numbers outside 1 to DO_NUM are dropped before the shift. */
    if (output >= 1 && output <= DO_NUM)
        setDO((uint8_t)(1u << (output - 1)), state ? 1 : 0);
}

void set_magnet(int output, int state)
{
    set_light(output, state);
}

void set_digital_output(int output, int state)
{
    set_light(output, state);
}

void display_emotion(int leftPort, int rightPort, int animation)
{
    DisplayEye(leftPort, rightPort, animation);
}

/* Static storage without an initialiser is zeroed by C, so each row has its LEDs off. */
static const LedImage s_blank;

void off_emotion(int port1, int port2)
{
    DisplayCustom(port1, s_blank);
    DisplayCustom(port2, s_blank);
}

void display_symbol(int port, int symbol)
{
    DisplayScreen(port, symbol);
}

void display_custom(int port, LedMaritx image)
{
    LedImage copy;
    /* LedMaritx and LedImage are separate struct types that C cannot assign to each other, hence
       the copy row by row. */
    for (int i = 0; i < 8; i++)
        copy.row[i] = image.row[i];
    DisplayCustom(port, copy);
}

void off_LED(int port)
{
    DisplayCustom(port, s_blank);
}

void display_digital_tube_r7(int port, int number)
{
    /* The cast keeps the low 16 bits, so -1 becomes 0xFFFF, the same value that
       clear_digital_tube_r7 sends. */
    Set_Normal_Display(port, (uint16_t)number);
}

void clear_digital_tube_r7(int port)
{
    Set_Normal_Display(port, 0xFFFF);
}

void display_digital_tube(int port, int number)
{
    (void)port; (void)number;
}

void display_digital_tube_score(int port, int score1, int score2)
{
    (void)port; (void)score1; (void)score2;
}

void off_digital_tube(int port)
{
    (void)port;
}

void set_RGB(int port, int r, int g, int b)
{
    /* Components wrap instead of being clamped: 256 becomes 0 and 300 becomes 44. */
    Set_Rgb_Color(port, (uint8_t)r, (uint8_t)g, (uint8_t)b);
}

void set_RGB_color(int port, int colour)
{
    const uint8_t *c = s_rgbColour[(colour >= 1 && colour <= 8) ? colour : 0];
    Set_Rgb_Color(port, c[0], c[1], c[2]);
}

void off_RGB_color(int port)
{
    Set_Rgb_Color(port, 0, 0, 0);
}

void play_sound(int clip)
{
    PlaySpeech(clip);
}

void read_number(int number)
{
    PlaySensorNum((uint16_t)number);
}

void show(int line, const char *format, ...)
{
    /* Formatted for the call only: this controller has no text display. */
    char text[SHOW_BUFFER];
    va_list args;
    (void)line;
    va_start(args, format);
    /* The size passed is 127, so at most 126 characters and the terminating zero are written and
       longer text is cut. */
    vsnprintf(text, SHOW_BUFFER - 1, format, args);
    va_end(args);
}

void recorder(int port)
{
    (void)port;
}

void play_record(void)
{
}

/* ---- sensors ---- */

static int percent_of(int value, double full)
{
    /* Dividing in floating point first keeps the fraction: 1000 of 4000 gives 25. The result is
       truncated and not limited, so a reading above full scale gives more than 100. */
    return (int)(value / full * 100.0);
}

int touch_switch_pressed(int port)
{
    return ZW_DO(port);
}

int magnetic_detected(int port)
{
    return ZW_DO(port);
}

int get_digital_input(int port)
{
    return ZW_DO(port);
}

int get_analog_input(int port)
{
    return ZW_AI(port);
}

int get_infrared_distance(int port)
{
    return percent_of(ZW_AI(port), 4000.0);
}

int get_ambient_light(int port)
{
    return percent_of(ZW_AI(port), 4000.0);
}

int get_single_grayscale(int port)
{
    return percent_of(ZW_AI(port), 4000.0);
}

int get_flame(int port)
{
    return percent_of(ZW_AI(port), 4000.0);
}

int obstacle_infrared_detected(int port)
{
    /* The comparison is strict, so a reading of 499 counts as an obstacle and 500 does not. */
    return ZW_AI(port) < OBSTACLE_LOW;
}

int single_grayscale_detected(int port, int line)
{
    /* One sample serves the whole decision. A line value other than 1 takes the white test, and a
       reading of 1500 gives 0 for both colours. */
    int v = ZW_AI(port);
    return line == 1 ? v > ANALOG_HIGH : v < GREY_SINGLE_LOW;
}

int get_integrated_grayscale(int channel)
{
    return percent_of(get_Gray(channel), 2500.0);
}

int integrated_grayscale_detected(int channel, int line)
{
    int v = get_Gray(channel);
    /* The board has its own thresholds; a reading of 1000 lies between them and matches neither
       colour. */
    return line == 1 ? v > GREY_BOARD_HIGH : v < GREY_BOARD_LOW;
}

int get_ultrasonic_distance(int port)
{
    return get_ultra_distance(port);
}

int (get_sound_volume)(int port)
{
    return Detect_Ene(port);
}

int button_pressed(int key)
{
    return button_state(key);
}

/* Reports one event per touch: it returns 0 at once when nothing is touched, otherwise it holds
   the caller until the reading falls to the threshold and then returns 1. */
int touch_event(int port)
{
    if (ZW_AI(port) <= ANALOG_HIGH)
        return 0;
    while (ZW_AI(port) > ANALOG_HIGH)
        FW_BUSY_WAIT();
    return 1;
}

float timer(void)
{
    return seconds();
}

void reset_timer(void)
{
    reset_time();
}

int (get_AI_image)(void)
{
    return 0;
}

int (get_AI_voice)(void)
{
    return 0;
}

/* ---- numbers and storage ---- */

int random_number(int a, int b)
{
    /* Swapped bounds are the same range; b = a - 1 must not give a zero span. */
    if (a > b) {
        int t = a;
        a = b;
        b = t;
    }
    /* Reseeds on each call, so the result depends on the tick count and the TIM6 counter at that
       moment and not on earlier calls. */
    srand((unsigned)SystemTimeCnt + (unsigned)TIM_GetCounter(TIM6));
    /* Unsigned arithmetic avoids signed overflow for distant bounds. For 1 to 10 the span is 10;
       for INT_MIN to INT_MAX it wraps to 0, and the modulo below must then be skipped. */
    unsigned span = (unsigned)b - (unsigned)a + 1u;
    unsigned r = (unsigned)rand();
    if (span != 0)
        r %= span;
    return (int)((unsigned)a + r);
}

int math_modulus(int a, int b)
{
    if (b == 0)
        return a;
    /* INT_MIN % -1 overflows in C, while the remainder by -1 is 0 for any dividend. */
    if (b == -1)
        return 0;
    /* The sign follows the dividend, so -7 and 3 give -1. */
    return a % b;
}

int math_round(double x)
{
    double r = round(x);
    /* Written as a negated comparison so that NaN, which fails every ordering test, also ends here
       and never reaches the cast, which would be undefined. */
    if (!(r >= (double)INT_MIN))
        return INT_MIN;
    if (r > (double)INT_MAX)
        return INT_MAX;
    return (int)r;
}

double math_abs(double x) { return fabs(x); }
double math_floor(double x) { return floor(x); }
double math_ceiling(double x) { return ceil(x); }
double math_sqrt(double x) { return sqrt(x); }
double math_sin(double degrees) { return sin(degrees / DEG_PER_RAD); }
double math_cos(double degrees) { return cos(degrees / DEG_PER_RAD); }
double math_tan(double degrees) { return tan(degrees / DEG_PER_RAD); }
double math_asin(double x) { return asin(x) * DEG_PER_RAD; }
double math_acos(double x) { return acos(x) * DEG_PER_RAD; }
double math_atan(double x) { return atan(x) * DEG_PER_RAD; }
double math_ln(double x) { return log(x); }
double math_log(double x) { return log10(x); }
double math_exp(double x) { return exp(x); }
double math_pow10(double x) { return pow(10.0, x); }

int read_EEPROM(int cell)
{
    /* The mask folds the cell number into 0 to 255, so 256 addresses cell 0 again. */
    return ReadEEPROM(cell & 0xFF);
}

void write_EEPROM(int cell, int value)
{
    /* Only the low 16 bits are passed on: 70000 becomes 4464 and -1 becomes 65535. */
    WriteEEPROM(cell & 0xFF, (uint32_t)value & 0xFFFFu);
}

/* ---- line following ---- */

void patrol_integrated_initialization(int leftPort, int leftPower, int rightPort, int rightPower)
{
    /* The driver wants powers before ports. The integrated board uses the fixed channels 1 to 5
       and a final 1; the single-sensor variant passes the caller's five sensors and 0. */
    patr_init(leftPower, rightPower, leftPort, rightPort, 1, 2, 3, 4, 5, 1);
}

void patrol_single_initialization(int leftPort, int leftPower, int rightPort, int rightPower,
                                  int s1, int s2, int s3, int s4, int s5)
{
    patr_init(leftPower, rightPower, leftPort, rightPort, s1, s2, s3, s4, s5, 0);
}

void patrol_ambient_detection(void)
{
    patr_environmental_acquiment();
}

void patrol_speed(int power)
{
    Zx(power, 1);
}

void patrol_road(int crossing, int power, int secs)
{
    patr_road(crossing, power, secs);
}

void patrol_time(int power, float secs)
{
    patr_time(power, secs);
}

void patrol_turn(int turn, int leftPower, int rightPower)
{
    patr_turn(turn, leftPower, rightPower);
}

void start_motor_time(int leftPower, int rightPower, float secs)
{
    motor_time(leftPower, rightPower, secs);
}

void start_motor_angle(int leftPower, int rightPower, int angle)
{
    motor_ds_angle(leftPower, rightPower, angle);
}

void start_motor_sensor(int leftPower, int rightPower, int sensor, int comparison, int value)
{
    motor_sensor(leftPower, rightPower, sensor, comparison, value);
}

void patrol_button(void)
{
    patr_button();
}

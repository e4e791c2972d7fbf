/*
 * Declares the robot calls and named constants that generated programs are written against. A
 * program's user_main calls these functions; those this controller carries out become driver calls
 * in zelvorine.c, while many that belong to other models have empty bodies in zelvorine_stubs.c.
 * The constants are plain integers passed as arguments, so some of their values must agree with a
 * switch or a table in zelvorine.c. Many names are very short macros, which is why platform
 * headers have to be included before this one. The variadic macros at the end follow the
 * prototypes and let a few functions be called with or without arguments.
 */
#ifndef ZELVORINE_H
#define ZELVORINE_H

/* Robot API of the controller runtime: what generated programs call. */

#include <stdbool.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* ---- constants ---- */

#define P1 1
#define P2 2
#define P3 3
#define P4 4
#define P5 5
#define P6 6
#define P7 7
#define P8 8
#define P9 9
#define P10 10
#define P11 11
#define P12 12

/* Single-letter macros replace every later token of the same spelling, including parameter and
   field names in headers included afterwards. */
#define A 1
#define B 2
#define C 3
#define D 4
#define E 5
#define MotorAll 0xFF

#define M1 1
#define M2 2
#define M3 3
#define M4 4

/* Port numbers start at 1. When set_light receives one it shifts by the number minus 1, so D3
   drives the bit with value 4. */
#define D1 1
#define D2 2
#define D3 3
#define D4 4
#define D5 5
#define D6 6
#define D7 7
#define D8 8
#define D9 9
#define D10 10
#define D11 11
#define D12 12

#define A1 1
#define A2 2

/* These select the cases of direction_speeds in zelvorine.c, so renumbering one without the other
   changes which way the robot moves. The first two drive the motors with opposite signs, the turns
   with equal signs. */
#define move_forward 1
#define move_backward 2
#define move_turnleft 3
#define move_turnright 4
#define omni_turnleft 1
#define omni_turnright 2
#define Motor_CW 1
#define Motor_CCW 2

/* Values 1 to 8 are row numbers in the colour table of zelvorine.c. Black is row 8, all components
   0, which has the same effect as off_RGB_color. */
#define color_white 1
#define color_yellow 2
#define color_purple 3
#define color_cyan 4
#define color_red 5
#define color_green 6
#define color_blue 7
#define color_black 8
#define color_orange 9
/* Expands through color_white, so it follows any change of that value. */
#define color_white_d4 color_white

/* The detection functions compare their line argument with 1 only, so black_line must stay 1,
   while white_line merely has to be different. */
#define black_line 1
#define white_line 2
/* The crossing and turn choices count from 0, unlike most groups here. patrol_road and patrol_turn
   hand them to the driver unchanged. */
#define intersection_left 0
#define intersection_T 1
#define intersection_right 2
#define turn_left 0
#define turn_center 1
#define turn_right 2
/* start_motor_sensor passes the comparison straight to the driver, so these numbers are part of
   the driver's contract and cannot be reordered here alone. */
#define compare_greater_than 1
#define compare_less_than 2
#define compare_equal 3
#define compare_not_equal 4
/* set_light turns any nonzero state into 1, so a program may also pass a computed truth value. */
#define switch_on 1
#define switch_off 0
#define key_enter 1
#define key_left 2
#define key_right 3

/* Lies well outside the run from 1 to 18 below, so it cannot be mistaken for one of the numbered
   entries. */
#define S_ALL 254
#define S1 1
#define S2 2
#define S3 3
#define S4 4
#define S5 5
#define S6 6
#define S7 7
#define S8 8
#define S9 9
#define S10 10
#define S11 11
#define S12 12
#define S13 13
#define S14 14
#define S15 15
#define S16 16
#define S17 17
#define S18 18

/* Pitches; D5 is already the digital port constant above, which also compiles. */
#define C5 1
#define E5 3
#define F5 4
#define G5 5
#define A5 6
#define B5 7
#define C6 8

#define LX 1
#define LY 2
#define RX 3
#define RY 4

/* Eye animations of the LED matrices (0 is both eyes dark). */
#define LED_emoji_eye 1
#define LED_emoji_smile 2
#define LED_emoji_sad 3
#define LED_emoji_naughty 4
#define LED_emoji_surprised 5
#define LED_emoji_flare 6
#define LED_emoji_tears 7
#define LED_emoji_avarice 8
#define LED_emoji_beckoning 9
#define LED_emoji_anger 10
#define LED_emoji_dizzy 11
#define LED_emoji_grim 12

#define LED_symbol_question_mark 1
#define LED_symbol_exclamation 2
#define LED_symbol_dollar 3
#define LED_symbol_RMB 4
#define LED_symbol_equal 5
#define LED_symbol_plus 6
#define LED_symbol_minus 7
#define LED_symbol_multiplied 8
#define LED_symbol_divided 9
/* Digits are consecutive, so the symbol for a digit n is LED_symbol_0 + n; 7 gives 17. Keep the
   run unbroken for programs that compute it. */
#define LED_symbol_0 10
#define LED_symbol_1 11
#define LED_symbol_2 12
#define LED_symbol_3 13
#define LED_symbol_4 14
#define LED_symbol_5 15
#define LED_symbol_6 16
#define LED_symbol_7 17
#define LED_symbol_8 18
#define LED_symbol_9 19
/* Letters are consecutive too: Q is the 17th letter and gives 20 + 16 = 36. The pictures start
   right after Z, at 46. */
#define LED_symbol_A 20
#define LED_symbol_B 21
#define LED_symbol_C 22
#define LED_symbol_D 23
#define LED_symbol_E 24
#define LED_symbol_F 25
#define LED_symbol_G 26
#define LED_symbol_H 27
#define LED_symbol_I 28
#define LED_symbol_J 29
#define LED_symbol_K 30
#define LED_symbol_L 31
#define LED_symbol_M 32
#define LED_symbol_N 33
#define LED_symbol_O 34
#define LED_symbol_P 35
#define LED_symbol_Q 36
#define LED_symbol_R 37
#define LED_symbol_S 38
#define LED_symbol_T 39
#define LED_symbol_U 40
#define LED_symbol_V 41
#define LED_symbol_W 42
#define LED_symbol_X 43
#define LED_symbol_Y 44
#define LED_symbol_Z 45
#define LED_symbol_big_heart 46
#define LED_symbol_little_heart 47
#define LED_symbol_forward 48
#define LED_symbol_backward 49
#define LED_symbol_turnleft 50
#define LED_symbol_turnright 51
#define LED_symbol_GO 52
#define LED_symbol_stop 53

/* Voice clips of the serial flash. */
#define sound_hi 1
/* The numbers are clip positions that play_sound hands on unchanged, so they have to match the
   stored clips and cannot be closed up where they jump. */
#define sound_welcome 2
#define sound_thanks 3
#define sound_concerned 4
#define sound_bye 5
#define sound_duck 6
#define sound_bird 7
#define sound_horse 8
#define sound_sheep 9
#define sound_cat 10
#define sound_dog 11
#define sound_cattle 12
#define sound_dinosaur 13
#define sound_cock 14
#define sound_airplane 15
#define sound_helicopter 16
#define sound_horn 17
#define sound_automobile 18
#define sound_cannon 19
#define sound_tank 20
#define sound_brake 21
#define sound_heartbeat 22
#define sound_laugh 23
#define sound_wow 24
#define sound_whistling 25
#define sound_piano_do 26
#define sound_piano_re 27
#define sound_piano_mi 28
#define sound_piano_fa 29
#define sound_piano_so 30
#define sound_piano_la 31
#define sound_piano_si 32
/* Differs from sound_piano_do only in letter case: the lower-case name is the first note, 26, and
   this one is 33. */
#define sound_piano_DO 33
#define sound_press_key 46
/* The _en clips have no fixed distance from their counterparts: hi goes from 1 to 54, but thanks
   goes from 3 to 57 and concerned from 4 to 56. Use the names, not an offset. */
#define sound_hi_en 54
#define sound_welcome_en 55
#define sound_concerned_en 56
#define sound_thanks_en 57
#define sound_bye_en 58

/* Class numbers the AI vision module reports. */
#define AI_image_0 32
/* Class numbers do not follow the digits they stand for: AI_image_4 is 9 and AI_image_9 is 15.
   Each number from 0 to 32 is used once in this group, so compare results with the names and never
   do arithmetic on them. */
#define AI_image_1 16
#define AI_image_2 28
#define AI_image_3 26
#define AI_image_4 9
#define AI_image_5 8
#define AI_image_6 24
#define AI_image_7 23
#define AI_image_8 7
#define AI_image_9 15
#define AI_image_up 30
#define AI_image_down 5
#define AI_image_turn_left 12
#define AI_image_turn_right 22
#define AI_image_turn_around_left 29
#define AI_image_turn_around_right 31
#define AI_image_peach 18
#define AI_image_pear 19
#define AI_image_cherry 2
#define AI_image_apple 0
#define AI_image_banana 1
#define AI_image_mouse 14
#define AI_image_cattle 17
#define AI_image_tiger 27
#define AI_image_rabbit 21
#define AI_image_dragon 6
#define AI_image_snake 25
#define AI_image_horse 11
#define AI_image_goat 10
#define AI_image_monkey 13
#define AI_image_chicken 3
#define AI_image_dog 4
#define AI_image_pig 20

/* The commands start at 1, so the 0 that get_AI_voice returns on this controller matches none of
   them. */
#define AI_voice_stop 1
#define AI_voice_forward 2
#define AI_voice_turnright 3
#define AI_voice_backward 4
#define AI_voice_startup 5
#define AI_voice_singsong 6
#define AI_voice_turnleft 7
#define AI_voice_start 8
#define AI_voice_lightoff 9
#define AI_voice_lighton 10
#define AI_voice_dance 11
#define AI_voice_turnaround 12

/* Starts at 1 like the gestures below, which leaves the 0 returned by the stub reporters free to
   match no emotion and no gesture. */
#define pi_emotion_angry 1
#define pi_emotion_disgust 2
#define pi_emotion_fear 3
#define pi_emotion_happy 4
#define pi_emotion_sad 5
#define pi_emotion_surprise 6
#define pi_emotion_neutral 7
#define pi_emotion_pouty 8
#define pi_emotion_grimace 9

#define pi_gesture_one 1
#define pi_gesture_five 2
#define pi_gesture_fist 3
#define pi_gesture_ok 4
#define pi_gesture_prayer 5
#define pi_gesture_congratulation 6
#define pi_gesture_honour 7
#define pi_gesture_heart_single 8
#define pi_gesture_thumb_up 9
#define pi_gesture_thumb_down 10
#define pi_gesture_ILY 11
#define pi_gesture_palm_up 12
#define pi_gesture_heart_1 13
#define pi_gesture_heart_2 14
#define pi_gesture_heart_3 15
#define pi_gesture_two 16
#define pi_gesture_three 17
#define pi_gesture_four 18
#define pi_gesture_six 19
#define pi_gesture_seven 20
#define pi_gesture_eight 21
#define pi_gesture_nine 22
#define pi_gesture_rock 23
#define pi_gesture_insult 24

/* An 8x8 LED image: eight rows, top first, bit 7 the leftmost LED. */
typedef struct {
    /* To light only the top left LED set row[0] to 0x80; 0x81 lights both ends of that row. */
    uint8_t row[8];
} LedMaritx;

/* ---- program skeleton ---- */

void user_main(void);
/* The timed motion functions in zelvorine.c use this for their delay, so they hold the calling
   task in the same way. */
void wait(float seconds);
void music(int sound);
void PlaySound(int sound);

/* ---- motion ---- */

void set_motor(int port, int speed);
void off_motor(int port);
void reverse_motor(int port);
/* Does not return until the time has passed and the motor has been set to 0. The same holds for
   the dual version and for move_time. */
void set_motor_time(int port, int speed, float seconds);
void set_dual_motor_time(int port1, int speed1, int port2, int speed2, float seconds);
void set_motor_angle(int port, int speed, int degrees);
void set_dual_motor_angle(int port1, int speed1, int port2, int speed2, int degrees);
/* Keeps the motors running after it returns, until another call changes their speed; use move_time
   for a bounded movement. */
void move(int direction, int speed);
void move_time(int direction, int speed, float seconds);
/* The parentheses make this a plain function declaration whatever its order relative to the macro
   of the same name at the end of this header. */
void (stop_move)(void);
int  motor_encoder(int port);
void reset_motor_encoder(int port);

/* Only the _r7 servo calls reach the servo driver here; the two calls without the suffix accept
   the same arguments and do nothing. */
void set_servo_angle_r7(int id, int speed, int angle);
void set_servo_rotation_r7(int id, int power);
void set_servo_angle(int id, int speed, int angle);
void set_servo_rotation(int id, int power);
void Servo_IDscan(void);
void servo_id_change(int oldId, int newId);
void restore_torque(void);
void play_page(int page);
void quit_page(void);
void stop_page(void);
int  get_motion_file_running_state(void);
void SetPWMServo(int servo, int angle);

/* The wheel calls down to mecanum_wheel_turn are stubs on this controller and leave the motors as
   they are, the stop call included. */
void omni_wheel_ctrl(int power, int angle);
void omni_wheel_turn(int direction, int power);
void omni_wheel_stop(void);
void mecanum_wheel_ctrl(int power, int angle);
void mecanum_wheel_turn(int direction, int power);

/* The _d4 motion calls are accepted but have no effect, and the timed one returns immediately. */
void move_d4(int direction, int speed);
void move_time_d4(int direction, int speed, float seconds);
void move_angle_d4(int direction, int speed, int angle);
void move_stop_d4(void);
void set_motor_d4(int port, int speed);
void set_dual_motor_d4(int speedA, int speedB);
void off_motor_d4(int port);
void set_external_motor_d4(int speed);
void off_external_motor_d4(void);

void move_cycles(int direction, int speed, float cycles);
void move_double_cycles(int cycles1, int cycles2, int speed);
void set_motor_direction(int port, int speed, int rotation);
void set_motor_cycles(int port, int speed, float cycles);
void set_double_motor(int port1, int speed1, int port2, int speed2);
void set_double_motor_time(int port1, int speed1, int port2, int speed2, float seconds);

void set_encoder_motor(int id, int port, int speed);
void set_dc_motor(int id, int port, int speed);
void set_smart_servo_angle(int id, int speed, int angle);
void set_smart_servo(int id, int speed);
void set_smart_servo_id(int id, int newId);
int  set_servo(int id, int speed, int position);
void set_servo_fast(int port, int angle);
void set_step_motor(int port, int speed, int steps);
void set_electromagnet(int port, int state);

/* ---- lights, displays, sound ---- */

void set_light(int output, int state);
void set_magnet(int output, int state);
void set_digital_output(int output, int state);
void display_emotion(int leftPort, int rightPort, int animation);
void off_emotion(int port1, int port2);
void display_symbol(int port, int symbol);
/* The image is passed by value, so the program may change or discard its own copy afterwards. */
void display_custom(int port, LedMaritx image);
void off_LED(int port);
void display_screen(int number);
void clear_screen(void);
/* The _r7 pair drives the digital tube; the three calls without the suffix below do nothing on
   this controller. */
void display_digital_tube_r7(int port, int number);
void clear_digital_tube_r7(int port);
void display_digital_tube(int port, int number);
void display_digital_tube_score(int port, int score1, int score2);
void off_digital_tube(int port);
/* Each component is expected in 0 to 255, and only its low 8 bits are used. */
void set_RGB(int port, int r, int g, int b);
void set_RGB_color(int port, int colour);
void off_RGB_color(int port);
void play_sound(int clip);
void read_number(int number);
/* Takes printf-style arguments that must match the format, because the text really is formatted
   even though nothing shows it. */
void show(int line, const char *format, ...);
void display_text(const char *format, ...);
void display_line(int line, const char *format, ...);
void recorder(int port);
void play_record(void);
void beep_play(int kind, int sound);
void beep_tone(int pitch, int duration);
void buzzer_note(int pitch, int duration);
void play_sound_d4(int sound);
void set_control_light_d4(int colour);
void set_ultrasonic_light_d4(int state);
void read_number_d4(int number);
void SetFaceLightRGB(int r, int g, int b);

void set_emotion(int animation, int leftPort, int rightPort);
void set_symbol(int symbol, int port);
void set_symbol_cust(int r0, int r1, int r2, int r3, int r4, int r5, int r6, int r7, int port);
void off_led_matrix(int port);
void set_digital_tube(int port, int number);
void clear_digital_tube(int port);
void set_led_light_rgb(int port, int r, int g, int b);
void set_led_light_color(int port, int colour);
void off_led_light(int port);
void set_rgb_led_module(int port, int index, int r, int g, int b);
void set_rgb_led_strip(int port, int index, int r, int g, int b);

/* ---- sensors ---- */

int   touch_switch_pressed(int port);
int   magnetic_detected(int port);
int   get_digital_input(int port);
int   get_analog_input(int port);
/* Gives the raw reading. The distance, light, grayscale and flame reporters below derive a
   truncated percentage from it, taking 4000 as full scale. */
int   ZW_AI(int port);
int   get_infrared_distance(int port);
int   get_ambient_light(int port);
int   get_single_grayscale(int port);
int   get_flame(int port);
int   obstacle_infrared_detected(int port);
/* Returns 0 for both colours when the reading lies between the two thresholds, so "not black" does
   not mean "white". */
int   single_grayscale_detected(int port, int line);
int   get_integrated_grayscale(int channel);
int   integrated_grayscale_detected(int channel, int line);
int   get_ultrasonic_distance(int port);
int   obstacle_ultrasonic_detected(int port);
float get_temperature(int port);
float get_humidity(int port);
int   (get_sound_volume)(int port);
int   button_pressed(int key);
int   button_state(int key);
/* Holds the caller until the touch ends, so a task that polls it cannot do other work while the
   sensor is held. */
int   touch_event(int port);
float timer(void);
void  reset_timer(void);
int   (get_AI_image)(void);
int   (get_AI_voice)(void);
int   get_bt_remote_control(void);
int   color_value(int port);
int   color_detected(int port, int colour);
int   get_ultrasonic_distance_d4(void);
int   obstacle_ultrasonic_detected_d4(void);
int   get_laser_value(void);
int   get_gyroscope_value(int axis);
int   getButton(void);

/* The reporters from here to water_temperature are stubs that return 0 for any argument. */
int   gray_detected_line(int port, int line);
int   gray_value(int port);
int   integrated_gray_value(int channel);
int   flame_value(int port);
float temperature_value(int port);
float humidity_value(int port);
int   volume_value(int port);
int   ambient_light_value(int port);
int   ultrasonic_detection_distance(int port);
int   gas_pressure(int port);
int   infrared_value(int port);
int   infrared_receiver(int port);
int   human_infrared_value(int port);
int   potentiometer(int port);
int   bluetooth_receiver(void);
int   bluetooth_stick(int axis);
int   jointed_arm(int port, int axis);
int   touch_button(int port);
int   key_button(int port, int key);
int   gyroscope(int port, int axis);
int   limit_switch(int port);
float water_temperature(int port);
int   analog_input(int port);
/* Stays at 0.0 on this controller; timer and reset_timer are the working pair. */
float time_value(void);
void  reset_time_value(void);

int   pi_face_reg_strat(int id, const char *name, int delay);
void  pi_face_reco_strat(int delay);
int   pi_face_reco_result(void);
void  pi_gesture_reco_strat(int delay);
int   pi_gesture_reco_result(void);
void  pi_emotion_reco_strat(int delay);
int   pi_emotion_reco_result(void);
void  pi_close_window(void);

/* ---- numbers and storage ---- */

int    random_number(int a, int b);
/* A divisor of 0 returns the dividend instead of trapping, and the result takes the sign of the
   dividend. */
int    math_modulus(int a, int b);
/* Halves round away from zero, so 2.5 gives 3 and -2.5 gives -3. Values beyond the int range stick
   at its limits and NaN gives INT_MIN. */
int    math_round(double x);
double math_abs(double x);
double math_floor(double x);
double math_ceiling(double x);
double math_sqrt(double x);
/* The trigonometric functions take degrees and the inverse ones return degrees, so math_asin(1)
   gives 90. */
double math_sin(double degrees);
double math_cos(double degrees);
double math_tan(double degrees);
double math_asin(double x);
double math_acos(double x);
double math_atan(double x);
/* This is the natural logarithm; math_log below is base 10, unlike log in the C library. */
double math_ln(double x);
double math_log(double x);
double math_exp(double x);
double math_pow10(double x);
/* The cell number wraps at 256, and a written value keeps 16 bits. */
int    read_EEPROM(int cell);
void   write_EEPROM(int cell, int value);

/* ---- line following ---- */

void patrol_integrated_initialization(int leftPort, int leftPower, int rightPort, int rightPower);
void patrol_single_initialization(int leftPort, int leftPower, int rightPort, int rightPower,
                                  int s1, int s2, int s3, int s4, int s5);
void patrol_omni_wheel_integrated_init(int power1, int power2, int power3, int power4);
void patrol_omni_wheel_single_init(int power1, int power2, int power3, int power4,
                                   int s1, int s2, int s3, int s4, int s5);
void patrol_integrated_init_r3(int leftPower, int rightPower, int lineValue, int backgroundValue);
void patrol_ambient_detection(void);
void patrol_speed(int power);
/* The time is a whole number of seconds here, so an argument of 1.5 is cut to 1; patrol_time takes
   a fraction. */
void patrol_road(int crossing, int power, int seconds);
void patrol_time(int power, float seconds);
void patrol_turn(int turn, int leftPower, int rightPower);
void start_motor_time(int leftPower, int rightPower, float seconds);
void start_motor_angle(int leftPower, int rightPower, int angle);
void start_motor_sensor(int leftPower, int rightPower, int sensor, int comparison, int value);
void patrol_button(void);

void patrol_road_d4(int power, float seconds);
void patrol_time_d4(int power, float seconds);
void patrol_turn_d4(int leftPower, int rightPower);
void patrol_turnleft_d4(int power);
void patrol_turnright_d4(int power);
void patrol_move_time_d4(int leftPower, int rightPower, float seconds);
void patrol_move_angle_d4(int leftPower, int rightPower, int angle);

void Init_lane(int port, int mode, int threshold, int width, int baseline);
void patr_road1(int crosswalk, int power, float seconds);
void patr_time1(int power, float seconds);
void patr_turn1(int offset, int leftPower, int rightPower);
void patr_XL(int power);
void patr_road2(int crossing, int power, float seconds);
void patr_time2(int power, float seconds);
void patr_turn2(int offset, int leftPower, int rightPower);
void patr_XX(int power);
int  AI_read_value(int port, int item);
void AI_set(int port, int reg, int value);

/* Generated programs call these with one or no argument, depending on the model; the
   arguments select nothing on this controller except the microphone port. */
/* "+ x + 0" is x, and "+ + 0" (no argument) is 0, in every C standard mode. */
#define get_sound_volume(...) (get_sound_volume)(+ __VA_ARGS__ + 0)
/* Arguments are dropped by the preprocessor and never evaluated, so a side effect written inside
   them does not happen. The parenthesised name in the replacement calls the real function. */
#define stop_move(...) (stop_move)()
#define get_AI_image(...) (get_AI_image)()
#define get_AI_voice(...) (get_AI_voice)()

#ifdef __cplusplus
}
#endif

#endif

/* API functions of other controller models and of hardware this controller does not have:
   generated programs for those models must still link, so each one is accepted and does
   nothing (statements) or reads 0 (reporters). */
#include "zelvorine.h"

/* Evaluates the parameter and discards it, which silences unused-parameter warnings. A cast to
   void accepts any type, so the same macro serves int, float and pointer parameters. */
#define IGNORE(x) ((void)(x))

void Servo_IDscan(void) {}
/* No id is changed, so a program that goes on to use newId is still addressing a servo that keeps
   its old number. */
void servo_id_change(int oldId, int newId) { IGNORE(oldId); IGNORE(newId); }
void restore_torque(void) {}
void play_page(int page) { IGNORE(page); }
void quit_page(void) {}
void stop_page(void) {}
/* A program that waits for a motion file to finish by polling until this is 0 passes on its first
   check, which fits play_page starting nothing. */
int get_motion_file_running_state(void) { return 0; }
void SetPWMServo(int servo, int angle) { IGNORE(servo); IGNORE(angle); }

/* None of the wheel stubs calls set_motor, so a motor started earlier keeps its speed. */
void omni_wheel_ctrl(int power, int angle) { IGNORE(power); IGNORE(angle); }
void omni_wheel_turn(int direction, int power) { IGNORE(direction); IGNORE(power); }
/* Does not halt motors started with set_motor or move; stop_move does that for motors 1 and 2. */
void omni_wheel_stop(void) {}
void mecanum_wheel_ctrl(int power, int angle) { IGNORE(power); IGNORE(angle); }
void mecanum_wheel_turn(int direction, int power) { IGNORE(direction); IGNORE(power); }

void move_d4(int direction, int speed) { IGNORE(direction); IGNORE(speed); }
/* Returns immediately without waiting, unlike move_time, so the statements after it run with no
   delay. */
void move_time_d4(int direction, int speed, float seconds) { IGNORE(direction); IGNORE(speed); IGNORE(seconds); }
void move_angle_d4(int direction, int speed, int angle) { IGNORE(direction); IGNORE(speed); IGNORE(angle); }
void move_stop_d4(void) {}
void set_motor_d4(int port, int speed) { IGNORE(port); IGNORE(speed); }
void set_dual_motor_d4(int speedA, int speedB) { IGNORE(speedA); IGNORE(speedB); }
/* Leaves the port alone, while off_motor without the suffix really sets the speed to 0. */
void off_motor_d4(int port) { IGNORE(port); }
void set_external_motor_d4(int speed) { IGNORE(speed); }
void off_external_motor_d4(void) {}

/* The cycle-based calls count no rotations and do not block, so a sequence of them finishes at
   once. */
void move_cycles(int direction, int speed, float cycles) { IGNORE(direction); IGNORE(speed); IGNORE(cycles); }
void move_double_cycles(int cycles1, int cycles2, int speed) { IGNORE(cycles1); IGNORE(cycles2); IGNORE(speed); }
void set_motor_direction(int port, int speed, int rotation) { IGNORE(port); IGNORE(speed); IGNORE(rotation); }
void set_motor_cycles(int port, int speed, float cycles) { IGNORE(port); IGNORE(speed); IGNORE(cycles); }
/* Has the same kind of parameters as two set_motor calls but drives neither port. */
void set_double_motor(int port1, int speed1, int port2, int speed2)
{
    IGNORE(port1); IGNORE(speed1); IGNORE(port2); IGNORE(speed2);
}
/* Takes the same parameters in the same order as set_dual_motor_time, which is the variant that
   runs the motors and waits. */
void set_double_motor_time(int port1, int speed1, int port2, int speed2, float seconds)
{
    IGNORE(port1); IGNORE(speed1); IGNORE(port2); IGNORE(speed2); IGNORE(seconds);
}

/* The id, port and speed are not kept either, so a later call cannot pick up a setting made here. */
void set_encoder_motor(int id, int port, int speed) { IGNORE(id); IGNORE(port); IGNORE(speed); }
void set_dc_motor(int id, int port, int speed) { IGNORE(id); IGNORE(port); IGNORE(speed); }
void set_smart_servo_angle(int id, int speed, int angle) { IGNORE(id); IGNORE(speed); IGNORE(angle); }
void set_smart_servo(int id, int speed) { IGNORE(id); IGNORE(speed); }
void set_smart_servo_id(int id, int newId) { IGNORE(id); IGNORE(newId); }
void set_servo_fast(int port, int angle) { IGNORE(port); IGNORE(angle); }
void set_step_motor(int port, int speed, int steps) { IGNORE(port); IGNORE(speed); IGNORE(steps); }
void set_electromagnet(int port, int state) { IGNORE(port); IGNORE(state); }

/* A variadic function may leave its extra arguments unread, so no va_start is needed. The caller
   still evaluates them, so side effects in the argument list do take place. */
void display_text(const char *format, ...) { IGNORE(format); }
void display_line(int line, const char *format, ...) { IGNORE(line); IGNORE(format); }
void beep_play(int kind, int sound) { IGNORE(kind); IGNORE(sound); }
/* The duration is not waited for, so a melody made of these calls passes silently and without
   delay. */
void beep_tone(int pitch, int duration) { IGNORE(pitch); IGNORE(duration); }
void buzzer_note(int pitch, int duration) { IGNORE(pitch); IGNORE(duration); }
void play_sound_d4(int sound) { IGNORE(sound); }
void set_control_light_d4(int colour) { IGNORE(colour); }
void set_ultrasonic_light_d4(int state) { IGNORE(state); }
void read_number_d4(int number) { IGNORE(number); }
void SetFaceLightRGB(int r, int g, int b) { IGNORE(r); IGNORE(g); IGNORE(b); }

/* Takes the animation before the ports, the reverse of display_emotion, so the arguments must be
   reordered when a program is moved to that call. */
void set_emotion(int animation, int leftPort, int rightPort) { IGNORE(animation); IGNORE(leftPort); IGNORE(rightPort); }
void set_symbol(int symbol, int port) { IGNORE(symbol); IGNORE(port); }
/* Takes the eight rows as separate integers with the port last; display_custom takes the port
   first and the rows in a struct. */
void set_symbol_cust(int r0, int r1, int r2, int r3, int r4, int r5, int r6, int r7, int port)
{
    IGNORE(r0); IGNORE(r1); IGNORE(r2); IGNORE(r3); IGNORE(r4); IGNORE(r5); IGNORE(r6); IGNORE(r7); IGNORE(port);
}
void off_led_matrix(int port) { IGNORE(port); }
/* Discards the number. On this controller display_digital_tube_r7 is the call that reaches the
   tube. */
void set_digital_tube(int port, int number) { IGNORE(port); IGNORE(number); }
void clear_digital_tube(int port) { IGNORE(port); }
void set_led_light_rgb(int port, int r, int g, int b) { IGNORE(port); IGNORE(r); IGNORE(g); IGNORE(b); }
void set_led_light_color(int port, int colour) { IGNORE(port); IGNORE(colour); }
void off_led_light(int port) { IGNORE(port); }
/* The LED index is not checked against any length, since nothing is stored or sent. */
void set_rgb_led_module(int port, int index, int r, int g, int b)
{
    IGNORE(port); IGNORE(index); IGNORE(r); IGNORE(g); IGNORE(b);
}
void set_rgb_led_strip(int port, int index, int r, int g, int b)
{
    IGNORE(port); IGNORE(index); IGNORE(r); IGNORE(g); IGNORE(b);
}

/* The constant 0 reads as "no obstacle", so a branch that depends on a detection is not taken. */
int obstacle_ultrasonic_detected(int port) { IGNORE(port); return 0; }
int get_bt_remote_control(void) { return 0; }
int color_value(int port) { IGNORE(port); return 0; }
/* Returns 0 for each colour asked about, so a chain of colour tests falls through to its last
   else. */
int color_detected(int port, int colour) { IGNORE(port); IGNORE(colour); return 0; }
int get_ultrasonic_distance_d4(void) { return 0; }
int obstacle_ultrasonic_detected_d4(void) { return 0; }
int get_laser_value(void) { return 0; }
int get_gyroscope_value(int axis) { IGNORE(axis); return 0; }
/* The value 0 differs from key_enter, key_left and key_right, which are 1 to 3, so no key appears
   pressed. */
int getButton(void) { return 0; }

/* Answers 0 for black_line as well as white_line; the two answers are not opposites of each other. */
int gray_detected_line(int port, int line) { IGNORE(port); IGNORE(line); return 0; }
int gray_value(int port) { IGNORE(port); return 0; }
int integrated_gray_value(int channel) { IGNORE(channel); return 0; }
int flame_value(int port) { IGNORE(port); return 0; }
/* The float reporters return 0.0f, a valid number, so calculations in the program go on without
   NaN. */
float temperature_value(int port) { IGNORE(port); return 0.0f; }
float humidity_value(int port) { IGNORE(port); return 0.0f; }
int volume_value(int port) { IGNORE(port); return 0; }
int ambient_light_value(int port) { IGNORE(port); return 0; }
int ultrasonic_detection_distance(int port) { IGNORE(port); return 0; }
int gas_pressure(int port) { IGNORE(port); return 0; }
int infrared_value(int port) { IGNORE(port); return 0; }
int infrared_receiver(int port) { IGNORE(port); return 0; }
int human_infrared_value(int port) { IGNORE(port); return 0; }
int potentiometer(int port) { IGNORE(port); return 0; }
int bluetooth_receiver(void) { return 0; }
int bluetooth_stick(int axis) { IGNORE(axis); return 0; }
int jointed_arm(int port, int axis) { IGNORE(port); IGNORE(axis); return 0; }
int touch_button(int port) { IGNORE(port); return 0; }
/* Each key reads as not pressed, whatever the port. */
int key_button(int port, int key) { IGNORE(port); IGNORE(key); return 0; }
int gyroscope(int port, int axis) { IGNORE(port); IGNORE(axis); return 0; }
int limit_switch(int port) { IGNORE(port); return 0; }
float water_temperature(int port) { IGNORE(port); return 0.0f; }
int analog_input(int port) { IGNORE(port); return 0; }
/* Does not advance, so the difference between two readings is 0 as well, and resetting it below
   changes nothing. */
float time_value(void) { return 0.0f; }
void reset_time_value(void) {}

/* The name is neither read nor stored, so its lifetime after the call does not matter. The result
   is 0 for each id. */
int pi_face_reg_strat(int id, const char *name, int delay) { IGNORE(id); IGNORE(name); IGNORE(delay); return 0; }
void pi_face_reco_strat(int delay) { IGNORE(delay); }
int pi_face_reco_result(void) { return 0; }
void pi_gesture_reco_strat(int delay) { IGNORE(delay); }
/* Gesture numbers start at 1, so a comparison with any pi_gesture_ constant fails. */
int pi_gesture_reco_result(void) { return 0; }
void pi_emotion_reco_strat(int delay) { IGNORE(delay); }
/* Likewise matches no pi_emotion_ constant, because those run from 1 to 9. */
int pi_emotion_reco_result(void) { return 0; }
void pi_close_window(void) {}

/* Does not reach patr_init, so ports, powers and sensors set by an earlier patrol initialisation
   remain in force. */
void patrol_omni_wheel_integrated_init(int power1, int power2, int power3, int power4)
{
    IGNORE(power1); IGNORE(power2); IGNORE(power3); IGNORE(power4);
}
void patrol_omni_wheel_single_init(int power1, int power2, int power3, int power4,
                                   int s1, int s2, int s3, int s4, int s5)
{
    IGNORE(power1); IGNORE(power2); IGNORE(power3); IGNORE(power4);
    IGNORE(s1); IGNORE(s2); IGNORE(s3); IGNORE(s4); IGNORE(s5);
}
/* The line and background values are dropped, so they do not alter the thresholds used by the
   grayscale tests in zelvorine.c. */
void patrol_integrated_init_r3(int leftPower, int rightPower, int lineValue, int backgroundValue)
{
    IGNORE(leftPower); IGNORE(rightPower); IGNORE(lineValue); IGNORE(backgroundValue);
}
/* Returns without following a line or waiting, so the calls after it start immediately. The other
   _d4 patrol calls behave the same way. */
void patrol_road_d4(int power, float seconds) { IGNORE(power); IGNORE(seconds); }
void patrol_time_d4(int power, float seconds) { IGNORE(power); IGNORE(seconds); }
void patrol_turn_d4(int leftPower, int rightPower) { IGNORE(leftPower); IGNORE(rightPower); }
void patrol_turnleft_d4(int power) { IGNORE(power); }
void patrol_turnright_d4(int power) { IGNORE(power); }
void patrol_move_time_d4(int leftPower, int rightPower, float seconds) { IGNORE(leftPower); IGNORE(rightPower); IGNORE(seconds); }
void patrol_move_angle_d4(int leftPower, int rightPower, int angle) { IGNORE(leftPower); IGNORE(rightPower); IGNORE(angle); }

/* Keeps no configuration, and the lane calls below do not depend on it having been called first. */
void Init_lane(int port, int mode, int threshold, int width, int baseline)
{
    IGNORE(port); IGNORE(mode); IGNORE(threshold); IGNORE(width); IGNORE(baseline);
}
/* Takes its time as a float, while patrol_road takes whole seconds; here the value is ignored in
   any case. */
void patr_road1(int crosswalk, int power, float seconds) { IGNORE(crosswalk); IGNORE(power); IGNORE(seconds); }
void patr_time1(int power, float seconds) { IGNORE(power); IGNORE(seconds); }
void patr_turn1(int offset, int leftPower, int rightPower) { IGNORE(offset); IGNORE(leftPower); IGNORE(rightPower); }
void patr_XL(int power) { IGNORE(power); }
void patr_road2(int crossing, int power, float seconds) { IGNORE(crossing); IGNORE(power); IGNORE(seconds); }
void patr_time2(int power, float seconds) { IGNORE(power); IGNORE(seconds); }
void patr_turn2(int offset, int leftPower, int rightPower) { IGNORE(offset); IGNORE(leftPower); IGNORE(rightPower); }
void patr_XX(int power) { IGNORE(power); }
/* Returns 0 for each port and item, even after AI_set, because that call stores nothing. */
int AI_read_value(int port, int item) { IGNORE(port); IGNORE(item); return 0; }
void AI_set(int port, int reg, int value) { IGNORE(port); IGNORE(reg); IGNORE(value); }

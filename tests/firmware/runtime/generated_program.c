/* Written the way the studio's C generator writes programs, for every model's blocks: it
   must compile against the robot API header and link with the runtime. Only the two volume
   functions at the end are run. */
#include "zelvorine.h"

/* Float, though most blocks assign it int or double results: C converts these silently on
   assignment, so one variable serves all the value blocks below. Both functions and _flagged share
   it. */
float var_speed = 0.0;
float var_e9809fe5baa6 = 0.0;
/* Prototypes come before any body, so a generated function may call another one whatever order the
   bodies are written in. */
void _turn(float _angle);
void _flagged(bool _on);

void _turn(float _angle)
{
    /* The argument counts as seconds: the API tests see wait(0.25f) advance the clock by 250 ms. */
    wait(_angle);
}

void _flagged(bool _on)
{
    if (_on)
    {
        /* A decrease is written as adding a negative constant, so a true flag takes var_speed from
           0 to -1 and a false one leaves it alone. */
        var_speed += -1;
    }
}

void generated_main(void)
{
    for(int i=0;i<3;++i)
    {
        /* The prototype turns the int 90 into a float. Were this run, three passes of 90 seconds
           each would block for 270 seconds, one reason to settle for compiling and linking. */
        _turn(90);
    }
    set_motor(A,50);
    off_motor(MotorAll);
    off_motor(B);
    reverse_motor(C);
    set_motor_time(A,50,2);
    set_dual_motor_time(A,40,B,40,1);
    set_motor_angle(A,40,360);
    set_dual_motor_angle(A,40,B,40,360);
    move(move_forward,40);
    move_time(move_turnleft,40,1);
    stop_move();
    /* The same name is called with no argument and with two. C has no overloading, so a header
       declaration with a fixed parameter list would reject one of these two lines. */
    stop_move(A,B);
    /* The cast drops any fraction before the value goes back into the float variable. */
    var_speed = (int)motor_encoder(1);
    reset_motor_encoder(1);
    set_servo_angle(S_ALL,90,50);
    /* Selectors occur both as names and as bare numbers, here S_ALL and 0, further down
       omni_turnleft and 1. The header has to accept either spelling as an argument. */
    set_servo_angle(0,90,50);
    set_servo_rotation(S1,40);
    Servo_IDscan();
    servo_id_change(1,2);
    set_servo_angle_r7(S18,40,0);
    set_servo_rotation_r7(S1,40);
    restore_torque();
    omni_wheel_ctrl(40,0);
    omni_wheel_turn(omni_turnleft,40);
    omni_wheel_turn(1,40);
    omni_wheel_stop();
    mecanum_wheel_ctrl(40,90);
    mecanum_wheel_turn(omni_turnright,40);
    move_d4(move_backward,40);
    move_time_d4(move_forward,40,1);
    move_angle_d4(move_forward,30,360);
    move_stop_d4();
    set_motor_d4(A,40);
    set_dual_motor_d4(40,40);
    off_motor_d4(A);
    set_external_motor_d4(40);
    off_external_motor_d4();

    /* The cast makes sure a floating value meets %.2f whatever type timer() returns; an int passed
       for that conversion would be undefined behaviour. The next call has text only, so the values
       after the format must stay optional. */
    show(1,"%.2f",(float)timer());
    show(2,"say \"hi\"");
    set_light(P1,switch_on);
    set_magnet(P2,switch_off);
    set_digital_output(P1,switch_on);
    play_sound(sound_hi);
    play_sound(sound_piano_DO);
    play_sound(sound_press_key);
    play_sound(sound_bye_en);
    display_emotion(P1,P2,LED_emoji_eye);
    display_symbol(P3,LED_symbol_question_mark);
    display_symbol(P1,LED_symbol_stop);
    /* The picture is a compound literal of eight bytes, one struct argument. Braces do not hide
       commas from the preprocessor, so turning display_custom into a macro with two fixed
       parameters would break this line. */
    display_custom(P1,(LedMaritx){{0x0,0x18,0x3c,0x3c,0x24,0x18,0x0,0x0}});
    off_emotion(P1,P2);
    off_LED(P1);
    set_RGB(P1,255,0,0);
    set_RGB_color(P1,color_white);
    set_RGB_color(P2,color_purple);
    off_RGB_color(P1);
    recorder(P1);
    play_record();
    read_number(var_speed);
    beep_play(2,3);
    beep_tone(1,2);
    play_sound_d4(sound_piano_do);
    set_control_light_d4(color_white_d4);
    set_control_light_d4(color_orange);
    set_ultrasonic_light_d4(switch_on);
    read_number_d4(1);
    display_digital_tube(P2,10);
    display_digital_tube_score(P2,0,0);
    off_digital_tube(P2);
    display_digital_tube_r7(P1,0);
    clear_digital_tube_r7(P1);
    display_screen(var_speed);
    clear_screen();
    music(1);
    PlaySound(1);

    /* Adding the readings up has no meaning on the robot. It forces each call to yield an
       arithmetic value, so a sensor function that returned void would stop the build here. */
    var_speed = get_ambient_light(P1) + get_temperature(P1) + get_single_grayscale(P1) + get_flame(P1);
    var_speed = get_infrared_distance(P1) + touch_switch_pressed(P3) + magnetic_detected(P1);
    var_speed = get_ultrasonic_distance(P1) + get_humidity(P1) + get_sound_volume(P1);
    var_speed = obstacle_infrared_detected(P1) + get_digital_input(P1) + get_analog_input(P1);
    /* One sum mixes named keys with a plain port number, and button_pressed with button_state, so
       both key calls must accept the same key names. */
    var_speed = ZW_AI(2) + button_pressed(key_enter) + button_state(key_enter) + button_pressed(key_left);
    var_speed = timer();
    reset_timer();
    var_speed = get_integrated_grayscale(3) + integrated_grayscale_detected(1,black_line);
    var_speed = single_grayscale_detected(P1,white_line) + get_bt_remote_control();
    var_speed = color_value(P4) + color_detected(P4,0) + (int)motor_encoder(1);
    var_speed = get_ultrasonic_distance_d4() + obstacle_ultrasonic_detected_d4();
    var_speed = read_EEPROM(0);
    write_EEPROM(3,7);

    /* By the results the API tests expect, math_modulus(7,0) gives 7 and math_round(2.5) gives 3,
       so with a random number from 1 to 10 the sum lies between 11 and 20. */
    var_speed = random_number(1,10) + math_modulus(7,0) + math_round(2.5);
    var_speed = math_abs(-1) + math_floor(0) + math_ceiling(0) + math_sqrt(9) + math_sin(30);
    /* Angles are in degrees, not radians: the API tests expect math_asin(1) to be 90 and
       math_sin(30) to be 0.5. */
    var_speed = math_cos(0) + math_tan(0) + math_asin(1) + math_acos(0) + math_atan(0);
    var_speed = math_ln(1) + math_log(10) + math_exp(0) + math_pow10(2);
    /* The division keeps its fraction because var_speed is a float: starting from 1, (1 + 1) * 2 /
       3 - 1 is about 0.33, where integer arithmetic would give 0. */
    var_speed = (var_speed + 1) * 2 / 3 - 1;
    /* The empty body is enough, since only the condition with its nested brackets has to compile. */
    if ((var_speed > 1) && (!(var_speed < 0)))
    {
    }

    var_speed = get_AI_image(P1);
    var_speed = get_AI_voice();
    var_speed = get_AI_voice(1);
    /* The reading is cast to int before the comparison, so the test against the named constant is
       between whole numbers even if the call returns a float. */
    if (((int)(get_AI_image(P1)) == AI_image_apple))
    {
    }
    if (((int)(get_AI_voice()) == AI_voice_turnaround))
    {
    }
    pi_face_reg_strat(1,"name",3);
    pi_face_reg_strat(1, "", 3);
    pi_face_reco_strat(3);
    var_speed = pi_face_reco_result();
    pi_gesture_reco_strat(3);
    if (((int)(pi_gesture_reco_result()) == pi_gesture_insult))
    {
    }
    pi_emotion_reco_strat(3);
    if (((int)(pi_emotion_reco_result()) == pi_emotion_grimace))
    {
    }
    pi_close_window();

    /* Takes four integers here, as does the call in generated_models that starts with 100 instead
       of a motor name. The compiler cannot tell the two meanings apart, so a clean build says
       nothing about which one the runtime applies. */
    patrol_integrated_initialization(A,100,B,-100);
    patrol_single_initialization(A,100,B,-100,P1,P2,P3,P4,P5);
    patrol_omni_wheel_integrated_init(100,100,100,100);
    patrol_omni_wheel_single_init(100,100,100,100,P1,P2,P3,P4,P5);
    patrol_ambient_detection();
    patrol_speed(30);
    patrol_road(intersection_T,40,2);
    patrol_road(intersection_left,40,0);
    patrol_time(30,0.5);
    patrol_turn(turn_center,0,0);
    patrol_turn(turn_right,20,-20);
    start_motor_time(20,20,0.5);
    start_motor_angle(20,20,360);
    start_motor_sensor(20,20,P1,compare_less_than,1000);
    /* The port is spelled 1 here and P1 in the call above; api_constants.c pins both to the same
       number. */
    start_motor_sensor(20,20,1,compare_not_equal,1000);
    patrol_button();
    patrol_road_d4(30,0);
    patrol_time_d4(30,0.5);
    patrol_turn_d4(0,0);
    patrol_turnleft_d4(0);
    patrol_turnright_d4(0);
    patrol_move_time_d4(20,20,0.5);
    patrol_move_angle_d4(20,20,360);
}

/* Model modules: R3, R9, J4, AI patrol. */
void generated_models(void)
{
    /* Several names from generated_main return with other arguments, such as set_digital_output
       with D5 instead of P1. One declaration has to serve all models, because both functions are
       compiled against the same header. */
    set_encoder_motor(1,M1,30);
    set_dc_motor(1,M2,30);
    set_smart_servo_angle(1,40,0);
    set_smart_servo(1,40);
    set_smart_servo_id(1,1);
    set_servo(D1,40,90);
    set_servo_fast(D1,90);
    set_step_motor(1,30,1000);
    set_electromagnet(1,1);
    set_digital_output(D5,1);
    set_emotion(1,1,2);
    off_emotion(1,2);
    set_symbol(1,1);
    /* Unlike display_custom, this call takes the eight picture bytes as separate arguments, with
       one more number after them. */
    set_symbol_cust(0x0,0x0,0x0,0x0,0x0,0x0,0x0,0x0,1);
    off_led_matrix(1);
    set_digital_tube(1,0);
    clear_digital_tube(4);
    set_led_light_rgb(1,255,255,255);
    set_led_light_color(1,1);
    off_led_light(1);
    set_rgb_led_module(D1,0,255,0,0);
    set_rgb_led_strip(1,1,255,255,255);
    beep_play(1,3);
    var_speed = gray_detected_line(1,1) + gray_value(3) + integrated_gray_value(2) + flame_value(1);
    var_speed = temperature_value(1) + humidity_value(1) + volume_value(1) + ambient_light_value(1);
    var_speed = ultrasonic_detection_distance(1) + gas_pressure(1) + infrared_value(1);
    var_speed = infrared_receiver(1) + human_infrared_value(1) + potentiometer(1);
    var_speed = bluetooth_receiver() + bluetooth_stick(LX) + bluetooth_stick(RY) + jointed_arm(1,1);
    var_speed = touch_button(1) + key_button(1,1) + gyroscope(1,3) + limit_switch(1);
    var_speed = water_temperature(1) + analog_input(A1) + analog_input(A2) + time_value();
    reset_time_value();
    var_speed = color_value(1) + color_detected(1,0) + get_AI_image(1);
    /* var_speed holds the sum from the line above, so the cast to int cuts off a fraction before
       the comparison. */
    if (((int)(var_speed) == AI_image_turn_around_right))
    {
    }
    patrol_integrated_init_r3(100,-100,100,30);
    patrol_road(intersection_right,30,0);
    start_motor_sensor(20,20,P1,compare_greater_than,1000);

    move(move_forward,30);
    move_time(move_backward,30,1);
    move_cycles(move_forward,40,1);
    move_double_cycles(1,2,30);
    stop_move(A,B);
    set_motor(A,40);
    set_motor_direction(A,40,Motor_CW);
    set_motor_direction(A,40,Motor_CCW);
    set_motor_cycles(A,40,1);
    set_double_motor(A,40,B,40);
    set_double_motor_time(A,40,B,40,1);
    off_motor(MotorAll);
    set_servo_angle(S8,40,0);
    set_servo_rotation(S1,40);
    restore_torque();
    play_page(1);
    quit_page();
    stop_page();
    buzzer_note(C5,1);
    buzzer_note(C6,4);
    /* A stands where generated_main passes a P name. Both A and P1 are 1, so either spelling
       selects the same port; renumbering one set would break programs that mix them. */
    display_symbol(A,LED_symbol_A);
    display_custom(1,(LedMaritx){{0x0,0x0,0x0,0x0,0x0,0x0,0x0,0x0}});
    off_LED(A);
    set_RGB(A,255,255,255);
    set_RGB_color(A,color_black);
    off_RGB_color(A);
    display_text("abc");
    /* With a format, the text call takes a value as well; the line above passes text alone, so
       both argument counts must compile. */
    display_text("%.2f",(float)(var_speed));
    display_line(2,"abc");
    var_speed = touch_switch_pressed(A) + obstacle_infrared_detected(A) + get_infrared_distance(A);
    var_speed = single_grayscale_detected(A,black_line) + get_single_grayscale(A);
    var_speed = integrated_grayscale_detected(1,black_line) + get_integrated_grayscale(1);
    var_speed = get_ultrasonic_distance(A) + obstacle_ultrasonic_detected(A) + get_ambient_light(A);
    var_speed = get_flame(A) + magnetic_detected(A) + get_sound_volume(A) + get_analog_input(A);
    if(touch_switch_pressed(A))
    {
    }
    patrol_integrated_initialization(100,-100,100,5);
    patrol_ambient_detection();

    set_servo_angle(S17,40,0);
    SetPWMServo(S18,90);
    set_digital_tube(1,10);
    var_speed = get_motion_file_running_state();
    display_emotion(P1,P2,LED_emoji_grim);
    read_number(1);
    SetFaceLightRGB(255,0,0);
    /* get_sound_volume appears without a port here and with A a few lines up, the pair of forms
       that the two functions at the end isolate. */
    var_speed = get_sound_volume() + get_laser_value() + get_gyroscope_value(3) + getButton();

    Init_lane(2,1,190,280,1);
    patr_road1(0,45,0.05);
    patr_time1(30,1);
    patr_turn1(0,30,30);
    patr_XL(30);
    patr_road2(2,45,0.05);
    patr_time2(30,1);
    patr_turn2(0,30,30);
    patr_XX(30);
    var_speed = AI_read_value(2,1) + AI_read_value(2,2);
    AI_set(2,127,2);
}

/* Run by the test: the one- and no-argument forms of the volume call select the port. */
int generated_volume_default(void)
{
    /* The API tests expect this form to leave mic_ch at 0. They reach it through this wrapper
       because they declare functions by hand and do not include the API header. */
    return get_sound_volume();
}

int generated_volume_port3(void)
{
    /* P3 is 3, and the API tests expect to find that number in mic_ch afterwards. */
    return get_sound_volume(P3);
}

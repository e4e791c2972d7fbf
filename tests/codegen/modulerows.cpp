/*
 * Pairs blocks, written as JSON arrays, with the exact text the generators must give for them;
 * four functions each fill the table for one group of opcodes. A row made with statement() holds a
 * call without its line end, same() holds one text that serves both languages, and both() spells
 * out the C text and then the Python text where they differ. An empty expected text means that the
 * block must render to nothing. All blocks here carry 0 in the id place, the second element, so
 * the id cannot be what picks the rule.
 */
#include "codegentest.h"

namespace codegen_test {

// Arguments start at the third element of the array. The rows pin down what becomes of them on the
// way into the call: kept as they are, turned into a number or constant, moved to another place,
// or dropped.
void addModuleR3Rows()
{
    statement("step motor", R"(["motion_step_motor_r3",0,"1","30","1000"])", "set_step_motor(1,30,1000)");
    // A menu key becomes the number that its own block's rule gives it: k_break_off is 2 here, and
    // k_on of the digital output below is 1.
    statement("electromagnet", R"(["motion_set_electromagnet_r3",0,"1","k_break_off"])",
              "set_electromagnet(1,2)");
    statement("digital output", R"(["motion_set_digital_output_r3",0,"D1","k_on"])",
              "set_digital_output(D1,1)");
    statement("emotion", R"(["looks_set_emotion_r3",0,"k_emoticon_sad","1","2"])", "set_emotion(3,1,2)");
    // The eight matrix values are one JSON string. It is pasted in without quotes, so the call
    // ends up with nine arguments, the last being the second JSON argument.
    statement("custom matrix", R"(["looks_custom_led_matrix_r3",0,"0x0,0x0,0x0,0x0,0x0,0x0,0x0,0x0","1"])",
              "set_symbol_cust(0x0,0x0,0x0,0x0,0x0,0x0,0x0,0x0,1)");
    // The number of a colour depends on the block: color_red gives 5 for this light, while the
    // colour sensor further down gets 5 for k_color_blue. The two mappings cannot be merged.
    statement("led colour", R"(["looks_set_led_light_color_r3",0,"1","color_red"])", "set_led_light_color(1,5)");
    // For this module k_all becomes 0; the _r9 rows turn the same key into MotorAll or S_ALL.
    statement("led module all", R"(["looks_integrated_led_r3",0,"D1","k_all","255","0","0"])",
              "set_rgb_led_module(D1,0,255,0,0)");
    // Both arguments are looked up, the note and the length: E5 gives 3, and 1/2 happens to give 3
    // as well.
    statement("beep", R"(["looks_beep_r3",0,"E5","1/2"])", "beep_play(3,3)");
    same("grey value", R"(["sensing_gray_value_r3",0,"3"])", "gray_value(3)");
    // Two opcodes share one call: the touch switch must give the same text as the touch button in
    // the next row.
    same("touch switch as button", R"(["sensing_touch_switch_r3",0,"2"])", "touch_button(2)");
    same("touch button", R"(["sensing_touch_button_r3",0,"2"])", "touch_button(2)");
    same("gyroscope", R"(["sensing_gyroscope_r3",0,"1","Z"])", "gyroscope(1,3)");
    // An axis outside the known ones still renders, with 0 in its place, where Z gives 3. Only a
    // wrong number of arguments makes these reporters empty.
    same("gyroscope unknown axis", R"(["sensing_gyroscope_r3",0,"1","W"])", "gyroscope(1,0)");
    // The first argument, 6, has no place in the call; only the second one, 2, is passed on.
    same("integrated grey", R"(["sensing_integrated_gray_value_r3",0,"6","2"])", "integrated_gray_value(2)");
    same("line detected", R"(["sensing_gray_detected_line_r3",0,"1","k_white_line"])",
         "gray_detected_line(1,2)");
    same("bluetooth", R"(["sensing_bluetooth_receiver_r3",0])", "bluetooth_receiver()");
    statement("reset timer", R"(["sensing_reset_timer_r3",0])", "reset_time_value()");
    same("colour detected", R"(["sensing_color_detected_r3",0,"1","k_color_blue"])", "color_detected(1,5)");
    // The inner reporter is rendered first and then placed in the comparison, and the "x" argument
    // leaves no trace. One text serves both languages because (int)(...) is a cast in C and a call
    // of int in Python.
    same("image item with reporter", R"(["sensing_image_reco_item_r3",0,["sensing_image_reco_r3",0,"2"],"x","k_images_pig"])",
         "((int)(get_AI_image(2)) == AI_image_pig)");
    // Of nine arguments four survive: the speeds 30 and 40 and the closing 200 and 100. The ports
    // and motor names around them are dropped, so picking the wrong index would show up here.
    statement("patrol init", R"(["patrolline_init_integ_gray_r3",0,"1","M1","30","2","M2","40","3","200","100"])",
              "patrol_integrated_init_r3(30,40,200,100)");
    statement("patrol crossing", R"(["patrolline_interroad_r3",0,"k_left","40","1"])",
              "patrol_road(intersection_left,40,1)");
    // In this block the bare port number gains a prefix, 1 to P1, and the comparison sign becomes
    // a named constant, since an operator cannot be passed as an argument.
    statement("patrol by sensor", R"(["patrolline_startmotor_sensor_r3",0,"30","30","1","<","200"])",
              "start_motor_sensor(30,30,P1,compare_less_than,200)");
    // The port slot accepts only a plain port. A reporter dropped into it gives 0, not the text of
    // the reporter.
    statement("patrol by sensor reporter port",
              R"(["patrolline_startmotor_sensor_r3",0,"30","30",["sensing_timer_value_r3",0],"<","200"])",
              "start_motor_sensor(30,30,0,compare_less_than,200)");
    // The argument count must match the rule exactly; one more or one less gives an empty text,
    // not a call with a gap.
    same("one argument too many", R"(["sensing_gray_value_r3",0,"3","4"])", "");
    same("one argument too few", R"(["motion_step_motor_r3",0,"1","30"])", "");
    statement("encoder motor", R"(["motion_set_encoder_motor_r3",0,"1","M1","50"])", "set_encoder_motor(1,M1,50)");
    statement("dc motor", R"(["motion_set_dc_motor_r3",0,"2","M2","-50"])", "set_dc_motor(2,M2,-50)");
    statement("smart servo angle", R"(["motion_smart_servo_angle_r3",0,"1","50","90"])",
              "set_smart_servo_angle(1,50,90)");
    statement("smart servo", R"(["motion_smart_servo_r3",0,"1","50"])", "set_smart_servo(1,50)");
    statement("smart servo id", R"(["motion_set_smart_servo_id_r3",0,"1","2"])", "set_smart_servo_id(1,2)");
    statement("servo", R"(["motion_servo_r3",0,"D1","50","90"])", "set_servo(D1,50,90)");
    statement("servo fast", R"(["motion_set_servo_fast_r3",0,"D1","90"])", "set_servo_fast(D1,90)");
    statement("emotion off", R"(["looks_off_emotion_r3",0,"1","2"])", "off_emotion(1,2)");
    statement("symbol", R"(["looks_set_symbol_r3",0,"5","1"])", "set_symbol(5,1)");
    statement("matrix off", R"(["looks_off_led_matrix_r3",0,"1"])", "off_led_matrix(1)");
    // The leading zero has to go: 012 would be read as octal 10 in C, and Python 3 refuses it as a
    // number.
    statement("digit tube", R"(["looks_set_digital_tube_r3",0,"1","012"])", "set_digital_tube(1,12)");
    statement("digit tube clear", R"(["looks_clear_digital_tube_r3",0,"1"])", "clear_digital_tube(1)");
    statement("led rgb", R"(["looks_set_led_light_rgb_r3",0,"1","255","0","0"])", "set_led_light_rgb(1,255,0,0)");
    statement("led off", R"(["looks_off_led_light_r3",0,"1"])", "off_led_light(1)");
    statement("led strip", R"(["looks_led_strip_r3",0,"D1","3","0","255","0"])", "set_rgb_led_strip(D1,3,0,255,0)");
    same("flame", R"(["sensing_flame_value_r3",0,"2"])", "flame_value(2)");
    same("analog input", R"(["sensing_analog_input_r3",0,"A1"])", "analog_input(A1)");
    same("image", R"(["sensing_image_reco_r3",0,"1"])", "get_AI_image(1)");
    same("stick", R"(["sensing_bluetooth_stick_r3",0,"LX"])", "bluetooth_stick(LX)");
    // The axis key has its own spelling here, k_Yaxis, and gives 2, while the gyroscope above
    // takes a plain letter.
    same("jointed arm", R"(["sensing_jointed_arm_r3",0,"1","k_Yaxis"])", "jointed_arm(1,2)");
    same("key button", R"(["sensing_key_button_r3",0,"1","2"])", "key_button(1,2)");
    same("timer", R"(["sensing_timer_value_r3",0])", "time_value()");
    same("colour", R"(["sensing_color_r3",0,"1"])", "color_value(1)");
    statement("patrol speed", R"(["patrolline_goline_r3",0,"40"])", "patrol_speed(40)");
    statement("patrol time", R"(["patrolline_time_r3",0,"40","2"])", "patrol_time(40,2)");
    statement("patrol turn", R"(["patrolline_turn_r3",0,"k_right","30","40"])", "patrol_turn(turn_right,30,40)");
    statement("patrol start by time", R"(["patrolline_startmotor_time_r3",0,"30","40","2"])",
              "start_motor_time(30,40,2)");
}

// Motor letters go into the calls as bare identifiers, while directions, lines and servo numbers
// are translated to named constants. The pages at the start of this group use opcodes without the
// _r9 ending.
void addModuleR9Rows()
{
    // The motors A and B are not passed on; the direction key alone decides the first argument, so
    // k_direction_up gives move_forward.
    statement("move", R"(["action_move_r9",0,"A","B","k_direction_up","30"])", "move(move_forward,30)");
    // Only the numbers are kept: from A, 1, B, 2, 30 the call receives 1, 2, 30.
    statement("double cycles", R"(["action_move_double_cycles_r9",0,"A","1","B","2","30"])",
              "move_double_cycles(1,2,30)");
    statement("stop all", R"(["action_stopmoto_r9",0,"k_all"])", "off_motor(MotorAll)");
    statement("stop A", R"(["action_stopmoto_r9",0,"A"])", "off_motor(A)");
    statement("motor direction", R"(["action_motor_direction_r9",0,"A","50","k_CCW"])",
              "set_motor_direction(A,50,Motor_CCW)");
    // An unknown direction falls back to Motor_CW, so the call stays complete.
    statement("motor direction unknown", R"(["action_motor_direction_r9",0,"A","50","x"])",
              "set_motor_direction(A,50,Motor_CW)");
    // A servo choice becomes an S name: k_all gives S_ALL here, and 2 gives S2 in the servo
    // rotation row below.
    statement("servo", R"(["action_steering_r9",0,"k_all","50","90"])", "set_servo_angle(S_ALL,50,90)");
    statement("play page", R"(["action_play_page",0,"3"])", "play_page(3)");
    statement("quit page", R"(["action_wait_page_quit",0])", "quit_page()");
    // The note name passes through unchanged, but the length is translated: 1 gives 4.
    statement("buzzer note", R"(["action_buzzer_note_r9",0,"C5","1"])", "buzzer_note(C5,4)");
    // The arguments change places. The block names the symbol first, 1 for the question mark, and
    // the port second, while the call wants the port 3 first.
    statement("symbol", R"(["action_led_symbol_r9",0,"1","3"])", "display_symbol(3,LED_symbol_question_mark)");
    // The port moves to the front and the values become one argument: a compound literal in C, a
    // tuple in Python. That is why the row needs two texts.
    both("custom matrix", R"(["action_led_custom_r9",0,"0x1,0x2","1"])",
         "display_custom(1,(LedMaritx){{0x1,0x2}});\n", "display_custom(1,(0x1,0x2))\n");
    statement("colour", R"(["action_light_9_color_r9",0,"1","#0000ff"])", "set_RGB_color(1,color_blue)");
    // The raw string is JSON, so the typed text is a"b\c. In the output the quote and the
    // backslash each need an escape again to stay inside the literal.
    both("display text escaped", R"(["action_dispaly_text_r9",0,"a\"b\\c"])",
         "display_text(\"a\\\"b\\\\c\");\n", "display_text(\"a\\\"b\\\\c\")\n");
    // A reporter yields a number, so it is printed through a format with two decimals. C casts it
    // to float to suit the format, and Python needs the extra parentheses to make (float) a call.
    both("display text reporter", R"(["action_dispaly_text_r9",0,["sensor_ultrasonic_r9",0,"A"]])",
         "display_text(\"%.2f\",(float)get_ultrasonic_distance(A));\n",
         "display_text(\"%.2f\",(float)(get_ultrasonic_distance(A)))\n");
    // The text is itself the format string, so a percent sign is doubled; a single one would start
    // a conversion.
    both("display text percent", R"(["action_dispaly_text_r9",0,"5%"])",
         "display_text(\"5%%\");\n", "display_text(\"5%%\")\n");
    both("display line", R"(["action_display_line_r9",0,"k_line2","abc"])",
         "display_line(2,\"abc\");\n", "display_line(2,\"abc\")\n");
    // The integrated sensor drops its port E and keeps the channel 1, while the single sensor in
    // the next row keeps its port A. Both turn the line key into a named constant.
    same("integrated grey detected", R"(["sensor_integ_gray_detect_r9",0,"E","1","k_black_line"])",
         "integrated_grayscale_detected(1,black_line)");
    same("single grey detected", R"(["sensor_single_gray_detect_r9",0,"A","k_white_line"])",
         "single_grayscale_detected(A,white_line)");
    // An event opens a branch and leaves it open: the expected text stops after the brace, in
    // Python too, and the closing one is not the block's own.
    both("touch event", R"(["event_sensor_touch_r9",0,"A"])", "if(touch_switch_pressed(A))\n{\n",
         "if touch_switch_pressed(A):\n{\n");
    // Events do not check their argument count. None gives empty parentheses here, and two are
    // both passed on in the infrared event below, whereas a sensor with two arguments renders to
    // nothing.
    both("event any count", R"(["event_sensor_ultrasonic_r9",0])", "if(obstacle_ultrasonic_detected())\n{\n",
         "if obstacle_ultrasonic_detected():\n{\n");
    // Ports are dropped and the order kept, so A, 30, B, 40, E, 200, 100 shrinks to 30, 40, 200,
    // 100.
    statement("patrol init", R"(["patrolline_init_integrated_gray_r9",0,"A","30","B","40","E","200","100"])",
              "patrol_integrated_initialization(30,40,200,100)");
    // Unlike the _r3 form, the port is already an identifier, so A stays A, and == becomes
    // compare_equal.
    statement("patrol by sensor", R"(["patrolline_startmotor_sensor_r9",0,"30","30","A","==","5"])",
              "start_motor_sensor(30,30,A,compare_equal,5)");
    statement("patrol button", R"(["patrolline_button_r9",0])", "patrol_button()");
    statement("move time", R"(["action_move_time_r9",0,"A","B","k_direction_down","30","2"])",
              "move_time(move_backward,30,2)");
    statement("move cycles", R"(["action_move_cycles_r9",0,"A","B","k_direction_left","30","5"])",
              "move_cycles(move_turnleft,30,5)");
    // Here both motors are passed on, unlike the other two-motor moves of this group, which drop
    // them.
    statement("stop move", R"(["action_move_stop_r9",0,"A","B"])", "stop_move(A,B)");
    statement("motor", R"(["action_motor_r9",0,"A","50"])", "set_motor(A,50)");
    statement("motor cycles", R"(["action_motor_cycles_r9",0,"A","50","3"])", "set_motor_cycles(A,50,3)");
    statement("two motors", R"(["action_motor_two_r9",0,"A","50","B","60"])", "set_double_motor(A,50,B,60)");
    statement("two motors time", R"(["action_d_motor_time_r9",0,"A","50","B","60","2"])",
              "set_double_motor_time(A,50,B,60,2)");
    statement("servo rotation", R"(["action_steering_rotate_r9",0,"2","50"])", "set_servo_rotation(S2,50)");
    statement("restore torque", R"(["action_restore_torque_r9",0])", "restore_torque()");
    statement("stop page", R"(["action_stop_page",0])", "stop_page()");
    statement("LED off", R"(["action_led_close_r9",0,"1"])", "off_LED(1)");
    statement("RGB", R"(["action_light_RGB_r9",0,"1","255","0","0"])", "set_RGB(1,255,0,0)");
    statement("RGB off", R"(["action_light_shutoff_r9",0,"1"])", "off_RGB_color(1)");
    same("infrared detected", R"(["sensor_infrared_detect_r9",0,"A"])", "obstacle_infrared_detected(A)");
    same("integrated grey", R"(["sensor_integ_gray_r9",0,"E","1"])", "get_integrated_grayscale(1)");
    same("analog input", R"(["sensor_analogInput_r9",0,"A"])", "get_analog_input(A)");
    same("sensor with two arguments", R"(["sensor_light_r9",0,"A","B"])", "");
    both("infrared event", R"(["event_sensor_infrared_r9",0,"A","B"])", "if(obstacle_infrared_detected(A,B))\n{\n",
         "if obstacle_infrared_detected(A,B):\n{\n");
    // Unlike the base ambient block, a call: no semicolon in Python.
    statement("ambient", R"(["patrolline_environment_r9",0])", "patrol_ambient_detection()");
    statement("patrol crossing", R"(["patrolline_interroad_r9",0,"k_right","40","1"])",
              "patrol_road(intersection_right,40,1)");
    statement("patrol turn", R"(["patrolline_turn_r9",0,"k_left","30","40"])", "patrol_turn(turn_left,30,40)");
    statement("patrol start by angle", R"(["patrolline_startmotor_distance_r9",0,"30","40","90"])",
              "start_motor_angle(30,40,90)");
}

// Ports in this group are numbers in the block and mostly P names in the call. The rows whose
// names say that they keep the port guard the calls that take the bare number.
void addModuleJ4Rows()
{
    // The key comes first in the block but last in the call, and both ports gain their prefix: 1
    // and 2 become P1 and P2.
    statement("emoticon", R"(["action_led_emoticon_j4",0,"k_emoticon_eye","1","2"])",
              "display_emotion(P1,P2,LED_emoji_eye)");
    statement("symbol", R"(["action_led_symbol_j4",0,"1","3"])", "display_symbol(P3,LED_symbol_question_mark)");
    // The first key only groups the sounds; the constant is built from the second one, k_dog.
    statement("sound", R"(["action_sound_j4",0,"k_animal","k_dog"])", "play_sound(sound_dog)");
    both("custom matrix keeps port", R"(["action_led_custom_j4",0,"0x0","1"])",
         "display_custom(1,(LedMaritx){{0x0}});\n", "display_custom(1,(0x0))\n");
    statement("head servo", R"(["action_head_serve_j4",0,"1","90"])", "SetPWMServo(S1,90)");
    statement("digit tube keeps port", R"(["action_digital_tube_j4",0,"2","5"])", "set_digital_tube(2,5)");
    same("page state", R"(["action_page_state_j4",0])", "get_motion_file_running_state()");
    same("gyroscope X", R"(["sensor_gyroscope_j4",0,"X"])", "get_gyroscope_value(1)");
    same("gyroscope Z", R"(["sensor_gyroscope_j4",0,"Z"])", "get_gyroscope_value(3)");
    same("volume", R"(["sensor_volume_j4",0])", "get_sound_volume()");
    // A reporter without slots must refuse a stray argument, just as one with slots refuses a
    // missing one.
    same("volume with an argument", R"(["sensor_volume_j4",0,"1"])", "");
    same("laser with an argument", R"(["sensor_laser_j4",0,"1"])", "");
    same("touch", R"(["sensor_touch_j4",0,"4"])", "touch_switch_pressed(P4)");
    // These two opcodes have no text in this group, although the blocks without the _j4 ending do
    // render in the _r9 rows.
    same("play page declined", R"(["action_play_page_j4",0,"1"])", "");
    same("stop page declined", R"(["action_stop_page_j4",0])", "");
    statement("servo rotation", R"(["action_steering_rotate_j4",0,"k_all","50"])", "set_servo_rotation(S_ALL,50)");
    statement("servo angle", R"(["action_steering_j4",0,"3","50","90"])", "set_servo_angle(S3,50,90)");
    statement("emoticon off", R"(["action_led_close_emo_j4",0,"1","2"])", "off_emotion(P1,P2)");
    statement("LED off", R"(["action_led_close_j4",0,"3"])", "off_LED(P3)");
    statement("speak number", R"(["action_speak_number_j4",0,"7"])", "read_number(7)");
    statement("RGB", R"(["action_light_RGB_j4",0,"1","255","0","0"])", "set_RGB(P1,255,0,0)");
    statement("RGB colour", R"(["action_light_color_j4",0,"1","#00ff00"])", "set_RGB_color(P1,color_green)");
    statement("RGB off", R"(["action_light_shutoff_j4",0,"1"])", "off_RGB_color(P1)");
    statement("face light", R"(["action_face_light_RGB_j4",0,"1","2","3"])", "SetFaceLightRGB(1,2,3)");
    same("grey", R"(["sensor_gray_j4",0,"2"])", "get_single_grayscale(P2)");
    // A port outside the known ones gives 0, not a made-up name such as P13.
    same("flame unknown port", R"(["sensor_flame_j4",0,"13"])", "get_flame(0)");
    same("laser", R"(["sensor_laser_j4",0])", "get_laser_value()");
    same("button state", R"(["sensor_button_state_j4",0])", "getButton()");
    same("remote control", R"(["sensor_bluetooth_receiver_j4",0])", "get_bt_remote_control()");
}

// Keys become small numbers here, and the number for an unknown key differs by block: -1 for the
// lanes and roads, 0 for recognition results and the light.
void addModuleAiPatrolRows()
{
    statement("lane", R"(["ai_patrol_init_lane",0,"2","k_patrol_1ane","190","280","1"])",
              "Init_lane(2,1,190,280,1)");
    // k_crosswalk_2 gives 0, which is a valid choice, so an unknown one needs -1 to stay distinct.
    // The decimal 0.05 keeps its written form.
    statement("road 1", R"(["ai_patrol_road1",0,"k_crosswalk_2","45","0.05"])", "patr_road1(0,45,0.05)");
    statement("road 2", R"(["ai_patrol_road2",0,"k_right","45","1"])", "patr_road2(2,45,1)");
    statement("road 2 unknown", R"(["ai_patrol_road2",0,"k_x","45","1"])", "patr_road2(-1,45,1)");
    // The card block has no menu for the result and asks for value 1 each time; the face and
    // learning blocks choose between 1 for the index and 2 for the confidence.
    same("card", R"(["ai_card_recognition",0,"2"])", "AI_read_value(2,1)");
    same("face confidence", R"(["ai_face_recognition",0,"2","k_degree_confidence"])", "AI_read_value(2,2)");
    same("face index r3", R"(["ai_face_recognition_r3",0,"2","k_index"])", "AI_read_value(2,1)");
    same("learning unknown", R"(["ai_learning_recognition",0,"2","x"])", "AI_read_value(2,0)");
    // The state is the last argument: on gives 2, k_down gives 1, and an unknown state gives 0 in
    // the last row.
    statement("light on", R"(["ai_light",0,"2","k_on"])", "AI_set(2,127,2)");
    statement("light off", R"(["ai_light_r3",0,"2","k_down"])", "AI_set(2,127,1)");
    same("wrong count", R"(["ai_patrol_XL",0])", "");
    statement("time 1", R"(["ai_patrol_time1",0,"40","2"])", "patr_time1(40,2)");
    statement("turn 1", R"(["ai_patrol_turn1",0,"5","30","40"])", "patr_turn1(5,30,40)");
    statement("line speed", R"(["ai_patrol_XL",0,"40"])", "patr_XL(40)");
    statement("time 2", R"(["ai_patrol_time2",0,"40","2"])", "patr_time2(40,2)");
    statement("turn 2", R"(["ai_patrol_turn2",0,"5","30","40"])", "patr_turn2(5,30,40)");
    statement("crossing speed", R"(["ai_patrol_XX",0,"40"])", "patr_XX(40)");
    statement("lane unknown mode", R"(["ai_patrol_init_lane_r3",0,"2","x","190","280","1"])",
              "Init_lane(2,-1,190,280,1)");
    same("learning index", R"(["ai_learning_recognition_r3",0,"2","k_index"])", "AI_read_value(2,1)");
    same("card r3", R"(["ai_card_recognition_r3",0,"3"])", "AI_read_value(3,1)");
    same("card with two arguments", R"(["ai_card_recognition",0,"3","k_index"])", "");
    statement("light unknown state", R"(["ai_light",0,"2","x"])", "AI_set(2,127,0)");
}

} // namespace codegen_test

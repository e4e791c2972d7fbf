/*
 * Describes the stacked-block palette as data: categories in display order, each with its icons,
 * colour, exclusions and block names per group of controller types. groupFor later picks one group
 * for a type, so the order of groups matters only if a type is named twice, while the order of
 * names is the palette order. Block names are plain strings here, so a misspelt one still
 * compiles. A new controller type falls into the kOtherTypes groups until it is named, which gives
 * it empty motion, sound and sensor lists but full logic and maths lists. The list is built anew
 * on each call and returned by value.
 */
#include "commonhelper.h"
#include "palettecategory.h"

// The categories of the stacked-block palette in palette order, with the block list
// of each group of controller types.
QVector<PaletteCategory> PaletteCategory::verticalLists()
{
    // The token stands among the block names as a list entry, so code walking a list must expect
    // it beside real names. Check each category when regrouping types: 7, 8, 17 and 18 share a
    // motion list, but line following serves only 7 and 17 and leaves out 8 and 18. Types 10, 11,
    // 12 and 19 get a loop list without controlWhile, and events are left out for 19. Own blocks
    // and C code have an empty list for each type, yet stay in the palette. No group here sets its
    // own nameKey, and only sound and light has an English name.
    const QString gap = CommonHelper::separatorToken(2);
    return {
        // Motion
        {8, "k_motion", nullptr, ":/action_pre_std.png", ":/action_nol_std.png", 0xFF5975, {}, {
            {{1, 6}, {
                "action_move", "action_move_time", "action_stop_move", gap, "action_motor_so",
                "action_d_motor_time_std", "action_motor_time_std", "action_d_motor_distance_std",
                "action_motor_distance_std", "action_reversemoto_so", "action_stopmoto_so", gap,
                "action_steering_r7", "action_steering_rotate_r7", "action_restore_torque_r7",
            }},
            {{2}, {
                "action_move", "action_move_time", "action_stop_move", gap, "action_motor_so",
                "action_d_motor_time_std", "action_motor_time_std", "action_d_motor_distance_std",
                "action_motor_distance_std", "action_reversemoto_so", "action_stopmoto_so", gap,
                "action_omni_direction_move_std", "action_omni_direction_rotate_std",
                "action_omni_direction_stop_std", gap, "action_steering_r7",
                "action_steering_rotate_r7", "action_restore_torque_r7",
            }},
            {{3, 4, 9, 14, kOtherTypes}, {}},
            {{5}, {
                "action_move_ipad_r0", "action_move_time_ipad_r0", "action_stop_r0",
                "action_motor_r0", "action_d_motor_time_r0", "action_stopmoto_r0",
            }},
            {{7, 8, 17, 18}, {
                "action_move_d4", "action_move_time_d4", "action_move_distance_d4",
                "action_stop_d4", "action_motor_d4", "action_motor_two_d4", "action_stopmoto_d4",
                "action_ext_motor_d4", "action_stop_ext_motor_d4",
            }},
            {{10, 11}, {
                "action_move_ipad_zippa", "action_move_time_ipad_zippa",
                "action_move_cycles_ipad_zippa", "action_move_double_cycles_zippa",
                "action_stop_zippa", "action_motor_zippa", "action_motor_direction_zippa",
                "action_motor_cycles_zippa", "action_motor_two_zippa", "action_d_motor_time_zippa",
                "action_stopmoto_zippa",
            }},
            {{12}, {
                "action_move_ipad_zippa5", "action_move_time_ipad_zippa5",
                "action_move_cycles_ipad_zippa5", "action_move_double_cycles_zippa5",
                "action_stop_zippa5", "action_motor_zippa5", "action_motor_direction_zippa5",
                "action_motor_cycles_zippa5", "action_motor_two_zippa5",
                "action_d_motor_time_zippa5", "action_stopmoto_zippa5",
            }},
            {{13}, {
                "action_move_ipad_zippa", "action_move_time_ipad_zippa",
                "action_move_cycles_ipad_tn4", "action_move_double_cycles_tn4", "action_stop_zippa",
                "action_motor_zippa", "action_motor_direction_zippa", "action_motor_cycles_tn4",
                "action_motor_two_tn4", "action_d_motor_time_tn4", "action_stopmoto_zippa",
            }},
            {{15, 21}, {
                "action_move_ipad_zippa", "action_move_time_ipad_zippa", "action_stop_zippa",
                "action_motor_tn7", "action_motor_direction_tn7", "action_motor_two_tn4",
                "action_d_motor_time_tn4", "action_stopmoto_tn7",
            }},
            {{16}, {
                "motion_set_encoder_motor_r3", "motion_set_dc_motor_r3",
                "motion_smart_servo_angle_r3", "motion_smart_servo_r3",
                "motion_set_smart_servo_id_r3", "motion_servo_r3", "motion_set_servo_fast_r3",
                "motion_set_electromagnet_r3", "motion_set_digital_output_r3", gap,
                "action_mecanum_wheel_move", "action_mecanum_wheel_rotate",
            }},
            {{19}, {
                "action_move_r9", "action_move_time_r9", "action_move_cycles_r9",
                "action_move_double_cycles_r9", "action_move_stop_r9", "action_motor_r9",
                "action_motor_direction_r9", "action_motor_cycles_r9", "action_motor_two_r9",
                "action_d_motor_time_r9", "action_stopmoto_r9", gap, "action_steering_r9",
                "action_steering_rotate_r9", "action_restore_torque_r9",
            }},
            {{20}, {
                "action_steering_j4", "action_steering_rotate_j4", "action_head_serve_j4", gap,
                "action_play_page", "action_wait_page_quit", "action_stop_page",
                "action_page_state_j4",
            }},
        }},
        // Sound and light
        {13, "k_AV", "Light\nSpeaker", ":/av_pre_std.png", ":/av_nol_std.png", 0x5BA6FF, {}, {
            {{1, 6}, {
                "action_sound_so", "action_electromagnet_so", gap, "action_led_emoticon_so",
                "action_led_close_emo_so", "action_led_symbol_so", "action_led_custom_so",
                "action_led_close_so", gap, "action_speak_number_so", gap, "action_light_RGB_std",
                "action_light_9_color_std", "action_light_shutoff_std",
            }},
            {{2}, {
                "action_sound_so", "action_electromagnet_so", gap, "action_led_emoticon_so",
                "action_led_close_emo_so", "action_led_symbol_so", "action_led_custom_so",
                "action_led_close_so", gap, "action_speak_number_so", gap, "action_light_RGB_std",
                "action_light_9_color_std", "action_light_shutoff_std", gap, "av_digitron_r7",
                "av_digitron_clear_r7", "av_display_screen", "av_clear_screen",
            }},
            {{3, 4, 9, 14, kOtherTypes}, {}},
            {{5}, {
                "action_buzzer_r0", "action_buzzer_note_r0", "action_electromagnet_r0", gap,
                "action_led_emoticon_r0", "action_led_close_emo_r0", "action_led_symbol_r0",
                "action_led_custom_r0", "action_led_close_r0", gap, "action_light_RGB_r0",
                "action_light_9_color_r0", "action_light_shutoff_r0",
            }},
            {{7, 8, 17, 18}, {"action_main_light_d4", "action_sound_d4", "action_ultrasonic_light_d4"}},
            {{10, 11}, {
                "action_buzzer_note_zippa", gap, "action_led_symbol_zippa",
                "action_led_custom_zippa", "action_led_close_zippa", gap, "action_light_RGB_zippa",
                "action_light_9_color_zippa", "action_light_shutoff_zippa", gap, "debugger",
                "chart",
            }},
            {{12}, {
                "action_buzzer_note_zippa5", gap, "action_led_symbol_zippa5",
                "action_led_custom_zippa5", "action_led_close_zippa5", gap,
                "action_light_RGB_zippa5", "action_light_9_color_zippa5",
                "action_light_shutoff_zippa5", gap, "debugger", "chart",
            }},
            {{13}, {
                "action_buzzer_note_tn4", gap, "action_led_symbol_tn4", "action_led_custom_tn4",
                "action_led_close_tn4", gap, "action_light_RGB_tn4", "action_light_9_color_tn4",
                "action_light_shutoff_tn4", gap, "debugger", "chart",
            }},
            {{15, 21}, {
                "action_buzzer_note_tn4", gap, "action_led_symbol_tn7", "action_led_custom_tn7",
                "action_led_close_tn7", gap, "action_light_RGB_tn7", "action_light_9_color_tn7",
                "action_light_shutoff_tn7", gap, "debugger", "chart",
            }},
            {{16}, {
                "looks_set_emotion_r3", "looks_off_emotion_r3", "looks_set_symbol_r3",
                "looks_custom_led_matrix_r3", "looks_off_led_matrix_r3", gap,
                "looks_set_digital_tube_r3", "looks_clear_digital_tube_r3", gap,
                "looks_set_led_light_rgb_r3", "looks_set_led_light_color_r3",
                "looks_off_led_light_r3", "looks_integrated_led_r3", "looks_led_strip_r3", gap,
                "looks_beep_r3", gap, "debugger", "chart",
            }},
            {{19}, {
                "action_buzzer_note_r9", gap, "action_led_symbol_r9", "action_led_custom_r9",
                "action_led_close_r9", gap, "action_light_RGB_r9", "action_light_9_color_r9",
                "action_light_shutoff_r9", gap, "action_dispaly_text_r9", "action_display_line_r9",
                gap, "debugger", "chart",
            }},
            {{20}, {
                "action_sound_j4", gap, "action_led_emoticon_j4", "action_led_close_emo_j4",
                "action_led_symbol_j4", "action_led_custom_j4", "action_led_close_j4", gap,
                "action_speak_number_j4", gap, "action_light_RGB_j4", "action_light_color_j4",
                "action_light_shutoff_j4", "action_face_light_RGB_j4", "action_digital_tube_j4",
            }},
        }},
        // Sensors
        {9, "k_sensor", nullptr, ":/sensor_pre_std.png", ":/sensor_nol_std.png", 0x8066F9, {}, {
            {{1, 6}, {
                "sensor_touch_so", gap, "sensor_infrared_detect_std", "sensor_infraRed_so", gap,
                "sensor_integ_gray_detect_std", "sensor_integration_gray_so",
                "sensor_single_gray_detect_std", "sensor_gray_so", gap, "sensor_ultrasonic_so",
                "sensor_light_so", "sensor_temperature_so", "sensor_humidity_so", "sensor_flame_so",
                "sensor_magnetic_so", "sensor_volume_std", gap, "sensor_motor_encoder_std",
                "sensor_reset_motor_encoder_std", gap, "sensor_timer_so", "sensor_reset_so",
            }},
            {{2}, {
                "sensor_touch_so", gap, "sensor_infrared_detect_std", "sensor_infraRed_so", gap,
                "sensor_integ_gray_detect_std", "sensor_integration_gray_so",
                "sensor_single_gray_detect_std", "sensor_gray_so", gap, "sensor_ultrasonic_so",
                "sensor_light_so", "sensor_temperature_so", "sensor_humidity_so", "sensor_flame_so",
                "sensor_magnetic_so", "sensor_volume_std", gap, "sensor_motor_encoder_std",
                "sensor_reset_motor_encoder_std", gap, "sensor_timer_so", "sensor_reset_so", gap,
                "sensor_remote_control_std", "sensor_color_std", "sensor_color_detected_std",
            }},
            {{3, 4, 9, 14, kOtherTypes}, {}},
            {{5}, {
                "sensor_touch_r0", gap, "sensor_infrared_detect_r0", "sensor_infraRed_r0", gap,
                "sensor_single_gray_detect_r0", "sensor_gray_r0", gap, "sensor_ultrasonic_r0",
                "sensor_light_r0", "sensor_temperature_r0", "sensor_humidity_r0", "sensor_flame_r0",
                "sensor_magnetic_r0", "sensor_volume_r0", gap, "sensor_timer_so", "sensor_reset_so",
            }},
            {{7, 8, 17, 18}, {"sensor_ultrasonic_ditance_d4", "sensor_ultrasonic_obstacle_d4"}},
            {{10, 11}, {
                "sensor_touch_zippa", gap, "sensor_infrared_detect_zippa", "sensor_infraRed_zippa",
                gap, "sensor_single_gray_detect_zippa", "sensor_gray_zippa", gap,
                "sensor_ultrasonic_zippa", "sensor_ultrasonic_detect_zippa", gap,
                "sensor_light_zippa", "sensor_flame_zippa", "sensor_magnetic_zippa",
                "sensor_volume_zippa", "sensor_analogInput_zippa", gap, "sensor_timer_so",
                "sensor_reset_so",
            }},
            {{12}, {
                "sensor_touch_zippa5", gap, "sensor_infrared_detect_zippa5",
                "sensor_infraRed_zippa5", gap, "sensor_single_gray_detect_zippa5",
                "sensor_gray_zippa5", gap, "sensor_ultrasonic_zippa5",
                "sensor_ultrasonic_detect_zippa5", gap, "sensor_light_zippa5",
                "sensor_flame_zippa5", "sensor_magnetic_zippa5", "sensor_volume_zippa5",
                "sensor_analogInput_zippa5", gap, "sensor_timer_so", "sensor_reset_so",
            }},
            {{13}, {
                "sensor_touch_tn4", gap, "sensor_infrared_detect_tn4", "sensor_infraRed_tn4", gap,
                "sensor_single_gray_detect_tn4", "sensor_gray_tn4", gap, "sensor_ultrasonic_tn4",
                "sensor_ultrasonic_detect_tn4", gap, "sensor_light_tn4", "sensor_flame_tn4",
                "sensor_magnetic_tn4", "sensor_volume_tn4", "sensor_analogInput_tn4", gap,
                "sensor_timer_so", "sensor_reset_so",
            }},
            {{15, 21}, {
                "sensor_touch_tn7", gap, "sensor_ultrasonic_tn7", "sensor_ultrasonic_detect_tn7",
                gap, gap, "sensor_timer_so", "sensor_reset_so",
            }},
            {{16}, {
                "sensing_gray_detected_line_r3", "sensing_gray_value_r3",
                "sensing_integrated_gray_value_r3", gap, "sensing_flame_value_r3",
                "sensing_temperature_value_r3", "sensing_humidity_value_r3",
                "sensing_volume_value_r3", "sensing_ambient_light_value_r3",
                "sensing_ultrasonic_detection_distance_r3", "sensing_gas_pressure_r3", gap,
                "sensing_infrared_r3", "sensing_infrared_receiver_r3", "sensing_infrared_human_r3",
                gap, "sensing_potentiometer_r3", "sensing_bluetooth_receiver_r3",
                "sensing_bluetooth_stick_r3", "sensing_jointed_arm_r3", "sensing_touch_button_r3",
                "sensing_touch_switch_r3", "sensing_key_button_r3", "sensing_gyroscope_r3",
                "sensing_limit_switch_r3", "sensing_water_temperature_r3",
                "sensing_analog_input_r3", gap, "sensing_timer_value_r3", "sensing_reset_timer_r3",
                gap, "sensing_color_r3", "sensing_color_detected_r3", gap, "sensing_image_reco_r3",
                "sensing_image_reco_item_r3",
            }},
            {{19}, {
                "sensor_touch_r9", gap, "sensor_infrared_detect_r9", "sensor_infraRed_r9", gap,
                "sensor_integ_gray_detect_r9", "sensor_integ_gray_r9",
                "sensor_single_gray_detect_r9", "sensor_gray_r9", gap, "sensor_ultrasonic_r9",
                "sensor_ultrasonic_detect_r9", gap, "sensor_light_r9", "sensor_flame_r9",
                "sensor_magnetic_r9", "sensor_volume_r9", "sensor_analogInput_r9", gap,
                "sensor_timer_so", "sensor_reset_so",
            }},
            {{20}, {
                "sensor_touch_j4", "sensor_gray_j4", "sensor_ultrasonic_j4", "sensor_light_j4",
                "sensor_temperature_j4", "sensor_humidity_j4", "sensor_flame_j4",
                "sensor_volume_j4", "sensor_laser_j4", "sensor_gyroscope_j4",
                "sensor_button_state_j4", "sensor_bluetooth_receiver_j4", gap, "sensor_timer_so",
                "sensor_reset_so",
            }},
        }},
        // Events
        {21, "k_event", nullptr, ":/event_pre.png", ":/event_nol.png", 0x12E6DE, {19}, {
            {{1, 2, 6}, {"sub_task", "event_sensor_touch"}},
            {{3, 4, 7, 8, 9, 14, 16, 17, 18, 20, kOtherTypes}, {"sub_task"}},
            {{5}, {"sub_task", "event_sensor_touch_r0"}},
            {{10, 11}, {
                "event_press_start", "event_sensor_touch_zippa", "event_sensor_infrared_zippa",
                "event_sensor_ultrasonic_zippa",
            }},
            {{12}, {
                "event_press_start", "event_sensor_touch_zippa5", "event_sensor_infrared_zippa5",
                "event_sensor_ultrasonic_zippa5",
            }},
            {{13}, {
                "event_press_start", "event_sensor_touch_tn4", "event_sensor_infrared_tn4",
                "event_sensor_ultrasonic_tn4",
            }},
            {{15, 21}, {"event_press_start", "event_sensor_touch_tn7", "event_sensor_ultrasonic_tn7"}},
        }},
        // Loops
        {15, "k_loop", nullptr, ":/loop_pre_std.png", ":/loop_nol_std.png", 0xFFB03B, {}, {
            {{1, 2, 3, 4, 5, 6, 7, 8, 9, 13, 14, 15, 16, 17, 18, 20, 21, kOtherTypes}, {
                "controlForever", "controlFor", "controlWhile", "controlUntil", "controlBreak", gap,
                "controlWait", "controlWaitUntil",
            }},
            {{10, 11, 12, 19}, {
                "controlForever", "controlFor", "controlUntil", "controlBreak", gap, "controlWait",
                "controlWaitUntil",
            }},
        }},
        // Logic
        {14, "k_logic", nullptr, ":/logic_pre_std.png", ":/logic_nol_std.png", 0x29C6FA, {}, {
            {{kOtherTypes}, {"controlIf", "controlIfElse", gap, "<", ">", "==", "!=", gap, "&&", "||", "!"}},
        }},
        // Maths
        {4, "k_math", nullptr, ":/math_pre_std.png", ":/math_nol_std.png", 0x5AE05A, {}, {
            {{kOtherTypes}, {
                "+", "-", "*", "/", gap, "dataRandom", gap, "math_modulo", "math_round", gap,
                "math_mathOp",
            }},
        }},
        // Variables
        {7, "k_variable", nullptr, ":/variable_pre_std.png", ":/variable_nol_std.png", 0xEBCE42, {}, {
            {{kOtherTypes}, {"setVar:to:", "changeVar:by:"}},
        }},
        // AI
        {17, "k_AI", nullptr, ":/ai_pre_std.png", ":/ai_nol_std.png", 0x6479FF, {}, {
            {{2}, {"advance_image_reco_std", "advance_image_reco_item_std"}},
        }},
        // Line following
        {6, "k_patrolline", nullptr, ":/patrolline_pre_std.png", ":/patrolline_nol_std.png", 0xFF8C40, {5, 8, 12, 15, 18, 20, 21}, {
            {{1, 3, 4, 6, 9, 14, 16, kOtherTypes}, {
                "patrollineInit_so", "patrolline_init_s_gray_std", "patrollineEnvironment",
                "patrolline_goline", "patrollineInterroad", "patrollineTime", "patrollineTurn",
                "patrollineStartmotorTime", "patrollineStartmotorDistance",
                "patrolline_startmotor_sensor_so", "patrollineButton",
            }},
            {{2}, {
                "patrollineInit_so", "patrolline_init_s_gray_std", gap,
                "patrolline_omni_integrated_init_std", "patrolline_omni_single_init_std", gap,
                "patrollineEnvironment", "patrolline_goline", "patrollineInterroad",
                "patrollineTime", "patrollineTurn", "patrollineStartmotorTime",
                "patrollineStartmotorDistance", "patrolline_startmotor_sensor_so",
                "patrollineButton",
            }},
            {{7, 17}, {
                "patrolline_interroad_d4", "patrolline_time_d4", "patrolline_turn_d4",
                "patrolline_turnleft_d4", "patrolline_turnright_d4", "patrolline_move_time_d4",
                "patrolline_move_distance_d4",
            }},
            {{10, 11, 13}, {
                "patrolline_interroad_zippa", "patrolline_time_zippa", "patrolline_turnleft_zippa",
                "patrolline_turnright_zippa",
            }},
            {{19}, {
                "patrolline_init_integrated_gray_r9", "patrolline_goline_r9",
                "patrolline_interroad_r9", "patrolline_time_r9", "patrolline_turn_r9",
                "patrolline_startmotor_time_r9", "patrolline_startmotor_sensor_r9",
            }},
        }},
        // Own blocks
        {3, "k_program", nullptr, ":/func_pre_std.png", ":/func_nol_std.png", 0x3170F0, {}, {
            {{kOtherTypes}, {}},
        }},
        // C code
        {24, "k_ccode", nullptr, ":/ccode_pre_std.png", ":/ccode_nol_std.png", 0xF7931E, {}, {
            {{kOtherTypes}, {}},
        }},
    };
}

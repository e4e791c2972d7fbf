/*
 * A constant table that gives block arguments their hint, found by block id and an argument index
 * that counts from 0. A null key means the literal is the whole hint, as in "0 ~ 255"; an empty
 * literal means the key's text stands alone; block 105 uses both, a key followed by "160". Rows
 * are in ascending order of id, then index, with one row for each pair. An argument without a hint
 * has no row: block 101 lists 1, 3 and 4 but not 0 or 2. The ranges are plain text, so changing
 * one here changes no number used elsewhere.
 */
#include "catalogrows.h"

// Argument hints: (block id, argument index, UI text key or none, literal after it).
const ArgHintRow kArgHintRows[] = {
    {100, 1, nullptr, "-100 ~ 100"}, // actionMotor
    {101, 1, nullptr, "-100 ~ 100"}, // action_motor_time
    {101, 3, nullptr, "-100 ~ 100"}, // action_motor_time
    {101, 4, nullptr, "0 ~ 60.00s"}, // action_motor_time
    {102, 1, nullptr, "-100 ~ 100"}, // action_motor_distance
    {102, 3, nullptr, "-100 ~ 100"}, // action_motor_distance
    {102, 4, "k_number", ""}, // action_motor_distance
    {105, 1, "k_string_length_less_than_50", "160"}, // actionDisplay
    {109, 1, nullptr, "0 ~ 100"}, // actionSteeringengine
    {109, 2, nullptr, "-150 ~ 150"}, // actionSteeringengine
    {110, 1, nullptr, "-100 ~ 100"}, // actionSteeringRotate
    {118, 1, nullptr, "0 ~ 9999"}, // action_digitron
    {119, 1, nullptr, "0 ~ 99"}, // action_digitron_score
    {119, 2, nullptr, "0 ~ 99"}, // action_digitron_score
    {122, 1, nullptr, "0 ~ 255"}, // action_light_RGB_pro
    {122, 2, nullptr, "0 ~ 255"}, // action_light_RGB_pro
    {122, 3, nullptr, "0 ~ 255"}, // action_light_RGB_pro
    {127, 1, nullptr, "-100 ~ 100"}, // action_motor_two
    {127, 3, nullptr, "-100 ~ 100"}, // action_motor_two
    {128, 3, nullptr, "-100 ~ 100"}, // action_move_ipad
    {129, 3, nullptr, "-100 ~ 100"}, // action_move_time_ipad
    {129, 4, nullptr, "0 ~ 60.00s"}, // action_move_time_ipad
    {130, 3, nullptr, "-100 ~ 100"}, // action_move_distance_ipad
    {130, 4, "k_number", ""}, // action_move_distance_ipad
    {132, 3, nullptr, "0 ~ 100"}, // action_move
    {133, 3, nullptr, "0 ~ 100"}, // action_move_time
    {133, 4, nullptr, "0 ~ 60.00s"}, // action_move_time
    {136, 3, nullptr, "-100 ~ 100"}, // action_move_ipad_r0
    {137, 3, nullptr, "-100 ~ 100"}, // action_move_time_ipad_r0
    {137, 4, nullptr, "0 ~ 60.00s"}, // action_move_time_ipad_r0
    {138, 3, nullptr, "-100 ~ 100"}, // action_move_distance_ipad_r0
    {138, 4, "k_number", ""}, // action_move_distance_ipad_r0
    {140, 1, nullptr, "-100 ~ 100"}, // action_motor_r0
    {141, 1, nullptr, "-100 ~ 100"}, // action_motor_two_r0
    {141, 3, nullptr, "-100 ~ 100"}, // action_motor_two_r0
    {142, 1, nullptr, "-100 ~ 100"}, // action_d_motor_time_r0
    {142, 3, nullptr, "-100 ~ 100"}, // action_d_motor_time_r0
    {142, 4, nullptr, "0 ~ 60.00s"}, // action_d_motor_time_r0
    {144, 3, nullptr, "0 ~ 100"}, // action_move_ipad_zippa
    {145, 3, nullptr, "0 ~ 100"}, // action_move_time_ipad_zippa
    {145, 4, nullptr, "0 ~ 60.00s"}, // action_move_time_ipad_zippa
    {146, 3, nullptr, "0 ~ 100"}, // action_move_distance_ipad_zippa
    {146, 4, "k_number", ""}, // action_move_distance_ipad_zippa
    {147, 3, nullptr, "0 ~ 100"}, // action_move_cycles_ipad_zippa
    {147, 4, nullptr, "0 ~ 30"}, // action_move_cycles_ipad_zippa
    {148, 1, nullptr, "0 ~ 30"}, // action_move_double_cycles_zippa
    {148, 3, nullptr, "0 ~ 30"}, // action_move_double_cycles_zippa
    {148, 4, nullptr, "-100 ~ 100"}, // action_move_double_cycles_zippa
    {150, 1, nullptr, "-100 ~ 100"}, // action_motor_zippa
    {151, 1, nullptr, "0 ~ 100"}, // action_motor_direction_zippa
    {152, 1, nullptr, "-100 ~ 100"}, // action_motor_cycles_zippa
    {152, 2, nullptr, "0 ~ 30"}, // action_motor_cycles_zippa
    {153, 1, nullptr, "-100 ~ 100"}, // action_motor_two_zippa
    {153, 3, nullptr, "-100 ~ 100"}, // action_motor_two_zippa
    {154, 1, nullptr, "-100 ~ 100"}, // action_d_motor_time_zippa
    {154, 3, nullptr, "-100 ~ 100"}, // action_d_motor_time_zippa
    {154, 4, nullptr, "0 ~ 60.00s"}, // action_d_motor_time_zippa
    {156, 3, nullptr, "0 ~ 100"}, // action_move_ipad_zippa5
    {157, 3, nullptr, "0 ~ 100"}, // action_move_time_ipad_zippa5
    {157, 4, nullptr, "0 ~ 60.00s"}, // action_move_time_ipad_zippa5
    {158, 3, nullptr, "-100 ~ 100"}, // action_move_distance_ipad_zippa5
    {158, 4, "k_number", ""}, // action_move_distance_ipad_zippa5
    {159, 3, nullptr, "0 ~ 100"}, // action_move_cycles_ipad_zippa5
    {159, 4, nullptr, "0 ~ 30"}, // action_move_cycles_ipad_zippa5
    {160, 1, nullptr, "0 ~ 30"}, // action_move_double_cycles_zippa5
    {160, 3, nullptr, "0 ~ 30"}, // action_move_double_cycles_zippa5
    {160, 4, nullptr, "-100 ~ 100"}, // action_move_double_cycles_zippa5
    {162, 1, nullptr, "-100 ~ 100"}, // action_motor_zippa5
    {163, 1, nullptr, "0 ~ 100"}, // action_motor_direction_zippa5
    {164, 1, nullptr, "-100 ~ 100"}, // action_motor_cycles_zippa5
    {164, 2, nullptr, "0 ~ 30"}, // action_motor_cycles_zippa5
    {165, 1, nullptr, "-100 ~ 100"}, // action_motor_two_zippa5
    {165, 3, nullptr, "-100 ~ 100"}, // action_motor_two_zippa5
    {166, 1, nullptr, "-100 ~ 100"}, // action_d_motor_time_zippa5
    {166, 3, nullptr, "-100 ~ 100"}, // action_d_motor_time_zippa5
    {166, 4, nullptr, "0 ~ 60.00s"}, // action_d_motor_time_zippa5
    {168, 3, nullptr, "0 ~ 100"}, // action_move_cycles_ipad_tn4
    {168, 4, nullptr, "0 ~ 30"}, // action_move_cycles_ipad_tn4
    {169, 1, nullptr, "0 ~ 30"}, // action_move_double_cycles_tn4
    {169, 3, nullptr, "0 ~ 30"}, // action_move_double_cycles_tn4
    {169, 4, nullptr, "-100 ~ 100"}, // action_move_double_cycles_tn4
    {170, 1, nullptr, "-100 ~ 100"}, // action_motor_cycles_tn4
    {170, 2, nullptr, "0 ~ 30"}, // action_motor_cycles_tn4
    {171, 1, nullptr, "-100 ~ 100"}, // action_motor_two_tn4
    {171, 3, nullptr, "-100 ~ 100"}, // action_motor_two_tn4
    {172, 1, nullptr, "-100 ~ 100"}, // action_d_motor_time_tn4
    {172, 3, nullptr, "-100 ~ 100"}, // action_d_motor_time_tn4
    {172, 4, nullptr, "0 ~ 60.00s"}, // action_d_motor_time_tn4
    {173, 1, nullptr, "-100 ~ 100"}, // action_motor_tn7
    {174, 1, nullptr, "0 ~ 100"}, // action_motor_direction_tn7
    {176, 1, nullptr, "-100 ~ 100"}, // action_move_d4
    {177, 1, nullptr, "-100 ~ 100"}, // action_move_time_d4
    {177, 2, nullptr, "0 ~ 60.00s"}, // action_move_time_d4
    {178, 1, nullptr, "-100 ~ 100"}, // action_move_distance_d4
    {178, 2, "k_number", ""}, // action_move_distance_d4
    {180, 1, nullptr, "-100 ~ 100"}, // action_motor_d4
    {181, 1, nullptr, "-100 ~ 100"}, // action_motor_two_d4
    {181, 3, nullptr, "-100 ~ 100"}, // action_motor_two_d4
    {183, 0, nullptr, "-100 ~ 100"}, // action_ext_motor_d4
    {188, 0, "k_number", ""}, // action_speak_number_d4
    {301, 0, "k_number", ""}, // controlFor
    {305, 0, "k_number", ""}, // controlWait
    {501, 0, "k_number", ""}, // dataRandom
    {501, 1, "k_number", ""}, // dataRandom
    {504, 0, "k_number", ""}, // +
    {504, 1, "k_number", ""}, // +
    {505, 0, "k_number", ""}, // -
    {505, 1, "k_number", ""}, // -
    {506, 0, "k_number", ""}, // *
    {506, 1, "k_number", ""}, // *
    {507, 0, "k_number", ""}, // /
    {507, 1, "k_number", ""}, // /
    {508, 0, "k_number", ""}, // <
    {508, 1, "k_number", ""}, // <
    {509, 0, "k_number", ""}, // >
    {509, 1, "k_number", ""}, // >
    {510, 0, "k_number", ""}, // ==
    {510, 1, "k_number", ""}, // ==
    {511, 0, "k_number", ""}, // !=
    {511, 1, "k_number", ""}, // !=
    {517, 0, "k_number", ""}, // math_modulo
    {517, 1, "k_number", ""}, // math_modulo
    {518, 0, "k_number", ""}, // math_round
    {519, 1, "k_number", ""}, // math_mathOp
    {603, 0, nullptr, "0 ~ 99"}, // advanceReadEEPROM
    {604, 0, nullptr, "0 ~ 99"}, // advanceWriteEEPROM
    {604, 1, "k_number", ""}, // advanceWriteEEPROM
    {606, 0, "k_string", ""}, // advanceNotes
    {609, 0, "k_number", ""}, // advance_image_reco_bool
    {610, 0, "k_number", ""}, // advance_image_reco_item
    {612, 0, "k_number", ""}, // advance_voice_reco_bool
    {700, 1, nullptr, "-100 ~ 100"}, // patrollineInit
    {700, 3, nullptr, "-100 ~ 100"}, // patrollineInit
    {703, 0, nullptr, "0 ~ 100"}, // patrolline_goline
    {704, 1, nullptr, "0 ~ 100"}, // patrollineInterroad
    {704, 2, nullptr, "0 ~ 60.00s"}, // patrollineInterroad
    {705, 0, nullptr, "0 ~ 100"}, // patrollineTime
    {705, 1, nullptr, "0 ~ 60.00s"}, // patrollineTime
    {706, 1, nullptr, "-100 ~ 100"}, // patrollineTurn
    {706, 2, nullptr, "-100 ~ 100"}, // patrollineTurn
    {707, 0, nullptr, "-100 ~ 100"}, // patrollineStartmotorTime
    {707, 1, nullptr, "-100 ~ 100"}, // patrollineStartmotorTime
    {707, 2, nullptr, "0 ~ 60.00s"}, // patrollineStartmotorTime
    {708, 0, nullptr, "-100 ~ 100"}, // patrollineStartmotorDistance
    {708, 1, nullptr, "-100 ~ 100"}, // patrollineStartmotorDistance
    {708, 2, "k_number", ""}, // patrollineStartmotorDistance
    {709, 0, nullptr, "-100 ~ 100"}, // patrollineStartmotorSensor
    {709, 1, nullptr, "-100 ~ 100"}, // patrollineStartmotorSensor
    {709, 4, "k_number", ""}, // patrollineStartmotorSensor
    {711, 0, nullptr, "0 ~ 100"}, // patrolline_interroad_d4
    {711, 1, nullptr, "0 ~ 60.00s"}, // patrolline_interroad_d4
    {712, 0, nullptr, "0 ~ 100"}, // patrolline_time_d4
    {712, 1, nullptr, "0 ~ 60.00s"}, // patrolline_time_d4
    {713, 0, nullptr, "-100 ~ 100"}, // patrolline_turn_d4
    {713, 1, nullptr, "-100 ~ 100"}, // patrolline_turn_d4
    {714, 0, nullptr, "-100 ~ 100"}, // patrolline_move_time_d4
    {714, 1, nullptr, "-100 ~ 100"}, // patrolline_move_time_d4
    {714, 2, nullptr, "0 ~ 60.00s"}, // patrolline_move_time_d4
    {715, 0, nullptr, "-100 ~ 100"}, // patrolline_move_distance_d4
    {715, 1, nullptr, "-100 ~ 100"}, // patrolline_move_distance_d4
    {715, 2, "k_number", ""}, // patrolline_move_distance_d4
    {717, 0, nullptr, "0 ~ 100"}, // patrolline_turnleft_d4
    {718, 0, nullptr, "0 ~ 100"}, // patrolline_turnright_d4
    {719, 0, nullptr, "0 ~ 100"}, // patrolline_interroad_zippa
    {720, 0, nullptr, "0 ~ 100"}, // patrolline_time_zippa
    {720, 1, nullptr, "0 ~ 60.00s"}, // patrolline_time_zippa
    {721, 0, nullptr, "0 ~ 100"}, // patrolline_turnleft_zippa
    {722, 0, nullptr, "0 ~ 100"}, // patrolline_turnright_zippa
    {801, 1, "k_number", ""}, // setVar:to:
    {802, 1, "k_number", ""}, // changeVar:by:
    {900, 1, nullptr, "-100 ~ 100"}, // action_motor_so
    {901, 1, nullptr, "-100 ~ 100"}, // action_motor_time_std
    {901, 2, nullptr, "0 ~ 60.00s"}, // action_motor_time_std
    {902, 1, nullptr, "-100 ~ 100"}, // action_motor_distance_std
    {902, 2, "k_number", ""}, // action_motor_distance_std
    {903, 1, nullptr, "-100 ~ 100"}, // action_d_motor_time_std
    {903, 3, nullptr, "-100 ~ 100"}, // action_d_motor_time_std
    {903, 4, nullptr, "0 ~ 60.00s"}, // action_d_motor_time_std
    {904, 1, nullptr, "-100 ~ 100"}, // action_d_motor_distance_std
    {904, 3, nullptr, "-100 ~ 100"}, // action_d_motor_distance_std
    {904, 4, "k_number", ""}, // action_d_motor_distance_std
    {915, 0, "k_number", ""}, // action_speak_number_so
    {916, 1, nullptr, "0 ~ 255"}, // action_light_RGB_std
    {916, 2, nullptr, "0 ~ 255"}, // action_light_RGB_std
    {916, 3, nullptr, "0 ~ 255"}, // action_light_RGB_std
    {919, 0, nullptr, "0 ~ 100"}, // action_omni_direction_move_std
    {919, 1, nullptr, "0 ~ 360"}, // action_omni_direction_move_std
    {920, 1, nullptr, "0 ~ 100"}, // action_omni_direction_rotate_std
    {922, 0, nullptr, "0 ~ 100"}, // action_mecanum_wheel_move
    {922, 1, nullptr, "0 ~ 360"}, // action_mecanum_wheel_move
    {923, 1, nullptr, "0 ~ 100"}, // action_mecanum_wheel_rotate
    {932, 1, nullptr, "0 ~ 255"}, // action_light_RGB_r0
    {932, 2, nullptr, "0 ~ 255"}, // action_light_RGB_r0
    {932, 3, nullptr, "0 ~ 255"}, // action_light_RGB_r0
    {943, 1, nullptr, "0 ~ 255"}, // action_light_RGB_zippa
    {943, 2, nullptr, "0 ~ 255"}, // action_light_RGB_zippa
    {943, 3, nullptr, "0 ~ 255"}, // action_light_RGB_zippa
    {954, 1, nullptr, "0 ~ 255"}, // action_light_RGB_zippa5
    {954, 2, nullptr, "0 ~ 255"}, // action_light_RGB_zippa5
    {954, 3, nullptr, "0 ~ 255"}, // action_light_RGB_zippa5
    {965, 1, nullptr, "0 ~ 255"}, // action_light_RGB_tn4
    {965, 2, nullptr, "0 ~ 255"}, // action_light_RGB_tn4
    {965, 3, nullptr, "0 ~ 255"}, // action_light_RGB_tn4
    {971, 1, nullptr, "0 ~ 255"}, // action_light_RGB_tn7
    {971, 2, nullptr, "0 ~ 255"}, // action_light_RGB_tn7
    {971, 3, nullptr, "0 ~ 255"}, // action_light_RGB_tn7
    {1103, 0, nullptr, "0 ~ 99"}, // advance_readEeprom_so
    {1104, 0, nullptr, "0 ~ 99"}, // advance_writeEeprom_so
    {1104, 1, "k_number", ""}, // advance_writeEeprom_so
    {1106, 0, "k_number", ""}, // advance_image_reco_item_std
    {1200, 1, nullptr, "-100 ~ 100"}, // patrollineInit_so
    {1200, 3, nullptr, "-100 ~ 100"}, // patrollineInit_so
    {1201, 1, nullptr, "-100 ~ 100"}, // patrolline_init_s_gray_std
    {1201, 3, nullptr, "-100 ~ 100"}, // patrolline_init_s_gray_std
    {1202, 0, nullptr, "-100 ~ 100"}, // patrolline_startmotor_sensor_so
    {1202, 1, nullptr, "-100 ~ 100"}, // patrolline_startmotor_sensor_so
    {1202, 4, nullptr, "0 ~ 100"}, // patrolline_startmotor_sensor_so
    {1203, 1, nullptr, "-100 ~ 100"}, // patrolline_omni_single_init_std
    {1203, 3, nullptr, "-100 ~ 100"}, // patrolline_omni_single_init_std
    {1203, 5, nullptr, "-100 ~ 100"}, // patrolline_omni_single_init_std
    {1203, 7, nullptr, "-100 ~ 100"}, // patrolline_omni_single_init_std
    {1204, 1, nullptr, "-100 ~ 100"}, // patrolline_omni_integrated_init_std
    {1204, 3, nullptr, "-100 ~ 100"}, // patrolline_omni_integrated_init_std
    {1204, 5, nullptr, "-100 ~ 100"}, // patrolline_omni_integrated_init_std
    {1204, 7, nullptr, "-100 ~ 100"}, // patrolline_omni_integrated_init_std
    {1800, 1, nullptr, "0 ~ 100"}, // action_steering_r7
    {1800, 2, nullptr, "-150 ~ 150"}, // action_steering_r7
    {1801, 1, nullptr, "-100 ~ 100"}, // action_steering_rotate_r7
    {1900, 1, nullptr, "-999 ~ 9999"}, // av_digitron_r7
    {1902, 0, nullptr, "-999 ~ 9999"}, // av_display_screen
    {2000, 0, "禁止拖入模块", ""}, // debugger
    {2001, 0, "禁止拖入模块", ""}, // chart
    {2200, 0, nullptr, "1 ~ 255"}, // pi_face_reg_strat
    {2200, 1, "k_string_length_less_than_50", "50"}, // pi_face_reg_strat
    {2200, 2, nullptr, "0 ~ 10"}, // pi_face_reg_strat
    {2201, 0, nullptr, "0 ~ 10"}, // pi_face_reco_strat
    {2203, 0, nullptr, "0 ~ 10"}, // pi_gesture_reco_strat
    {2205, 0, "k_number", ""}, // pi_gesture_item
    {2206, 0, nullptr, "0 ~ 10"}, // pi_emotion_reco_strat
    {2208, 0, "k_number", ""}, // pi_emotion_item
    {2307, 0, nullptr, "0 ~ 60.00s"}, // hori_action_move_forward_time
    {2308, 0, nullptr, "0 ~ 60.00s"}, // hori_action_move_backward_time
    {2309, 0, nullptr, "0 ~ 60.00s"}, // hori_action_move_turnleft_time
    {2310, 0, nullptr, "0 ~ 60.00s"}, // hori_action_move_turnright_time
    {2318, 0, nullptr, "0 ~ 60.00s"}, // hori_action_motor_cw_time
    {2320, 0, nullptr, "0 ~ 60.00s"}, // hori_action_motor_ccw_time
    {2322, 0, nullptr, "0 ~ 100"}, // hori_action_patrol_interroad
    {2323, 0, nullptr, "0 ~ 100"}, // hori_action_patrol_time
    {2323, 1, nullptr, "0 ~ 60.00s"}, // hori_action_patrol_time
    {2324, 0, nullptr, "0 ~ 100"}, // hori_action_patrol_turnleft
    {2325, 0, nullptr, "0 ~ 100"}, // hori_action_patrol_turnright
    {2327, 0, "k_number", ""}, // hori_control_for
    {2332, 0, nullptr, "0 ~ 60.00s"}, // hori_control_wait
    {2339, 0, nullptr, "0 ~ 60.00s"}, // hori_action_motor_cw_time_tn4
    {2341, 0, nullptr, "0 ~ 60.00s"}, // hori_action_motor_ccw_time_tn4
    {2358, 2, nullptr, "-100 ~ 100"}, // motion_set_encoder_motor_r3
    {2359, 2, nullptr, "-100 ~ 100"}, // motion_set_dc_motor_r3
    {2360, 0, nullptr, "1 ~ 30"}, // motion_smart_servo_angle_r3
    {2360, 1, nullptr, "0 ~ 100"}, // motion_smart_servo_angle_r3
    {2360, 2, nullptr, "-150 ~ 150"}, // motion_smart_servo_angle_r3
    {2361, 0, nullptr, "1 ~ 30"}, // motion_smart_servo_r3
    {2361, 1, nullptr, "-100 ~ 100"}, // motion_smart_servo_r3
    {2362, 0, nullptr, "1 ~ 30"}, // motion_set_smart_servo_id_r3
    {2362, 1, nullptr, "1 ~ 30"}, // motion_set_smart_servo_id_r3
    {2363, 1, nullptr, "0 ~ 100"}, // motion_servo_r3
    {2363, 2, nullptr, "0 ~ 180"}, // motion_servo_r3
    {2364, 1, nullptr, "0 ~ 180"}, // motion_set_servo_fast_r3
    {2365, 1, nullptr, "-100 ~ 100"}, // motion_step_motor_r3
    {2365, 2, nullptr, "0 ~ 100000"}, // motion_step_motor_r3
    {2373, 1, nullptr, "0 ~ 9999"}, // looks_set_digital_tube_r3
    {2375, 1, nullptr, "0 ~ 255"}, // looks_set_led_light_rgb_r3
    {2375, 2, nullptr, "0 ~ 255"}, // looks_set_led_light_rgb_r3
    {2375, 3, nullptr, "0 ~ 255"}, // looks_set_led_light_rgb_r3
    {2378, 2, nullptr, "0 ~ 255"}, // looks_integrated_led_r3
    {2378, 3, nullptr, "0 ~ 255"}, // looks_integrated_led_r3
    {2378, 4, nullptr, "0 ~ 255"}, // looks_integrated_led_r3
    {2379, 1, nullptr, "0 ~ 60"}, // looks_led_strip_r3
    {2379, 2, nullptr, "0 ~ 255"}, // looks_led_strip_r3
    {2379, 3, nullptr, "0 ~ 255"}, // looks_led_strip_r3
    {2379, 4, nullptr, "0 ~ 255"}, // looks_led_strip_r3
    {2411, 2, nullptr, "-100 ~ 100"}, // patrolline_init_integ_gray_r3
    {2411, 5, nullptr, "-100 ~ 100"}, // patrolline_init_integ_gray_r3
    {2411, 7, nullptr, "0 ~ 100"}, // patrolline_init_integ_gray_r3
    {2411, 8, nullptr, "0 ~ 100"}, // patrolline_init_integ_gray_r3
    {2412, 0, nullptr, "0 ~ 100"}, // patrolline_goline_r3
    {2413, 1, nullptr, "0 ~ 100"}, // patrolline_interroad_r3
    {2413, 2, nullptr, "0 ~ 60.00s"}, // patrolline_interroad_r3
    {2414, 0, nullptr, "0 ~ 100"}, // patrolline_time_r3
    {2414, 1, nullptr, "0 ~ 60.00s"}, // patrolline_time_r3
    {2415, 1, nullptr, "-100 ~ 100"}, // patrolline_turn_r3
    {2415, 2, nullptr, "-100 ~ 100"}, // patrolline_turn_r3
    {2416, 0, nullptr, "-100 ~ 100"}, // patrolline_startmotor_time_r3
    {2416, 1, nullptr, "-100 ~ 100"}, // patrolline_startmotor_time_r3
    {2416, 2, nullptr, "0 ~ 60.00s"}, // patrolline_startmotor_time_r3
    {2417, 0, nullptr, "-100 ~ 100"}, // patrolline_startmotor_sensor_r3
    {2417, 1, nullptr, "-100 ~ 100"}, // patrolline_startmotor_sensor_r3
    {2417, 4, "k_number", ""}, // patrolline_startmotor_sensor_r3
    {2418, 3, nullptr, "0 ~ 100"}, // action_move_r9
    {2419, 3, nullptr, "0 ~ 100"}, // action_move_time_r9
    {2419, 4, nullptr, "0 ~ 60.00s"}, // action_move_time_r9
    {2420, 3, nullptr, "0 ~ 100"}, // action_move_cycles_r9
    {2420, 4, nullptr, "0 ~ 30"}, // action_move_cycles_r9
    {2421, 1, nullptr, "0 ~ 30"}, // action_move_double_cycles_r9
    {2421, 3, nullptr, "0 ~ 30"}, // action_move_double_cycles_r9
    {2421, 4, nullptr, "-100 ~ 100"}, // action_move_double_cycles_r9
    {2423, 1, nullptr, "-100 ~ 100"}, // action_motor_r9
    {2424, 1, nullptr, "0 ~ 100"}, // action_motor_direction_r9
    {2425, 1, nullptr, "-100 ~ 100"}, // action_motor_cycles_r9
    {2425, 2, nullptr, "0 ~ 30"}, // action_motor_cycles_r9
    {2426, 1, nullptr, "-100 ~ 100"}, // action_motor_two_r9
    {2426, 3, nullptr, "-100 ~ 100"}, // action_motor_two_r9
    {2427, 1, nullptr, "-100 ~ 100"}, // action_d_motor_time_r9
    {2427, 3, nullptr, "-100 ~ 100"}, // action_d_motor_time_r9
    {2427, 4, nullptr, "0 ~ 60.00s"}, // action_d_motor_time_r9
    {2429, 1, nullptr, "0 ~ 100"}, // action_steering_r9
    {2429, 2, nullptr, "-120 ~ 120"}, // action_steering_r9
    {2430, 1, nullptr, "-100 ~ 100"}, // action_steering_rotate_r9
    {2436, 1, nullptr, "0 ~ 255"}, // action_light_RGB_r9
    {2436, 2, nullptr, "0 ~ 255"}, // action_light_RGB_r9
    {2436, 3, nullptr, "0 ~ 255"}, // action_light_RGB_r9
    {2439, 0, "k_string_length_less_than_50", "39"}, // action_dispaly_text_r9
    {2440, 1, "k_string_length_less_than_50", "12"}, // action_display_line_r9
    {2441, 0, nullptr, "1 ~ 128"}, // action_play_page
    {2461, 1, nullptr, "-100 ~ 100"}, // patrolline_init_integrated_gray_r9
    {2461, 3, nullptr, "-100 ~ 100"}, // patrolline_init_integrated_gray_r9
    {2461, 5, nullptr, "0 ~ 100"}, // patrolline_init_integrated_gray_r9
    {2461, 6, nullptr, "0 ~ 100"}, // patrolline_init_integrated_gray_r9
    {2463, 0, nullptr, "0 ~ 100"}, // patrolline_goline_r9
    {2464, 1, nullptr, "0 ~ 100"}, // patrolline_interroad_r9
    {2464, 2, nullptr, "0 ~ 60.00s"}, // patrolline_interroad_r9
    {2465, 0, nullptr, "0 ~ 100"}, // patrolline_time_r9
    {2465, 1, nullptr, "0 ~ 60.00s"}, // patrolline_time_r9
    {2466, 1, nullptr, "-100 ~ 100"}, // patrolline_turn_r9
    {2466, 2, nullptr, "-100 ~ 100"}, // patrolline_turn_r9
    {2467, 0, nullptr, "-100 ~ 100"}, // patrolline_startmotor_time_r9
    {2467, 1, nullptr, "-100 ~ 100"}, // patrolline_startmotor_time_r9
    {2467, 2, nullptr, "0 ~ 60.00s"}, // patrolline_startmotor_time_r9
    {2468, 0, nullptr, "-100 ~ 100"}, // patrolline_startmotor_distance_r9
    {2468, 1, nullptr, "-100 ~ 100"}, // patrolline_startmotor_distance_r9
    {2468, 2, "k_number", ""}, // patrolline_startmotor_distance_r9
    {2469, 0, nullptr, "-100 ~ 100"}, // patrolline_startmotor_sensor_r9
    {2469, 1, nullptr, "-100 ~ 100"}, // patrolline_startmotor_sensor_r9
    {2469, 4, "k_number", ""}, // patrolline_startmotor_sensor_r9
    {2471, 1, nullptr, "0 ~ 100"}, // action_steering_j4
    {2471, 2, nullptr, "-150 ~ 150"}, // action_steering_j4
    {2472, 1, nullptr, "-100 ~ 100"}, // action_steering_rotate_j4
    {2473, 1, nullptr, "0 ~ 255"}, // action_digital_tube_j4
    {2474, 1, nullptr, "-90 ~ 90"}, // action_head_serve_j4
    {2485, 0, "k_number", ""}, // action_speak_number_j4
    {2486, 1, nullptr, "0 ~ 255"}, // action_light_RGB_j4
    {2486, 2, nullptr, "0 ~ 255"}, // action_light_RGB_j4
    {2486, 3, nullptr, "0 ~ 255"}, // action_light_RGB_j4
    {2489, 0, nullptr, "0 ~ 255"}, // action_face_light_RGB_j4
    {2489, 1, nullptr, "0 ~ 255"}, // action_face_light_RGB_j4
    {2489, 2, nullptr, "0 ~ 255"}, // action_face_light_RGB_j4
    {2502, 2, nullptr, "0 ~ 255"}, // ai_patrol_init_lane
    {2502, 3, nullptr, "0 ~ 320"}, // ai_patrol_init_lane
    {2503, 1, nullptr, "0 ~ 100"}, // ai_patrol_road1
    {2503, 2, nullptr, "0 ~ 10.00s"}, // ai_patrol_road1
    {2504, 0, nullptr, "0 ~ 100"}, // ai_patrol_time1
    {2504, 1, nullptr, "0 ~ 60.00s"}, // ai_patrol_time1
    {2505, 0, nullptr, "-100 ~ 100"}, // ai_patrol_turn1
    {2505, 1, nullptr, "-100 ~ 100"}, // ai_patrol_turn1
    {2505, 2, nullptr, "-100 ~ 100"}, // ai_patrol_turn1
    {2506, 0, nullptr, "0 ~ 100"}, // ai_patrol_XL
    {2507, 1, nullptr, "0 ~ 100"}, // ai_patrol_road2
    {2507, 2, nullptr, "0 ~ 10.00s"}, // ai_patrol_road2
    {2508, 0, nullptr, "0 ~ 100"}, // ai_patrol_time2
    {2508, 1, nullptr, "0 ~ 60.00s"}, // ai_patrol_time2
    {2509, 0, nullptr, "0 ~ 320"}, // ai_patrol_turn2
    {2509, 1, nullptr, "-100 ~ 100"}, // ai_patrol_turn2
    {2509, 2, nullptr, "-100 ~ 100"}, // ai_patrol_turn2
    {2510, 0, nullptr, "0 ~ 100"}, // ai_patrol_XX
    {2515, 2, nullptr, "0 ~ 255"}, // ai_patrol_init_lane_r3
    {2515, 3, nullptr, "0 ~ 320"}, // ai_patrol_init_lane_r3
};

// The count comes from the array itself, so adding or removing a row needs no edit here: if a row
// took 24 bytes, three rows would give 72 / 24 = 3. It has to be worked out in this file, after
// the initializer, because sizeof cannot be applied to an array declared elsewhere without its
// length. The cast turns the unsigned sizeof result into an int, so a loop with an int index
// compares like with like. The table has no end marker, so code that walks it through a pointer
// needs this count to know where to stop.
const int kArgHintRowCount = int(sizeof(kArgHintRows) / sizeof(kArgHintRows[0]));

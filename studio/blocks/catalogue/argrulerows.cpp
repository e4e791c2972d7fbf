#include "catalogrows.h"

// Rule sets: the validators of one argument in evaluation order; the first failing
// one gives the message. Patterns are raw strings, written as QRegExp reads them.
const ValidatorRow kValidatorRows[] = {
    {0, RuleKind::MinMax, -100, 100, 1, nullptr, nullptr, "-100 ~ 100"},
    {0, RuleKind::RegExp, 0, 0, 0, R"(^\-?[0-9]{0,3}$)", nullptr, "-100 ~ 100"},
    {1, RuleKind::MinMax, 0, 100, 1, nullptr, nullptr, "0 ~ 100"},
    {1, RuleKind::RegExp, 0, 0, 0, R"(^[0-9]{0,3}$)", nullptr, "0 ~ 100"},
    {2, RuleKind::MinMax, 0, 255, 1, nullptr, nullptr, "0 ~ 255"},
    {2, RuleKind::RegExp, 0, 0, 0, R"(^[0-9]{0,3}$)", nullptr, "0 ~ 255"},
    {3, RuleKind::RegExp, 0, 0, 0, R"(^(\-?[0-9]{0,6})|(\-?[0-9]{0,6}(\.\d{0,2}))$)", "无效数值", ""},
    {4, RuleKind::MinMax, 0, 60, 2, nullptr, nullptr, "0 ~ 60s"},
    {4, RuleKind::RegExp, 0, 0, 0, R"(^([0-9]{0,2})|([0-9]{0,2}(\.\d{0,2}))$)", "支持两位小数", ""},
    {5, RuleKind::RegExp, 0, 0, 0, R"(^([0-9]{0,6})$)", "6位正整数", ""},
    {6, RuleKind::MinMax, 0, 30, 2, nullptr, nullptr, "0 ~ 30"},
    {6, RuleKind::RegExp, 0, 0, 0, R"(^([0-9]{0,6})|([0-9]{0,6}(\.\d{0,2}))$)", "支持两位小数", ""},
    {7, RuleKind::MinMax, 0, 60, 2, nullptr, nullptr, "0 ~ 60.00s"},
    {7, RuleKind::RegExp, 0, 0, 0, R"(^([0-9]{0,2})|([0-9]{0,2}(\.\d{0,2}))$)", "支持两位小数", ""},
    {8, RuleKind::MinMax, 0, 60, 2, nullptr, nullptr, "0 ~ 60"},
    {8, RuleKind::RegExp, 0, 0, 0, R"(^([0-9]{0,6})|([0-9]{0,6}(\.\d{0,2}))$)", "支持两位小数", ""},
    {9, RuleKind::MinMax, -150, 150, 1, nullptr, nullptr, "-150 ~ 150"},
    {9, RuleKind::RegExp, 0, 0, 0, R"(^\-?[0-9]{0,3}$)", nullptr, "-150 ~ 150"},
    {10, RuleKind::MinMax, 0, 99, 1, nullptr, nullptr, "0 ~ 99"},
    {10, RuleKind::RegExp, 0, 0, 0, R"(^[0-9]{0,2}$)", nullptr, "0 ~ 99"},
    {11, RuleKind::RegExp, 0, 0, 0, R"(^(\-?[0-9]{0,6})|(\-?[0-9]{0,6}(\.\d{0,2}))$)", "无效数值", ""},
    {11, RuleKind::MinMax, 0, 10, 1, nullptr, nullptr, "0 ~ 10"},
    {12, RuleKind::MinMax, 1, 30, 1, nullptr, nullptr, "1 ~ 30"},
    {12, RuleKind::RegExp, 0, 0, 0, R"(^[0-9]{0,2}$)", nullptr, "1 ~ 30"},
    {13, RuleKind::MinMax, 0, 60, 2, nullptr, nullptr, "0 ~ 60.00s"},
    {13, RuleKind::RegExp, 0, 0, 0, R"(^([0-9]{0,2})|([0-9]{0,2}(\.\d{0,2}))$)", nullptr, "0 ~ 60.00s"},
    {14, RuleKind::MinMax, 0, 320, 1, nullptr, nullptr, "0 ~ 320"},
    {14, RuleKind::RegExp, 0, 0, 0, R"(^[0-9]{0,3}$)", nullptr, "0 ~ 320"},
    {15, RuleKind::MinMax, 0, 360, 1, nullptr, nullptr, "0 ~ 360"},
    {15, RuleKind::RegExp, 0, 0, 0, R"(^\-?[0-9]{0,3}$)", nullptr, "0 ~ 360"},
    {16, RuleKind::MinMax, -999, 9999, 1, nullptr, nullptr, "-999 ~ 9999"},
    {16, RuleKind::RegExp, 0, 0, 0, R"(^\-?[0-9]{0,4}$)", nullptr, "-999 ~ 9999"},
    {17, RuleKind::RegExp, 0, 0, 0, R"(^[0-9]{0,2}$)", "0 ~ 99", ""},
    {18, RuleKind::RegExp, 0, 0, 0, R"(^[0-9]{0,6}$)", "小于6位的正整数", ""},
    {19, RuleKind::RegExp, 0, 0, 0, R"(^\-?[0-9]{0,6}$)", "6位整数", ""},
    {20, RuleKind::CharLen, 0, 50, 0, nullptr, "字符串长度不能大于50", ""},
    {21, RuleKind::MinMax, 0, 100, 1, nullptr, nullptr, "0 ~ 100"},
    {21, RuleKind::RegExp, 0, 0, 0, R"(^\-?[0-9]{0,3}$)", nullptr, "0 ~ 100"},
    {22, RuleKind::MinMax, 0, 180, 1, nullptr, nullptr, "0 ~ 180"},
    {22, RuleKind::RegExp, 0, 0, 0, R"(^[0-9]{0,3}$)", nullptr, "0 ~ 180"},
    {23, RuleKind::MinMax, 0, 10, 2, nullptr, nullptr, "0 ~ 10s"},
    {23, RuleKind::RegExp, 0, 0, 0, R"(^([0-9]{0,2})|([0-9]{0,2}(\.\d{0,2}))$)", "支持两位小数", ""},
    {24, RuleKind::CharLen, 0, 160, 0, nullptr, "字符串长度不能大于", " 160"},
    {25, RuleKind::RegExp, 0, 0, 0, R"(^[0-9]{0,4}$)", "0 ~ 9999", ""},
    {26, RuleKind::DenyBlock, 0, 0, 0, nullptr, nullptr, ""},
    {26, RuleKind::RegExp, 0, 0, 0, R"(^([0-9A-Za-z]{0,6})$)", nullptr, "0-9A-Za-z"},
    {26, RuleKind::ProxyDebugger, 0, 0, 0, nullptr, "ID不能相同", ""},
    {27, RuleKind::DenyBlock, 0, 0, 0, nullptr, nullptr, ""},
    {27, RuleKind::RegExp, 0, 0, 0, R"(^([0-9A-Za-z]{0,6})$)", nullptr, "0-9A-Za-z"},
    {27, RuleKind::ProxyChart, 0, 0, 0, nullptr, "ID不能相同", ""},
    {28, RuleKind::RegExp, 0, 0, 0, R"(^([0-9]{0,3})|([0-9]{0,3}(\.\d{0,2}))$)", "无效数值", ""},
    {29, RuleKind::RegExp, 0, 0, 0, R"(^(\-?[0-9]{0,6})|(\-?[0-9]{0,6}(\.\d{0,2}))$)", "无效数值", ""},
    {29, RuleKind::MinMax, 1, 255, 1, nullptr, nullptr, "1 ~ 255"},
    {30, RuleKind::MinMax, 0, 100000, 1, nullptr, nullptr, "0 ~ 100000"},
    {30, RuleKind::RegExp, 0, 0, 0, R"(^[0-9]{0,6}$)", nullptr, "0 ~ 100000"},
    {31, RuleKind::MinMax, 0, 9999, 1, nullptr, nullptr, "0 ~ 9999"},
    {31, RuleKind::RegExp, 0, 0, 0, R"(^[0-9]{0,4}$)", nullptr, "0 ~ 9999"},
    {32, RuleKind::MinMax, 0, 60, 1, nullptr, nullptr, "0 ~ 60"},
    {32, RuleKind::RegExp, 0, 0, 0, R"(^[0-9]{0,2}$)", nullptr, "0 ~ 60"},
    {33, RuleKind::MinMax, -120, 120, 1, nullptr, nullptr, "-120 ~ 120"},
    {33, RuleKind::RegExp, 0, 0, 0, R"(^\-?[0-9]{0,3}$)", nullptr, "-120 ~ 120"},
    {34, RuleKind::RegExp, 0, 0, 0, R"([\x0-\xff]+)", "字母/数字/英文符号", ""},
    {34, RuleKind::CharLen, 0, 39, 0, nullptr, "字符串长度不能大于", " 39"},
    {35, RuleKind::RegExp, 0, 0, 0, R"([\x0-\xff]+)", "字母/数字/英文符号", ""},
    {35, RuleKind::CharLen, 0, 12, 0, nullptr, "字符串长度不能大于", " 12"},
    {36, RuleKind::MinMax, 1, 128, 1, nullptr, nullptr, "1 ~ 128"},
    {36, RuleKind::RegExp, 0, 0, 0, R"(^[0-9]{0,3}$)", nullptr, "1 ~ 128"},
    {37, RuleKind::MinMax, -90, 90, 1, nullptr, nullptr, "-90 ~ 90"},
    {37, RuleKind::RegExp, 0, 0, 0, R"(^\-?[0-9]{0,2}$)", nullptr, "-90 ~ 90"},
};

const int kValidatorRowCount = int(sizeof(kValidatorRows) / sizeof(kValidatorRows[0]));

// Rule keys: (block id, argument index, rule set).
const RuleKeyRow kRuleKeyRows[] = {
    {100, 1, 0}, // actionMotor
    {101, 1, 0}, // action_motor_time
    {101, 3, 0}, // action_motor_time
    {102, 1, 0}, // action_motor_distance
    {102, 3, 0}, // action_motor_distance
    {110, 1, 0}, // actionSteeringRotate
    {1801, 1, 0}, // action_steering_rotate_r7
    {900, 1, 0}, // action_motor_so
    {140, 1, 0}, // action_motor_r0
    {903, 1, 0}, // action_d_motor_time_std
    {903, 3, 0}, // action_d_motor_time_std
    {142, 1, 0}, // action_d_motor_time_r0
    {142, 3, 0}, // action_d_motor_time_r0
    {901, 1, 0}, // action_motor_time_std
    {904, 1, 0}, // action_d_motor_distance_std
    {904, 3, 0}, // action_d_motor_distance_std
    {902, 1, 0}, // action_motor_distance_std
    {127, 1, 0}, // action_motor_two
    {127, 3, 0}, // action_motor_two
    {141, 1, 0}, // action_motor_two_r0
    {141, 3, 0}, // action_motor_two_r0
    {137, 3, 0}, // action_move_time_ipad_r0
    {130, 3, 0}, // action_move_distance_ipad
    {138, 3, 0}, // action_move_distance_ipad_r0
    {176, 1, 0}, // action_move_d4
    {177, 1, 0}, // action_move_time_d4
    {178, 1, 0}, // action_move_distance_d4
    {180, 1, 0}, // action_motor_d4
    {181, 1, 0}, // action_motor_two_d4
    {181, 3, 0}, // action_motor_two_d4
    {183, 0, 0}, // action_ext_motor_d4
    {700, 1, 0}, // patrollineInit
    {700, 3, 0}, // patrollineInit
    {1200, 1, 0}, // patrollineInit_so
    {1200, 3, 0}, // patrollineInit_so
    {1201, 1, 0}, // patrolline_init_s_gray_std
    {1201, 3, 0}, // patrolline_init_s_gray_std
    {1204, 1, 0}, // patrolline_omni_integrated_init_std
    {1204, 3, 0}, // patrolline_omni_integrated_init_std
    {1204, 5, 0}, // patrolline_omni_integrated_init_std
    {1204, 7, 0}, // patrolline_omni_integrated_init_std
    {1203, 1, 0}, // patrolline_omni_single_init_std
    {1203, 3, 0}, // patrolline_omni_single_init_std
    {1203, 5, 0}, // patrolline_omni_single_init_std
    {1203, 7, 0}, // patrolline_omni_single_init_std
    {706, 1, 0}, // patrollineTurn
    {706, 2, 0}, // patrollineTurn
    {707, 0, 0}, // patrollineStartmotorTime
    {707, 1, 0}, // patrollineStartmotorTime
    {708, 0, 0}, // patrollineStartmotorDistance
    {708, 1, 0}, // patrollineStartmotorDistance
    {709, 0, 0}, // patrollineStartmotorSensor
    {709, 1, 0}, // patrollineStartmotorSensor
    {1202, 0, 0}, // patrolline_startmotor_sensor_so
    {1202, 1, 0}, // patrolline_startmotor_sensor_so
    {713, 0, 0}, // patrolline_turn_d4
    {713, 1, 0}, // patrolline_turn_d4
    {714, 0, 0}, // patrolline_move_time_d4
    {714, 1, 0}, // patrolline_move_time_d4
    {715, 0, 0}, // patrolline_move_distance_d4
    {715, 1, 0}, // patrolline_move_distance_d4
    {150, 1, 0}, // action_motor_zippa
    {154, 1, 0}, // action_d_motor_time_zippa
    {154, 3, 0}, // action_d_motor_time_zippa
    {153, 1, 0}, // action_motor_two_zippa
    {153, 3, 0}, // action_motor_two_zippa
    {146, 3, 0}, // action_move_distance_ipad_zippa
    {148, 4, 0}, // action_move_double_cycles_zippa
    {152, 1, 0}, // action_motor_cycles_zippa
    {162, 1, 0}, // action_motor_zippa5
    {166, 1, 0}, // action_d_motor_time_zippa5
    {166, 3, 0}, // action_d_motor_time_zippa5
    {165, 1, 0}, // action_motor_two_zippa5
    {165, 3, 0}, // action_motor_two_zippa5
    {158, 3, 0}, // action_move_distance_ipad_zippa5
    {160, 4, 0}, // action_move_double_cycles_zippa5
    {164, 1, 0}, // action_motor_cycles_zippa5
    {169, 4, 0}, // action_move_double_cycles_tn4
    {170, 1, 0}, // action_motor_cycles_tn4
    {171, 1, 0}, // action_motor_two_tn4
    {171, 3, 0}, // action_motor_two_tn4
    {172, 1, 0}, // action_d_motor_time_tn4
    {172, 3, 0}, // action_d_motor_time_tn4
    {173, 1, 0}, // action_motor_tn7
    {2358, 2, 0}, // motion_set_encoder_motor_r3
    {2359, 2, 0}, // motion_set_dc_motor_r3
    {2361, 1, 0}, // motion_smart_servo_r3
    {2365, 1, 0}, // motion_step_motor_r3
    {2411, 2, 0}, // patrolline_init_integ_gray_r3
    {2411, 5, 0}, // patrolline_init_integ_gray_r3
    {2415, 1, 0}, // patrolline_turn_r3
    {2415, 2, 0}, // patrolline_turn_r3
    {2416, 0, 0}, // patrolline_startmotor_time_r3
    {2416, 1, 0}, // patrolline_startmotor_time_r3
    {2417, 0, 0}, // patrolline_startmotor_sensor_r3
    {2417, 1, 0}, // patrolline_startmotor_sensor_r3
    {2421, 4, 0}, // action_move_double_cycles_r9
    {2425, 1, 0}, // action_motor_cycles_r9
    {2423, 1, 0}, // action_motor_r9
    {2427, 1, 0}, // action_d_motor_time_r9
    {2427, 3, 0}, // action_d_motor_time_r9
    {2426, 1, 0}, // action_motor_two_r9
    {2426, 3, 0}, // action_motor_two_r9
    {2430, 1, 0}, // action_steering_rotate_r9
    {2461, 1, 0}, // patrolline_init_integrated_gray_r9
    {2461, 3, 0}, // patrolline_init_integrated_gray_r9
    {2466, 1, 0}, // patrolline_turn_r9
    {2466, 2, 0}, // patrolline_turn_r9
    {2467, 0, 0}, // patrolline_startmotor_time_r9
    {2467, 1, 0}, // patrolline_startmotor_time_r9
    {2468, 0, 0}, // patrolline_startmotor_distance_r9
    {2468, 1, 0}, // patrolline_startmotor_distance_r9
    {2469, 0, 0}, // patrolline_startmotor_sensor_r9
    {2469, 1, 0}, // patrolline_startmotor_sensor_r9
    {2472, 1, 0}, // action_steering_rotate_j4
    {2505, 0, 0}, // ai_patrol_turn1
    {2505, 1, 0}, // ai_patrol_turn1
    {2505, 2, 0}, // ai_patrol_turn1
    {2509, 1, 0}, // ai_patrol_turn2
    {2509, 2, 0}, // ai_patrol_turn2
    {132, 3, 1}, // action_move
    {133, 3, 1}, // action_move_time
    {109, 1, 1}, // actionSteeringengine
    {1800, 1, 1}, // action_steering_r7
    {919, 0, 1}, // action_omni_direction_move_std
    {920, 1, 1}, // action_omni_direction_rotate_std
    {922, 0, 1}, // action_mecanum_wheel_move
    {923, 1, 1}, // action_mecanum_wheel_rotate
    {128, 3, 1}, // action_move_ipad
    {136, 3, 1}, // action_move_ipad_r0
    {129, 3, 1}, // action_move_time_ipad
    {703, 0, 1}, // patrolline_goline
    {704, 1, 1}, // patrollineInterroad
    {705, 0, 1}, // patrollineTime
    {1202, 4, 1}, // patrolline_startmotor_sensor_so
    {711, 0, 1}, // patrolline_interroad_d4
    {712, 0, 1}, // patrolline_time_d4
    {719, 0, 1}, // patrolline_interroad_zippa
    {720, 0, 1}, // patrolline_time_zippa
    {721, 0, 1}, // patrolline_turnleft_zippa
    {722, 0, 1}, // patrolline_turnright_zippa
    {151, 1, 1}, // action_motor_direction_zippa
    {144, 3, 1}, // action_move_ipad_zippa
    {145, 3, 1}, // action_move_time_ipad_zippa
    {147, 3, 1}, // action_move_cycles_ipad_zippa
    {163, 1, 1}, // action_motor_direction_zippa5
    {156, 3, 1}, // action_move_ipad_zippa5
    {157, 3, 1}, // action_move_time_ipad_zippa5
    {159, 3, 1}, // action_move_cycles_ipad_zippa5
    {168, 3, 1}, // action_move_cycles_ipad_tn4
    {174, 1, 1}, // action_motor_direction_tn7
    {2322, 0, 1}, // hori_action_patrol_interroad
    {2323, 0, 1}, // hori_action_patrol_time
    {2324, 0, 1}, // hori_action_patrol_turnleft
    {2325, 0, 1}, // hori_action_patrol_turnright
    {2360, 1, 1}, // motion_smart_servo_angle_r3
    {2363, 1, 1}, // motion_servo_r3
    {2411, 7, 1}, // patrolline_init_integ_gray_r3
    {2411, 8, 1}, // patrolline_init_integ_gray_r3
    {2412, 0, 1}, // patrolline_goline_r3
    {2413, 1, 1}, // patrolline_interroad_r3
    {2414, 0, 1}, // patrolline_time_r3
    {2418, 3, 1}, // action_move_r9
    {2419, 3, 1}, // action_move_time_r9
    {2420, 3, 1}, // action_move_cycles_r9
    {2424, 1, 1}, // action_motor_direction_r9
    {2429, 1, 1}, // action_steering_r9
    {2461, 5, 1}, // patrolline_init_integrated_gray_r9
    {2461, 6, 1}, // patrolline_init_integrated_gray_r9
    {2463, 0, 1}, // patrolline_goline_r9
    {2464, 1, 1}, // patrolline_interroad_r9
    {2465, 0, 1}, // patrolline_time_r9
    {2471, 1, 1}, // action_steering_j4
    {2503, 1, 1}, // ai_patrol_road1
    {2504, 0, 1}, // ai_patrol_time1
    {2506, 0, 1}, // ai_patrol_XL
    {2507, 1, 1}, // ai_patrol_road2
    {2508, 0, 1}, // ai_patrol_time2
    {2510, 0, 1}, // ai_patrol_XX
    {916, 1, 2}, // action_light_RGB_std
    {916, 2, 2}, // action_light_RGB_std
    {916, 3, 2}, // action_light_RGB_std
    {932, 1, 2}, // action_light_RGB_r0
    {932, 2, 2}, // action_light_RGB_r0
    {932, 3, 2}, // action_light_RGB_r0
    {122, 1, 2}, // action_light_RGB_pro
    {122, 2, 2}, // action_light_RGB_pro
    {122, 3, 2}, // action_light_RGB_pro
    {943, 1, 2}, // action_light_RGB_zippa
    {943, 2, 2}, // action_light_RGB_zippa
    {943, 3, 2}, // action_light_RGB_zippa
    {954, 1, 2}, // action_light_RGB_zippa5
    {954, 2, 2}, // action_light_RGB_zippa5
    {954, 3, 2}, // action_light_RGB_zippa5
    {965, 1, 2}, // action_light_RGB_tn4
    {965, 2, 2}, // action_light_RGB_tn4
    {965, 3, 2}, // action_light_RGB_tn4
    {971, 1, 2}, // action_light_RGB_tn7
    {971, 2, 2}, // action_light_RGB_tn7
    {971, 3, 2}, // action_light_RGB_tn7
    {2375, 1, 2}, // looks_set_led_light_rgb_r3
    {2375, 2, 2}, // looks_set_led_light_rgb_r3
    {2375, 3, 2}, // looks_set_led_light_rgb_r3
    {2378, 2, 2}, // looks_integrated_led_r3
    {2378, 3, 2}, // looks_integrated_led_r3
    {2378, 4, 2}, // looks_integrated_led_r3
    {2379, 2, 2}, // looks_led_strip_r3
    {2379, 3, 2}, // looks_led_strip_r3
    {2379, 4, 2}, // looks_led_strip_r3
    {2436, 1, 2}, // action_light_RGB_r9
    {2436, 2, 2}, // action_light_RGB_r9
    {2436, 3, 2}, // action_light_RGB_r9
    {2486, 1, 2}, // action_light_RGB_j4
    {2486, 2, 2}, // action_light_RGB_j4
    {2486, 3, 2}, // action_light_RGB_j4
    {2473, 1, 2}, // action_digital_tube_j4
    {2489, 0, 2}, // action_face_light_RGB_j4
    {2489, 1, 2}, // action_face_light_RGB_j4
    {2489, 2, 2}, // action_face_light_RGB_j4
    {2502, 2, 2}, // ai_patrol_init_lane
    {2515, 2, 2}, // ai_patrol_init_lane_r3
    {504, 0, 3}, // +
    {504, 1, 3}, // +
    {505, 0, 3}, // -
    {505, 1, 3}, // -
    {506, 0, 3}, // *
    {506, 1, 3}, // *
    {507, 0, 3}, // /
    {507, 1, 3}, // /
    {508, 0, 3}, // <
    {508, 1, 3}, // <
    {510, 0, 3}, // ==
    {510, 1, 3}, // ==
    {511, 0, 3}, // !=
    {511, 1, 3}, // !=
    {509, 0, 3}, // >
    {509, 1, 3}, // >
    {501, 0, 3}, // dataRandom
    {501, 1, 3}, // dataRandom
    {518, 0, 3}, // math_round
    {519, 1, 3}, // math_mathOp
    {604, 1, 3}, // advanceWriteEEPROM
    {609, 0, 3}, // advance_image_reco_bool
    {610, 0, 3}, // advance_image_reco_item
    {1106, 0, 3}, // advance_image_reco_item_std
    {612, 0, 3}, // advance_voice_reco_bool
    {2205, 0, 3}, // pi_gesture_item
    {2208, 0, 3}, // pi_emotion_item
    {1104, 1, 3}, // advance_writeEeprom_so
    {801, 1, 3}, // setVar:to:
    {802, 1, 3}, // changeVar:by:
    {101, 4, 4}, // action_motor_time
    {133, 4, 4}, // action_move_time
    {903, 4, 4}, // action_d_motor_time_std
    {142, 4, 4}, // action_d_motor_time_r0
    {901, 2, 4}, // action_motor_time_std
    {154, 4, 4}, // action_d_motor_time_zippa
    {166, 4, 4}, // action_d_motor_time_zippa5
    {172, 4, 4}, // action_d_motor_time_tn4
    {2307, 0, 4}, // hori_action_move_forward_time
    {2308, 0, 4}, // hori_action_move_backward_time
    {2309, 0, 4}, // hori_action_move_turnleft_time
    {2310, 0, 4}, // hori_action_move_turnright_time
    {2318, 0, 4}, // hori_action_motor_cw_time
    {2320, 0, 4}, // hori_action_motor_ccw_time
    {2332, 0, 4}, // hori_control_wait
    {2339, 0, 4}, // hori_action_motor_cw_time_tn4
    {2341, 0, 4}, // hori_action_motor_ccw_time_tn4
    {2427, 4, 4}, // action_d_motor_time_r9
    {2504, 1, 4}, // ai_patrol_time1
    {2508, 1, 4}, // ai_patrol_time2
    {102, 4, 5}, // action_motor_distance
    {904, 4, 5}, // action_d_motor_distance_std
    {902, 2, 5}, // action_motor_distance_std
    {915, 0, 5}, // action_speak_number_so
    {188, 0, 5}, // action_speak_number_d4
    {130, 4, 5}, // action_move_distance_ipad
    {138, 4, 5}, // action_move_distance_ipad_r0
    {178, 2, 5}, // action_move_distance_d4
    {708, 2, 5}, // patrollineStartmotorDistance
    {709, 4, 5}, // patrollineStartmotorSensor
    {715, 2, 5}, // patrolline_move_distance_d4
    {146, 4, 5}, // action_move_distance_ipad_zippa
    {158, 4, 5}, // action_move_distance_ipad_zippa5
    {2417, 4, 5}, // patrolline_startmotor_sensor_r3
    {2468, 2, 5}, // patrolline_startmotor_distance_r9
    {2469, 4, 5}, // patrolline_startmotor_sensor_r9
    {2485, 0, 5}, // action_speak_number_j4
    {147, 4, 6}, // action_move_cycles_ipad_zippa
    {148, 1, 6}, // action_move_double_cycles_zippa
    {148, 3, 6}, // action_move_double_cycles_zippa
    {152, 2, 6}, // action_motor_cycles_zippa
    {159, 4, 6}, // action_move_cycles_ipad_zippa5
    {160, 1, 6}, // action_move_double_cycles_zippa5
    {160, 3, 6}, // action_move_double_cycles_zippa5
    {164, 2, 6}, // action_motor_cycles_zippa5
    {168, 4, 6}, // action_move_cycles_ipad_tn4
    {169, 1, 6}, // action_move_double_cycles_tn4
    {169, 3, 6}, // action_move_double_cycles_tn4
    {170, 2, 6}, // action_motor_cycles_tn4
    {2420, 4, 6}, // action_move_cycles_r9
    {2421, 1, 6}, // action_move_double_cycles_r9
    {2421, 3, 6}, // action_move_double_cycles_r9
    {2425, 2, 6}, // action_motor_cycles_r9
    {704, 2, 7}, // patrollineInterroad
    {705, 1, 7}, // patrollineTime
    {707, 2, 7}, // patrollineStartmotorTime
    {720, 1, 7}, // patrolline_time_zippa
    {2323, 1, 7}, // hori_action_patrol_time
    {2413, 2, 7}, // patrolline_interroad_r3
    {2414, 1, 7}, // patrolline_time_r3
    {2416, 2, 7}, // patrolline_startmotor_time_r3
    {2464, 2, 7}, // patrolline_interroad_r9
    {2465, 1, 7}, // patrolline_time_r9
    {2467, 2, 7}, // patrolline_startmotor_time_r9
    {129, 4, 8}, // action_move_time_ipad
    {137, 4, 8}, // action_move_time_ipad_r0
    {177, 2, 8}, // action_move_time_d4
    {145, 4, 8}, // action_move_time_ipad_zippa
    {157, 4, 8}, // action_move_time_ipad_zippa5
    {2419, 4, 8}, // action_move_time_r9
    {109, 2, 9}, // actionSteeringengine
    {1800, 2, 9}, // action_steering_r7
    {2360, 2, 9}, // motion_smart_servo_angle_r3
    {2471, 2, 9}, // action_steering_j4
    {603, 0, 10}, // advanceReadEEPROM
    {604, 0, 10}, // advanceWriteEEPROM
    {1103, 0, 10}, // advance_readEeprom_so
    {1104, 0, 10}, // advance_writeEeprom_so
    {2200, 2, 11}, // pi_face_reg_strat
    {2201, 0, 11}, // pi_face_reco_strat
    {2203, 0, 11}, // pi_gesture_reco_strat
    {2206, 0, 11}, // pi_emotion_reco_strat
    {2360, 0, 12}, // motion_smart_servo_angle_r3
    {2361, 0, 12}, // motion_smart_servo_r3
    {2362, 0, 12}, // motion_set_smart_servo_id_r3
    {2362, 1, 12}, // motion_set_smart_servo_id_r3
    {711, 1, 13}, // patrolline_interroad_d4
    {712, 1, 13}, // patrolline_time_d4
    {714, 2, 13}, // patrolline_move_time_d4
    {2502, 3, 14}, // ai_patrol_init_lane
    {2509, 0, 14}, // ai_patrol_turn2
    {2515, 3, 14}, // ai_patrol_init_lane_r3
    {919, 1, 15}, // action_omni_direction_move_std
    {922, 1, 15}, // action_mecanum_wheel_move
    {1900, 1, 16}, // av_digitron_r7
    {1902, 0, 16}, // av_display_screen
    {119, 1, 17}, // action_digitron_score
    {119, 2, 17}, // action_digitron_score
    {301, 0, 18}, // controlFor
    {2327, 0, 18}, // hori_control_for
    {517, 0, 19}, // math_modulo
    {517, 1, 19}, // math_modulo
    {606, 0, 20}, // advanceNotes
    {2200, 1, 20}, // pi_face_reg_strat
    {717, 0, 21}, // patrolline_turnleft_d4
    {718, 0, 21}, // patrolline_turnright_d4
    {2363, 2, 22}, // motion_servo_r3
    {2364, 1, 22}, // motion_set_servo_fast_r3
    {2503, 2, 23}, // ai_patrol_road1
    {2507, 2, 23}, // ai_patrol_road2
    {105, 1, 24}, // actionDisplay
    {118, 1, 25}, // action_digitron
    {2000, 0, 26}, // debugger
    {2001, 0, 27}, // chart
    {305, 0, 28}, // controlWait
    {2200, 0, 29}, // pi_face_reg_strat
    {2365, 2, 30}, // motion_step_motor_r3
    {2373, 1, 31}, // looks_set_digital_tube_r3
    {2379, 1, 32}, // looks_led_strip_r3
    {2429, 2, 33}, // action_steering_r9
    {2439, 0, 34}, // action_dispaly_text_r9
    {2440, 1, 35}, // action_display_line_r9
    {2441, 0, 36}, // action_play_page
    {2474, 1, 37}, // action_head_serve_j4
};

const int kRuleKeyRowCount = int(sizeof(kRuleKeyRows) / sizeof(kRuleKeyRows[0]));

/*
 * Holds four constant tables for the catalogue: categories, icons, sensor ranges and LED colours,
 * each followed by its row count. The rows contain just integers and pointers to string literals,
 * so no constructor runs for them and they are ready before any dynamic static initialisation.
 * Readers such as BlockRangeTable::build() and LedColorTable::build() loop from 0 to the count and
 * copy the rows into Qt maps. The include is needed for more than the row types: its extern
 * declarations give these const arrays external linkage, and without them the names would be local
 * to this file and their users would not link.
 */
#include "catalogrows.h"

// Palette categories in table order: icons, name key, colour 0xRRGGBB.
const CategoryRow kCategoryRows[] = {
    {0, ":/action_pre_std.png", ":/action_nol_std.png", "k_motion", 0xFF5975},
    {1, ":/sensor_pre_std.png", ":/sensor_nol_std.png", "k_sensor", 0x8066F9},
    {2, ":/control_pre.png", ":/control_nol.png", "k_control", 0xFFB036},
    {3, ":/program_pre.png", ":/program_nol.png", "k_program", 0x12E6DE},
    {8, ":/action_pre_std.png", ":/action_nol_std.png", "k_motion", 0xFF5975},
    {9, ":/sensor_pre_std.png", ":/sensor_nol_std.png", "k_sensor", 0x8066F9},
    {4, ":/math_pre_std.png", ":/math_nol_std.png", "k_operate", 0x5AE05A},
    {7, ":/variable_pre_std.png", ":/variable_nol_std.png", "k_variable", 0xEBCE42},
    {13, ":/av_pre_std.png", ":/av_nol_std.png", "k_AV", 0x5BA6FF},
    {14, ":/logic_pre_std.png", ":/logic_nol_std.png", "k_logic", 0x29C6FA},
    {15, ":/loop_pre_std.png", ":/loop_nol_std.png", "k_loop", 0xFFB03B},
    {21, ":/av_pre_std.png", ":/av_nol_std.png", "k_event", 0x12E6DE},
    {5, ":/advance_pre.png", ":/advance_nol.png", "k_senior", 0x5BA6FF},
    {6, ":/patrolline_pre_std.png", ":/patrolline_nol_std.png", "k_patrolline", 0xFF8C40},
    {10, ":/advance_pre.png", ":/advance_nol_2.png", "k_senior", 0x5BA6FF},
    {11, ":/advance_pre.png", ":/advance_nol_2.png", "k_subtask", 0x00D7CF},
    {12, ":/av_pre_std.png", ":/av_nol_std.png", "k_AV", 0x5BA6FF},
    {16, ":/ai_pre_std.png", ":/ai_nol_std.png", "k_AI", 0xFFB036},
    {17, ":/ai_pre_std.png", ":/ai_nol_std.png", "k_AI", 0xFFB036},
    {18, ":/ai_pre_std.png", ":/ai_nol_std.png", "k_AI", 0x5489FF},
    {19, ":/serial_pre_std.png", ":/serial_nol_std.png", "k_serial", 0xFF683B},
    {20, ":/serial_pre_std.png", ":/serial_nol_std.png", "k_serial", 0xFF683B},
};
// The count is the array's size in bytes divided by that of one row, here 22, and follows the
// table when rows are added or removed. It has to be computed here, because the header declares
// the array without a bound and sizeof cannot be applied to that. An id is not a row position: id
// 4 stands at index 6, after ids 8 and 9, so a row has to be found by comparing ids. A name key
// does not identify a category either: ids 16, 17 and 18 share k_AI, and 18 has another colour.
const int kCategoryRowCount = int(sizeof(kCategoryRows) / sizeof(kCategoryRows[0]));

// Icon names of spec texts ("@name") and icon blocks, and their resource paths.
const IconRow kIconRows[] = {
    {"start", ":/event_start_icon.svg"},
    {"lean", ":/event_lean_icon.svg"},
    {"shake", ":/event_shake_icon.svg"},
    {"volume", ":/event_volume_icon.svg"},
    {"touch", ":/block_icon_touch.svg"},
    {"light", ":/block_icon_light.svg"},
    {"gray", ":/block_icon_gray.svg"},
    {"5_gray", ":/block_icon_5_gray.svg"},
    {"temperature", ":/block_icon_temperature.svg"},
    {"humidity", ":/block_icon_humidity.svg"},
    {"flame", ":/block_icon_flame.svg"},
    {"magnetic", ":/block_icon_magnetic.svg"},
    {"ultrasonic", ":/block_icon_ultrasonic.svg"},
    {"timer", ":/block_icon_timer.svg"},
    {"infrared", ":/block_icon_infraRed.svg"},
    {"patrol_lane", ":/block_icon_lane.svg"},
    {"patrol_line", ":/block_icon_line.svg"},
    {"hori_main", ":/hori_main.svg"},
    {"hori_forward_time", ":/hori_forward_time.svg"},
    {"hori_backward_time", ":/hori_backward_time.svg"},
    {"hori_turnleft_time", ":/hori_turnleft_time.svg"},
    {"hori_turnright_time", ":/hori_turnright_time.svg"},
    {"hori_action_move_speed", ":/hori_action_move_speed.svg"},
    {"hori_forward", ":/hori_forward.svg"},
    {"hori_backward", ":/hori_backward.svg"},
    {"hori_turnleft", ":/hori_turnleft.svg"},
    {"hori_turnright", ":/hori_turnright.svg"},
    {"hori_stop", ":/hori_stop.svg"},
    {"hori_motor_cw", ":/hori_motor_cw.svg"},
    {"hori_motor_cw_time", ":/hori_motor_cw_time.svg"},
    {"hori_motor_ccw", ":/hori_motor_ccw.svg"},
    {"hori_motor_ccw_time", ":/hori_motor_ccw_time.svg"},
    {"hori_motor_stop", ":/hori_motor_stop.svg"},
    {"hori_patrol_interroad", ":/hori_patrol_interroad.svg"},
    {"hori_patrol_time", ":/hori_patrol_time.svg"},
    {"hori_patrol_turnleft", ":/hori_patrol_turnleft.svg"},
    {"hori_patrol_turnright", ":/hori_patrol_turnright.svg"},
    {"hori_control_loop", ":/hori_control_loop.svg"},
    {"hori_control_until_ultrasonic", ":/hori_control_until_ultrasonic.svg"},
    {"hori_control_wait_until_ultrasonic", ":/hori_control_wait_until_ultrasonic.svg"},
    {"hori_control_until_touch", ":/hori_control_until_touch.svg"},
    {"hori_control_wait_until_touch", ":/hori_control_wait_until_touch.svg"},
    {"hori_control_wait", ":/hori_control_wait.svg"},
    {"hori_av_piano", ":/hori_av_piano.svg"},
    {"hori_av_light", ":/hori_av_light.svg"},
    {"motor_speed_1", ":/hori_motor_speed_1.svg"},
    {"motor_speed_2", ":/hori_motor_speed_2.svg"},
    {"motor_speed_3", ":/hori_motor_speed_3.svg"},
    {"bool_false", ":/bool-x-circle.svg"},
    {"bool_true", ":/bool-check-circle.svg"},
    {"bool_obstacle_false", ":/hori_obstacle_false.svg"},
    {"bool_obstacle_true", ":/hori_obstacle_true.svg"},
    {"bool_touch_false", ":/hori_touch_false.svg"},
    {"bool_touch_true", ":/hori_touch_true.svg"},
    {"light_color_red", ":/hori_light_color_red.svg"},
    {"light_color_orange", ":/hori_light_color_orange.svg"},
    {"light_color_yellow", ":/hori_light_color_yellow.svg"},
    {"light_color_green", ":/hori_light_color_green.svg"},
    {"light_color_cyan", ":/hori_light_color_cyan.svg"},
    {"light_color_blue", ":/hori_light_color_blue.svg"},
    {"light_color_purple", ":/hori_light_color_purple.svg"},
    {"light_color_white", ":/hori_light_color_white.svg"},
    {"light_color_black", ":/hori_light_color_black.svg"},
    {"animal_duck", ":/animal_duck.svg"},
    {"animal_bird", ":/animal_bird.svg"},
    {"animal_horse", ":/animal_horse.svg"},
    {"animal_sheep", ":/animal_sheep.svg"},
    {"animal_cat", ":/animal_cat.svg"},
    {"animal_dog", ":/animal_dog.svg"},
    {"animal_cattle", ":/animal_cattle.svg"},
    {"animal_dinosaur", ":/animal_dinosaur.svg"},
    {"animal_cock", ":/animal_cock.svg"},
    {"emotion_heartbeat", ":/emotion_heartbeat.svg"},
    {"emotion_laugh", ":/emotion_laugh.svg"},
    {"emotion_wow", ":/emotion_wow.svg"},
    {"emotion_whistling", ":/emotion_whistling.svg"},
    {"vehicle_airplane", ":/vehicle_airplane.svg"},
    {"vehicle_helicopter", ":/vehicle_helicopter.svg"},
    {"vehicle_horn", ":/vehicle_horn.svg"},
    {"vehicle_automobile", ":/vehicle_automobile.svg"},
    {"vehicle_cannon", ":/vehicle_cannon.svg"},
    {"vehicle_tank", ":/vehicle_tank.svg"},
};
// The ":/" prefix makes Qt read the pictures from the compiled-in resources, where paths are
// case-sensitive. A path cannot be derived from its name, so both columns need care when a picture
// is renamed: "infrared" leads to block_icon_infraRed.svg with a capital R, "patrol_lane" to
// block_icon_lane.svg, and "motor_speed_1" gains the prefix hori_. Names with a common start, such
// as bool_false and bool_touch_false, are separate entries with pictures of their own.
const int kIconRowCount = int(sizeof(kIconRows) / sizeof(kIconRows[0]));

// Value ranges of sensor reporters, shown while the block is dragged.
const RangeRow kRangeRows[] = {
    {1000, "[0,100]"}, // sensor_integration_gray_so
    {213, "[0,2500]"}, // sensor_integration_gray
    {1001, "[0,100]"}, // sensor_infraRed_so
    {205, "[0,4000]"}, // sensorInfraRed
    {1002, "{0,1}"}, // sensor_touch_so
    {206, "{0,1}"}, // sensorTouch
    {1005, "[0,100]"}, // sensor_light_so
    {200, "[0,4000]"}, // sensorLight
    {1008, "[0,100]"}, // sensor_gray_so
    {202, "[0,4000]"}, // sensorGray
    {1006, "[-20,60]"}, // sensor_temperature_so
    {201, "[-20,60]"}, // sensorTemperature
    {1007, "[5,95]"}, // sensor_humidity_so
    {212, "[5,95]"}, // sensor_humidity
    {1009, "[0,100]"}, // sensor_flame_so
    {203, "[0,4000]"}, // sensorFlame
    {1013, "[3,300]"}, // sensor_ultrasonic_so
    {211, "[3,300]"}, // sensor_ultrasonic
    {204, "[0,100]"}, // sensorMicrophone
    {214, "[0,4000]"}, // sensor_volume
    {1014, "[0,100]"}, // sensor_volume_std
    {1035, "[0,100]"}, // sensor_volume_r0
    {189, "[3,300]"}, // sensor_ultrasonic_ditance_d4
    {190, "{0,1}"}, // sensor_ultrasonic_obstacle_d4
};
// The ranges are kept as finished display text: square brackets give the two ends of an interval,
// braces list the single values, as in {0,1}. BlockRangeTable::build() turns each id into an
// opcode and copies the text unparsed, so a change here alters no numeric check made elsewhere.
// The range belongs to the block, not to the kind of sensor: block 1000 shows [0,100] while block
// 213 shows [0,2500]. Just the number selects the block; the opcode in the trailing comment has to
// be kept in step by hand.
const int kRangeRowCount = int(sizeof(kRangeRows) / sizeof(kRangeRows[0]));

// LED colour option names; the empty name stands for no colour.
const LedColorRow kLedColorRows[] = {
    {"color_white", 0xFFFFFF},
    {"color_yellow", 0xFFFF00},
    {"color_purple", 0xFF00FF},
    {"color_cyan", 0x00FFFF},
    {"color_red", 0xFF0000},
    {"color_green", 0x00FF00},
    {"color_blue", 0x0000FF},
    {"color_black", 0x000000},
};
// Each colour packs red, green and blue into one byte each, so 0xFFFF00 is full red plus full
// green, which gives yellow. Black is a real entry with the value 0, so a zero must not be read as
// "no colour"; that case has no row here and is added by LedColorTable::build() under the empty
// name. The names are exact lookup keys: after a rename, LedColorTable::color() answers the old
// name with an invalid colour.
const int kLedColorRowCount = int(sizeof(kLedColorRows) / sizeof(kLedColorRows[0]));

/*
 * Describes the sensor blocks of four model groups as table rows and hands them, with the caller's
 * list, to BlockRow::append. A row carries a numeric id, a kind letter, the category 9, a label
 * template and the default values of the label's slots. Slots are the percent tokens with a
 * letter, such as %m.motor, and the defaults follow them from left to right. The methods share no
 * state. They repeat largely the same sensors with other ids and another port menu, so a change to
 * one sensor label usually concerns several tables.
 */
#include "blockcatalog.h"
#include "blockrow.h"

// Sensors of the zippa models (category 9).
void BlockCatalog::addSensorBlocks_zippa(QList<BlockSpec> &p_specs)
{
    // The number of defaults must match the number of slots. In row 1040 "A" belongs to %m.motor
    // and "k_black_line" to %m.line_type, while {k_port} and {k_detected} take none. The bare %
    // that ends row 1046 is a unit sign and has no default either. Rows of kind "b" ask a
    // yes-or-no question, and rows of kind "r" read a value.
    BlockRow::append(p_specs, {
        {1036, "b", 9, "@touch {k_touch_port} %m.motor {k_switch_down}", {"A"}},
        {1037, "b", 9, "{k_infrared_port_text} %m.motor {k_detected_obstacle}", {"A"}},
        {1038, "r", 9, "@infrared {k_infrared_port} %m.motor {k_a_values}", {"A"}},
        {1039, "b", 9, "%m.patrol_side {k_detected} %m.detection_line", {"k_patr_left", "k_detection_white"}},
        {1040, "b", 9, "{k_single_gray} {k_port} %m.motor {k_detected} %m.line_type", {"A", "k_black_line"}},
        {1041, "r", 9, "@gray {k_single_gray} {k_port} %m.motor {k_detection_values}", {"A"}},
        {1042, "r", 9, "@ultrasonic {k_ultrasonic_port} %m.motor {k_detection_distance} cm", {"A"}},
        {1043, "b", 9, "@ultrasonic {k_ultrasonic_port} %m.motor {k_detected_obstacle}", {"A"}},
        {1044, "r", 9, "@light {k_ambient_light_port} %m.motor {k_a_values}", {"A"}},
        {1045, "r", 9, "@temperature {k_temperature_port} %m.motor ℃", {"A"}},
        {1046, "r", 9, "@humidity {k_humidity_port} %m.motor {k_a_values} %", {"A"}},
        {1047, "r", 9, "@flame {k_flame_port} %m.motor {k_a_values}", {"A"}},
        {1048, "b", 9, "@magnetic {k_magnetic} {k_port} %m.motor {k_detection_magnetic_field}", {"A"}},
        {1049, "r", 9, "{k_volume_port} %m.motor", {"A"}},
        {1050, "r", 9, "{k_analoginput_port} %m.motor {k_a_values}", {"A"}},
    });
}

// Sensors of model zippa5 (category 9).
void BlockCatalog::addSensorBlocks_zippa5(QList<BlockSpec> &p_specs)
{
    // Same fifteen rows in the same order as the zippa table, with ids 15 higher: touch is 1036
    // there and 1051 here. The port menu is %m.motor-2, and the line patrol row 1054 has no port
    // slot at all.
    BlockRow::append(p_specs, {
        {1051, "b", 9, "@touch {k_touch_port} %m.motor-2 {k_switch_down}", {"A"}},
        {1052, "b", 9, "{k_infrared_port_text} %m.motor-2 {k_detected_obstacle}", {"A"}},
        {1053, "r", 9, "@infrared {k_infrared_port} %m.motor-2 {k_a_values}", {"A"}},
        {1054, "b", 9, "%m.patrol_side {k_detected} %m.detection_line", {"k_patr_left", "k_detection_white"}},
        {1055, "b", 9, "{k_single_gray} {k_port} %m.motor-2 {k_detected} %m.line_type", {"A", "k_black_line"}},
        {1056, "r", 9, "@gray {k_single_gray} {k_port} %m.motor-2 {k_detection_values}", {"A"}},
        {1057, "r", 9, "@ultrasonic {k_ultrasonic_port} %m.motor-2 {k_detection_distance} cm", {"A"}},
        {1058, "b", 9, "@ultrasonic {k_ultrasonic_port} %m.motor-2 {k_detected_obstacle}", {"A"}},
        {1059, "r", 9, "@light {k_ambient_light_port} %m.motor-2 {k_a_values}", {"A"}},
        {1060, "r", 9, "@temperature {k_temperature_port} %m.motor-2 ℃", {"A"}},
        {1061, "r", 9, "@humidity {k_humidity_port} %m.motor-2 {k_a_values} %", {"A"}},
        {1062, "r", 9, "@flame {k_flame_port} %m.motor-2 {k_a_values}", {"A"}},
        {1063, "b", 9, "@magnetic {k_magnetic} {k_port} %m.motor-2 {k_detection_magnetic_field}", {"A"}},
        {1064, "r", 9, "{k_volume_port} %m.motor-2", {"A"}},
        {1065, "r", 9, "{k_analoginput_port} %m.motor-2 {k_a_values}", {"A"}},
    });
}

// Sensors of model tn4 (category 9).
void BlockCatalog::addSensorBlocks_tn4(QList<BlockSpec> &p_specs)
{
    // Ids run 30 above the zippa table, so 1036 becomes 1066. The menu %m.motor-CD goes with the
    // default "C"; menu and default have to change together, or a new block would start on a port
    // that belongs to another model's table.
    BlockRow::append(p_specs, {
        {1066, "b", 9, "@touch {k_touch_port} %m.motor-CD {k_switch_down}", {"C"}},
        {1067, "b", 9, "{k_infrared_port_text} %m.motor-CD {k_detected_obstacle}", {"C"}},
        {1068, "r", 9, "@infrared {k_infrared_port} %m.motor-CD {k_a_values}", {"C"}},
        {1069, "b", 9, "%m.patrol_side {k_detected} %m.detection_line", {"k_patr_left", "k_detection_white"}},
        {1070, "b", 9, "{k_single_gray} {k_port} %m.motor-CD {k_detected} %m.line_type", {"C", "k_black_line"}},
        {1071, "r", 9, "@gray {k_single_gray} {k_port} %m.motor-CD {k_detection_values}", {"C"}},
        {1072, "r", 9, "@ultrasonic {k_ultrasonic_port} %m.motor-CD {k_detection_distance} cm", {"C"}},
        {1073, "b", 9, "@ultrasonic {k_ultrasonic_port} %m.motor-CD {k_detected_obstacle}", {"C"}},
        {1074, "r", 9, "@light {k_ambient_light_port} %m.motor-CD {k_a_values}", {"C"}},
        {1075, "r", 9, "@temperature {k_temperature_port} %m.motor-CD ℃", {"C"}},
        {1076, "r", 9, "@humidity {k_humidity_port} %m.motor-CD {k_a_values} %", {"C"}},
        {1077, "r", 9, "@flame {k_flame_port} %m.motor-CD {k_a_values}", {"C"}},
        {1078, "b", 9, "@magnetic {k_magnetic} {k_port} %m.motor-CD {k_detection_magnetic_field}", {"C"}},
        {1079, "r", 9, "{k_volume_port} %m.motor-CD", {"C"}},
        {1080, "r", 9, "{k_analoginput_port} %m.motor-CD {k_a_values}", {"C"}},
    });
}

// Sensors of model tn7 (category 9): fixed port "C/D".
void BlockCatalog::addSensorBlocks_tn7(QList<BlockSpec> &p_specs)
{
    // Three sensors remain here: 1081 matches 1036, 1082 matches 1042 and 1083 matches 1043. The
    // port is still written as a slot, %m.null, so the text "C/D" has to stay in the defaults.
    BlockRow::append(p_specs, {
        {1081, "b", 9, "@touch {k_touch_port} %m.null {k_switch_down}", {"C/D"}},
        {1082, "r", 9, "@ultrasonic {k_ultrasonic_port} %m.null {k_detection_distance} cm", {"C/D"}},
        {1083, "b", 9, "@ultrasonic {k_ultrasonic_port} %m.null {k_detected_obstacle}", {"C/D"}},
    });
}

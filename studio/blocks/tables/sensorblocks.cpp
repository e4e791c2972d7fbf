/*
 * Fills the caller's list with sensor rows, one method for the base set and one for each of four
 * models. Kind "r" marks rows that give a reading, "b" rows that answer yes or no, and a blank the
 * timer reset. Much the same sensors recur under other ids because the port menu and its default
 * differ from model to model. A default therefore has to suit the menu named in its own row, and
 * copying a row between tables means changing both.
 */
#include "blockcatalog.h"
#include "blockrow.h"

// Sensors of the base set (category 1).
void BlockCatalog::addSensorBlocks(QList<BlockSpec> &p_specs)
{
    // Rows with %m.ports start at port 1, but those with %m.ports-2-11 start at 2, the first
    // number in that menu's name. The bare % closing row 212 is a unit sign and not a slot: the
    // row has one default, 2, which goes to the port. The same holds for the @ word at the start
    // of a text, which takes no default. Row 215 adds a line type to the port and channel of 213,
    // so its third string is k_black_line.
    BlockRow::append(p_specs, {
        {200, "r", 1, "@light {k_ambient_light_port} %m.ports {k_a_values}", {"1"}},
        {202, "r", 1, "@gray {k_single_gray} {k_port} %m.ports {k_detection_values}", {"1"}},
        {213, "r", 1, "@5_gray {k_integration_gray} {k_port} %m.null {k_channel} %m.channel", {"1", "1"}},
        {201, "r", 1, "@temperature {k_temperature_port} %m.ports-2-11 ℃", {"2"}},
        {212, "r", 1, "@humidity {k_humidity_port} %m.ports-2-11 {k_a_values} %", {"2"}},
        {203, "r", 1, "@flame {k_flame_port} %m.ports {k_a_values}", {"1"}},
        {204, "r", 1, "{k_mic_port} %m.ports {k_a_values}", {"1"}},
        {205, "r", 1, "@infrared {k_infrared_port} %m.ports {k_a_values}", {"1"}},
        {206, "b", 1, "@touch {k_touch_port} %m.ports {k_switch_down}", {"1"}},
        {207, "b", 1, "@magnetic {k_magnetic} {k_port} %m.ports {k_detection_magnetic_field}", {"1"}},
        {211, "r", 1, "@ultrasonic {k_ultrasonic_port} %m.ports-2-11 {k_detection_distance} cm", {"2"}},
        {208, "b", 1, "{k_control_button} %m.buttons {k_switch_down}", {"k_enter_button"}},
        {209, "r", 1, "@timer {k_cur_timer_value}", {}},
        {210, " ", 1, "{k_reset}", {}},
        {214, "r", 1, "{k_volume_port} %m.ports", {"1"}},
        {215, "b", 1, "@5_gray {k_integrated_grayscale} {k_port} %m.null {k_channel} %m.channel {k_detected} %m.line_type", {"1", "1", "k_black_line"}},
        {216, "b", 1, "@gray {k_single_gray} {k_port} %m.ports {k_detected} %m.line_type", {"1", "k_black_line"}},
        {217, "b", 1, "@infrared {k_infrared_port_text} %m.ports {k_detected_obstacle}", {"1"}},
        {218, "r", 1, "{k_remote_ctrl_button}", {}},
        {219, "r", 1, "{k_sensor_color} {k_port} %m.ports-2-11", {"2"}},
        {220, "b", 1, "{k_sensor_color} {k_port} %m.ports-2-11 {k_detected} %m.sensor_color", {"2", "k_color_red"}},
    });
}

// Ultrasonic sensor of model d4 (category 9).
void BlockCatalog::addSensorBlocks_d4(QList<BlockSpec> &p_specs)
{
    // Neither row has a port slot, so both default lists stay empty; the base set's 211 needs a
    // port.
    BlockRow::append(p_specs, {
        {189, "r", 9, "@ultrasonic {k_ultrasonic_detection_distance} cm", {}},
        {190, "b", 9, "@ultrasonic {k_obstacles_detected_ultrasound}", {}},
    });
}

// Sensors of model j4 (category 9).
void BlockCatalog::addSensorBlocks_j4(QList<BlockSpec> &p_specs)
{
    // Two port menus are in use: %m.ports-4 for ultrasonic, temperature and humidity, and
    // %m.ports-5 for the other rows that ask for a port. Rows without a slot, such as 2498 and
    // 2501, keep an empty default list. Row 2499 takes an axis instead of a port, so its default
    // is X.
    BlockRow::append(p_specs, {
        {2490, "b", 9, "@touch {k_touch_port} %m.ports-5 {k_switch_down}", {"1"}},
        {2491, "r", 9, "@gray {k_single_gray} {k_port} %m.ports-5 {k_detection_values}", {"1"}},
        {2492, "r", 9, "@ultrasonic {k_ultrasonic_port} %m.ports-4 {k_detection_distance} cm", {"1"}},
        {2493, "r", 9, "@light {k_ambient_light_port} %m.ports-5 {k_a_values}", {"1"}},
        {2494, "r", 9, "@temperature {k_temperature_port} %m.ports-4 ℃", {"1"}},
        {2495, "r", 9, "@humidity {k_humidity_port} %m.ports-4 {k_a_values} %", {"1"}},
        {2496, "r", 9, "@flame {k_flame_port} %m.ports-5 {k_a_values}", {"1"}},
        {2498, "r", 9, "{k_laser_distance}", {}},
        {2499, "r", 9, "{k_gyroscope_angle} %m.XYZ_axis_options {k_axis}", {"X"}},
        {2497, "r", 9, "{k_volume_value}", {}},
        {2500, "b", 9, "{k_ctrl_button_pressed}", {}},
        {2501, "r", 9, "{k_bluetooth_receiver}{k_a_values}", {}},
    });
}

// Sensors of model r0 (category 9).
void BlockCatalog::addSensorBlocks_r0(QList<BlockSpec> &p_specs)
{
    // Apart from 1026, each row picks its port from %m.ports-2 and starts at 1. Row 1026 has no
    // port but two menus, the side first and the line colour second, so swapping k_patr_left and
    // k_detection_white would give each menu the other's key.
    BlockRow::append(p_specs, {
        {1023, "b", 9, "@touch {k_touch_port} %m.ports-2 {k_switch_down}", {"1"}},
        {1024, "b", 9, "{k_infrared_port_text} %m.ports-2 {k_detected_obstacle}", {"1"}},
        {1025, "r", 9, "@infrared {k_infrared_port} %m.ports-2 {k_a_values}", {"1"}},
        {1026, "b", 9, "%m.patrol_side {k_detected} %m.detection_line", {"k_patr_left", "k_detection_white"}},
        {1027, "b", 9, "{k_single_gray} {k_port} %m.ports-2 {k_detected} %m.line_type", {"1", "k_black_line"}},
        {1028, "r", 9, "@gray {k_single_gray} {k_port} %m.ports-2 {k_detection_values}", {"1"}},
        {1029, "r", 9, "@ultrasonic {k_ultrasonic_port} %m.ports-2 {k_detection_distance} cm", {"1"}},
        {1030, "r", 9, "@light {k_ambient_light_port} %m.ports-2 {k_a_values}", {"1"}},
        {1031, "r", 9, "@temperature {k_temperature_port} %m.ports-2 ℃", {"1"}},
        {1032, "r", 9, "@humidity {k_humidity_port} %m.ports-2 {k_a_values} %", {"1"}},
        {1033, "r", 9, "@flame {k_flame_port} %m.ports-2 {k_a_values}", {"1"}},
        {1034, "b", 9, "@magnetic {k_magnetic} {k_port} %m.ports-2 {k_detection_magnetic_field}", {"1"}},
        {1035, "r", 9, "{k_volume_port} %m.ports-2", {"1"}},
    });
}

// Sensors of model r9 (category 9).
void BlockCatalog::addSensorBlocks_r9(QList<BlockSpec> &p_specs)
{
    // Ports are letters here, so the port defaults are A, or E for the integrated gray sensor.
    // Channels stay numeric: 2449 reads E as the port, 1 as the channel and k_black_line as the
    // line type. Ultrasonic and analog input rows use %m.motor, while the other rows starting at A
    // use %m.motor-5.
    BlockRow::append(p_specs, {
        {2444, "b", 9, "@touch {k_touch_port} %m.motor-5 {k_switch_down}", {"A"}},
        {2445, "b", 9, "{k_infrared_port_text} %m.motor-5 {k_detected_obstacle}", {"A"}},
        {2446, "r", 9, "@infrared {k_infrared_port} %m.motor-5 {k_a_values}", {"A"}},
        {2447, "b", 9, "{k_single_gray} {k_port} %m.motor-5 {k_detected} %m.line_type", {"A", "k_black_line"}},
        {2448, "r", 9, "@gray {k_single_gray} {k_port} %m.motor-5 {k_detection_values}", {"A"}},
        {2449, "b", 9, "{k_integrated_grayscale} {k_port} %m.null {k_channel} %m.ports-5 {k_detected} %m.line_type", {"E", "1", "k_black_line"}},
        {2450, "r", 9, "@5_gray {k_integrated_grayscale} {k_port} %m.null {k_channel} %m.channel", {"E", "1"}},
        {2451, "r", 9, "@ultrasonic {k_ultrasonic_port} %m.motor {k_detection_distance} cm", {"A"}},
        {2452, "b", 9, "@ultrasonic {k_ultrasonic_port} %m.motor {k_detected_obstacle}", {"A"}},
        {2453, "r", 9, "@light {k_ambient_light_port} %m.motor-5 {k_a_values}", {"A"}},
        {2454, "r", 9, "@flame {k_flame_port} %m.motor-5 {k_a_values}", {"A"}},
        {2455, "b", 9, "@magnetic {k_magnetic} {k_port} %m.motor-5 {k_detection_magnetic_field}", {"A"}},
        {2456, "r", 9, "{k_volume_port} %m.motor-5", {"A"}},
        {2457, "r", 9, "{k_analoginput_port} %m.motor {k_a_values}", {"A"}},
    });
}

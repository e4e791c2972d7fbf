/*
 * Supplies the standard line's sensor, timer and motor encoder rows, plus a small separate table
 * for line and tilt checks. The two methods do not depend on each other and write only through
 * p_specs. Readings, yes or no tests and resets are separate rows even where they concern the same
 * device.
 */
#include "blockcatalog.h"
#include "blockrow.h"

// Sensors of the standard line (category 9); ids 1010 and 1012 have no record.
void BlockCatalog::addSensorBlocks_std(QList<BlockSpec> &p_specs)
{
    // Rows are not in id order, as 1008 stands before 1006, so a row must be found by its id and
    // not by its position. Rows 1015 and 1016 read and reset a motor encoder and both start at
    // motor A. Row 1017 takes port 5, channel 1 and k_black_line in that order.
    BlockRow::append(p_specs, {
        {1000, "r", 9, "@5_gray {k_integrated_grayscale} {k_port} %m.null {k_channel} %m.channel", {"5", "1"}},
        {1001, "r", 9, "@infrared {k_infrared_port} %m.ports-5 {k_a_values}", {"1"}},
        {1002, "b", 9, "@touch {k_touch_port} %m.ports-5 {k_switch_down}", {"1"}},
        {1005, "r", 9, "@light {k_ambient_light_port} %m.ports-5 {k_a_values}", {"1"}},
        {1008, "r", 9, "@gray {k_single_gray} {k_port} %m.ports-5 {k_detection_values}", {"1"}},
        {1006, "r", 9, "@temperature {k_temperature_port} %m.ports-4 ℃", {"1"}},
        {1007, "r", 9, "@humidity {k_humidity_port} %m.ports-4 {k_a_values} %", {"1"}},
        {1009, "r", 9, "@flame {k_flame_port} %m.ports-5 {k_a_values}", {"1"}},
        {1011, "b", 9, "@magnetic {k_magnetic} {k_port} %m.ports-5 {k_detection_magnetic_field}", {"1"}},
        {1013, "r", 9, "@ultrasonic {k_ultrasonic_port} %m.ports-4 {k_detection_distance} cm", {"1"}},
        {1003, "r", 9, "@timer {k_cur_timer_value}", {}},
        {1004, " ", 9, "{k_reset}", {}},
        {1014, "r", 9, "{k_volume_port} %m.ports-5", {"1"}},
        {1015, "r", 9, "{k_motor_encoder_port} %m.motor", {"A"}},
        {1016, " ", 9, "{k_reset_motor_encoder_port} %m.motor", {"A"}},
        {1017, "b", 9, "{k_integrated_grayscale} {k_port} %m.null {k_channel} %m.ports-5 {k_detected} %m.line_type", {"5", "1", "k_black_line"}},
        {1018, "b", 9, "{k_single_gray} {k_port} %m.ports-5 {k_detected} %m.line_type", {"1", "k_black_line"}},
        {1019, "b", 9, "{k_infrared_port_text} %m.ports-5 {k_detected_obstacle}", {"1"}},
        {1020, "r", 9, "{k_remote_ctrl_button}", {}},
        {1021, "r", 9, "{k_sensor_color} {k_port} %m.ports-4", {"1"}},
        {1022, "b", 9, "{k_sensor_color} {k_port} %m.ports-4 {k_detected} %m.sensor_color", {"1", "k_color_red"}},
    });
}

// Line and tilt detection (category 9), listed by no palette.
void BlockCatalog::addDetectionBlocks(QList<BlockSpec> &p_specs)
{
    // Row 1319 has the same text and defaults as 1026 of model r0, so a change of wording may
    // concern both.
    BlockRow::append(p_specs, {
        {1319, "b", 9, "%m.patrol_side {k_detected} %m.detection_line", {"k_patr_left", "k_detection_white"}},
        {1320, "b", 9, "{k_pad} %m.phone_pose", {"k_slope_left"}},
    });
}

/*
 * Provides the r3 rows for reading sensors, testing switches and colours, using the timer and
 * checking recognised images. One method passes them all to the caller's list and keeps nothing
 * itself. They share category 1 with the base set, so the category cannot tell the two sets apart
 * and the id has to.
 */
#include "blockcatalog.h"
#include "blockrow.h"

// Sensing blocks of model r3 (category 1).
void BlockCatalog::addSensorBlocks_r3(QList<BlockSpec> &p_specs)
{
    // Rows use either %m.ports-6 or %m.ports-4 for a numbered port, so check which one a sensor
    // has before copying its row. In 2400 both menus start at 1, the first being the port and the
    // second the button. Axis defaults differ in form: 2397 holds the key k_Xaxis for
    // %m.XY_axis_options, while 2401 holds a plain X for %m.XYZ_axis_options. The integrated gray
    // row 2383 starts at port 6, channel 1, and the analog row 2404 at A1.
    BlockRow::append(p_specs, {
        {2381, "b", 1, "{k_single_gray} {k_port} %m.ports-6 {k_detected} %m.line_type", {"1", "k_black_line"}},
        {2382, "r", 1, "{k_single_gray} {k_port} %m.ports-6 {k_detection_values}", {"1"}},
        {2383, "r", 1, "{k_integration_gray} {k_port} %m.null {k_channel} %m.ports-5 {k_detection_values}", {"6", "1"}},
        {2384, "r", 1, "{k_flame_port} %m.ports-6 {k_a_values}", {"1"}},
        {2385, "r", 1, "{k_temperature_port} %m.ports-4 {k_a_values}", {"1"}},
        {2386, "r", 1, "{k_humidity_port} %m.ports-4 {k_a_values}", {"1"}},
        {2387, "r", 1, "{k_volume_port} %m.ports-6", {"1"}},
        {2388, "r", 1, "{k_ambient_light_port} %m.ports-6 {k_a_values}", {"1"}},
        {2389, "r", 1, "{k_ultrasonic_port} %m.ports-4 {k_detection_distance}", {"1"}},
        {2390, "r", 1, "{k_gas_sensor} {k_port} %m.ports-6 {k_a_values}", {"1"}},
        {2391, "r", 1, "{k_infrared_sensor} {k_port} %m.ports-6 {k_a_values}", {"1"}},
        {2392, "r", 1, "{k_infrared_receiver} {k_port} %m.ports-4 {k_a_values}", {"1"}},
        {2393, "r", 1, "{k_infrared_human_sensor} {k_port} %m.ports-6 {k_a_values}", {"1"}},
        {2394, "r", 1, "{k_potentiometer} {k_port} %m.ports-6 {k_a_values}", {"1"}},
        {2395, "r", 1, "{k_bluetooth_receiver}{k_a_values}", {}},
        {2396, "r", 1, "{k_bluetooth_stick} {k_button} %m.stick_button_options {k_a_values}", {"LX"}},
        {2397, "r", 1, "{k_jointed_arm} {k_port} %m.ports-4 {k_axis} %m.XY_axis_options {k_a_values}", {"1", "k_Xaxis"}},
        {2398, "b", 1, "{k_touch_button} {k_port} %m.ports-6 {k_switch_down}", {"1"}},
        {2399, "b", 1, "{k_touch_switch} {k_port} %m.ports-6 {k_switch_down}", {"1"}},
        {2400, "b", 1, "{k_key_button} {k_port} %m.ports-6 {k_button} %m.ports-4 {k_switch_down}", {"1", "1"}},
        {2401, "r", 1, "{k_gyroscope_sensor} {k_port} %m.ports-4 {k_axis} %m.XYZ_axis_options {k_angle}", {"1", "X"}},
        {2402, "b", 1, "{k_limit_switch} {k_port} %m.ports-6 {k_switch_down}", {"1"}},
        {2403, "r", 1, "{k_water_temperature} {k_port} %m.ports-4 {k_a_values}", {"1"}},
        {2404, "r", 1, "{k_analog_input} {k_port} %m.analog_ports_options {k_a_values}", {"A1"}},
        {2405, "r", 1, "@timer {k_cur_timer_value}", {}},
        {2406, " ", 1, "{k_reset}", {}},
        {2407, "r", 1, "{k_sensor_color} {k_port} %m.ports-4", {"1"}},
        {2408, "b", 1, "{k_sensor_color} {k_port} %m.ports-4 {k_detected} %m.sensor_color", {"1", "k_color_red"}},
        {2409, "r", 1, "{k_image_reco} {k_port} %m.ports-4", {"1"}},
        {2410, "b", 1, "{k_recognition} %n {k_is_image} %m.images_type %m.k_images_number", {"", "k_images_number", "0"}},
    });
}

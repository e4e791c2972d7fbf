/*
 * Adds the motion blocks of models d4, r0, r3 and r9 to the caller's list, one independent fixed
 * table per model. Models share many labels but not ids, so a block is identified by its id and
 * not by its wording. The tables mainly differ in which motor and port menus they offer, in
 * whether distance is given in degrees or cycles, and in the category of each row. Within a row,
 * defaults follow the placeholders from left to right.
 */
#include "blockcatalog.h"
#include "blockrow.h"

// Motion blocks of model d4 (category 0).
void BlockCatalog::addMotionBlocks_d4(QList<BlockSpec> &p_specs)
{
    // The driving rows of this model name no motors, so their defaults begin with the direction:
    // 177 takes k_direction_up, 30 and 1. Copying a move row from another table would bring in two
    // motor defaults too many. Row 181 does name A and B, but through %m.null and not through the
    // motor-2 menu of 180 and 182. The stop row 182 acts on one chosen motor and starts at "A", as
    // motor-2 is used here without the all entry. The external motor rows take no port.
    BlockRow::append(p_specs, {
        {176, " ", 0, "{k_move} %m.move_direction {k_speed} %n %", {"k_direction_up", "30"}},
        {177, " ", 0, "{k_move} %m.move_direction {k_speed} %n % {k_run} %n {k_second}", {"k_direction_up", "30", "1"}},
        {178, " ", 0, "{k_move} %m.move_straight {k_speed} %n % {k_roll} %n {k_degree}", {"k_direction_up", "30", "360"}},
        {179, " ", 0, "{k_stop_move}", {}},
        {180, " ", 0, "{k_action_motor} %m.motor-2 {k_speed} %n %", {"A", "40"}},
        {181, " ", 0, "{k_action_motor_two} %m.null {k_speed} %n {k_motor} %m.null {k_speed} %n ", {"A", "40", "B", "40"}},
        {182, " ", 0, "{k_stop_motor} %m.motor-2", {"A"}},
        {183, " ", 0, "{k_set_external_motor} {k_speed} %n %", {"40"}},
        {184, " ", 0, "{k_turnoff_external_motor}", {}},
    });
}

// Motion blocks of model r0 (categories 0 and 8).
void BlockCatalog::addMotionBlocks_r0(QList<BlockSpec> &p_specs)
{
    // Rows 136 to 139 have the labels and defaults of the tablet moves 128 to 131 with ids 8
    // higher, so a wording change there has to be repeated here. The motor rows use the motor-2
    // menu. The category changes from row to row: 141 is in category 0 although its neighbours 140
    // and 142 are in 8, so it must be set for each row and not taken from the one above.
    BlockRow::append(p_specs, {
        {136, " ", 0, "{k_move} {k_left_motor} %m.null {k_right_motor} %m.null %m.move_direction {k_speed} %n %", {"A", "B", "k_direction_up", "30"}},
        {137, " ", 0, "{k_move} {k_left_motor} %m.null {k_right_motor} %m.null %m.move_direction {k_speed} %n % {k_run} %n {k_second}", {"A", "B", "k_direction_up", "30", "1"}},
        {138, " ", 0, "{k_move} {k_left_motor} %m.null {k_right_motor} %m.null %m.move_straight {k_speed} %n % {k_roll} %n {k_degree}", {"A", "B", "k_direction_up", "30", "360"}},
        {139, " ", 0, "{k_stop_move} {k_left_motor} %m.null {k_right_motor} %m.null", {"A", "B"}},
        {140, " ", 8, "{k_action_motor} %m.motor-2 {k_speed} %n %", {"A", "40"}},
        {141, " ", 0, "{k_action_motor_two} %m.motor-2 {k_speed} %n {k_motor} %m.motor-2 {k_speed} %n ", {"A", "40", "B", "40"}},
        {142, " ", 8, "{k_action_motor} %m.motor-2 {k_speed} %n % {k_motor} %m.motor-2 {k_speed} %n % {k_run} %n {k_second}", {"A", "40", "B", "40", "1"}},
        {143, " ", 8, "{k_stop_motor} %m.motor-2", {"A"}},
    });
}

// Motion blocks of model r3 (category 0).
void BlockCatalog::addMotionBlocks_r3(QList<BlockSpec> &p_specs)
{
    // Three port menus are in use, ports-2, ports-4 and ports-6, besides Mports-4 with names such
    // as "M1" and digital_port with names such as "D1"; a default must have the form its own menu
    // uses. In 2358 the "1" fills the ID slot and "M1" the port. Rows 2360, 2361 and 2362 all
    // begin with k_smart_servo and differ in their later arguments: speed and angle, speed alone,
    // or a new id. The angle starts at 0 in 2360 but at 90 in the port servo rows 2363 and 2364.
    BlockRow::append(p_specs, {
        {2358, " ", 0, "{k_set_encoder_motor} ID %m.ports-2 {k_port} %m.Mports-4 {k_speed} %n", {"1", "M1", "30"}},
        {2359, " ", 0, "{k_set_dc_motor} ID %m.ports-2 {k_port} %m.Mports-4 {k_speed} %n", {"1", "M1", "30"}},
        {2360, " ", 0, "{k_smart_servo} ID %n {k_speedd} %n {k_angle} %n", {"1", "40", "0"}},
        {2361, " ", 0, "{k_smart_servo} ID %n {k_speedd} %n", {"1", "40"}},
        {2362, " ", 0, "{k_smart_servo} ID %n {k_new_id} %n", {"1", "1"}},
        {2363, " ", 0, "{k_set_servo} {k_port} %m.digital_port {k_speedd} %n {k_angle} %n", {"D1", "40", "90"}},
        {2364, " ", 0, "{k_set_servo_fast} {k_port} %m.digital_port {k_angle} %n", {"D1", "90"}},
        {2365, " ", 0, "{k_step_motor} {k_port} %m.ports-4 {k_speed} %n {k_roll} %n {k_step}", {"1", "30", "1000"}},
        {2366, " ", 0, "{k_set_electromagnet} {k_port} %m.ports-6 {k_status} %m.magnet_status", {"1", "k_absorption"}},
        {2367, " ", 0, "{k_set_digital_output} {k_port} %m.digital_port {k_status} %m.status", {"D1", "k_on"}},
    });
}

// Motion, servo and action-page blocks of model r9 (categories 0 and 8).
void BlockCatalog::addMotionBlocks_r9(QList<BlockSpec> &p_specs)
{
    // Rows 2418 to 2428 match the zippa rows in label, defaults and category, without the move by
    // degrees, so distance is counted in cycles and starts at 1. In 2421 each motor is followed by
    // its own cycle count and the shared speed comes last: A, 1, B, 1, 30. Putting the speed
    // earlier would turn it into a cycle count. Row 2424 differs from 2423 by the rotation menu,
    // which starts at "k_CW". The servo rows use the steering-id-8 menu, and the ids jump from
    // 2431 to 2441 for the page blocks.
    BlockRow::append(p_specs, {
        {2418, " ", 0, "{k_move} {k_left_motor} %m.null {k_right_motor} %m.null %m.move_direction {k_speed} %n %", {"A", "B", "k_direction_up", "30"}},
        {2419, " ", 0, "{k_move} {k_left_motor} %m.null {k_right_motor} %m.null %m.move_direction {k_speed} %n % {k_run} %n {k_second}", {"A", "B", "k_direction_up", "30", "1"}},
        {2420, " ", 0, "{k_move} {k_left_motor} %m.null {k_right_motor} %m.null %m.move_straight {k_speed} %n % {k_roll} %n {k_cycles}", {"A", "B", "k_direction_up", "30", "1"}},
        {2421, " ", 0, "{k_move} {k_left_motor} %m.null {k_roll} %n {k_cycles} {k_right_motor} %m.null {k_roll} %n {k_cycles} {k_speed} %n %", {"A", "1", "B", "1", "30"}},
        {2422, " ", 0, "{k_stop_move} {k_left_motor} %m.null {k_right_motor} %m.null", {"A", "B"}},
        {2423, " ", 8, "{k_action_motor} %m.motor {k_speed} %n %", {"A", "40"}},
        {2424, " ", 8, "{k_action_motor} %m.motor {k_speed} %n % {k_direction} %m.rotation_direction", {"A", "40", "k_CW"}},
        {2425, " ", 0, "{k_action_motor} %m.motor {k_speed} %n % {k_roll} %n {k_cycles}", {"A", "30", "1"}},
        {2426, " ", 0, "{k_action_motor_two} %m.motor {k_speed} %n % {k_motor} %m.motor {k_speed} %n %", {"A", "40", "B", "40"}},
        {2427, " ", 8, "{k_action_motor} %m.motor {k_speed} %n % {k_motor} %m.motor {k_speed} %n % {k_run} %n {k_second}", {"A", "40", "B", "40", "1"}},
        {2428, " ", 8, "{k_stop_motor} %m.motor-4-all", {"k_all"}},
        {2429, " ", 8, "{k_action_steeringengine} %m.steering-id-8 {k_speedvalue} %n {k_anglevalue} %n", {"1", "40", "0"}},
        {2430, " ", 8, "{k_action_steering_rotate} %m.steering-id-8 {k_speedvalue} %n", {"1", "40"}},
        {2431, " ", 8, "{k_action_restore_torque}", {}},
        {2441, " ", 8, "{k_play_page} %n", {"1"}},
        {2442, " ", 8, "{k_wait_page_quit}", {}},
        {2443, " ", 8, "{k_stop_page}", {}},
    });
}

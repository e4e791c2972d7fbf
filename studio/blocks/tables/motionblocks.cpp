/*
 * Adds motor, servo and driving blocks to the caller's list in three independent tables: the base
 * set, the tablet-style moves and the standard line. The rows differ in wording, menus and
 * defaults, and similar blocks have different ids in each table. Defaults are matched to
 * placeholders by position. A percent sign standing alone after %n is label text and takes no
 * default, while %m.null counts as a placeholder and does take one.
 */
#include "blockcatalog.h"
#include "blockrow.h"

// Base motion and servo blocks (category 0).
void BlockCatalog::addMotionBlocks(QList<BlockSpec> &p_specs)
{
    // In 101 the five defaults fill motor, speed, motor, speed and seconds: A at 40, B at 40, for
    // 1 second. Row 102 has the same shape but ends in degrees, hence 360. Row 104 uses a menu
    // that includes an entry for all motors and starts there, while 103 reverses a single motor.
    // Row 112 takes two servo ids from the same menu, the present one first and the new one
    // second. The ids jump from 104 to 109, so a row's position cannot be worked out from its id.
    BlockRow::append(p_specs, {
        {100, " ", 0, "{k_action_motor} %m.motor {k_speed} %n", {"A", "40"}},
        {101, " ", 0, "{k_action_motor} %m.motor {k_speed} %n % {k_motor} %m.motor {k_speed} %n % {k_run} %n {k_second}", {"A", "40", "B", "40", "1"}},
        {102, " ", 0, "{k_action_motor} %m.motor {k_speed} %n % {k_motor} %m.motor {k_speed} %n % {k_roll} %n {k_degree}", {"A", "40", "B", "40", "360"}},
        {103, " ", 0, "{k_reversemoto} %m.motor", {"A"}},
        {104, " ", 0, "{k_stop_motor} %m.motor-4-all", {"k_all"}},
        {109, " ", 0, "{k_action_steeringengine} %m.steering-id {k_speedvalue} %n {k_anglevalue} %n", {"1", "40", "0"}},
        {110, " ", 0, "{k_action_steering_rotate} %m.steering-id {k_speedvalue} %n", {"1", "40"}},
        {111, " ", 0, "{k_action_read_steering_id}", {}},
        {112, " ", 0, "{k_change_steering_id} %m.steering-id {k_to} %m.steering-id", {"1", "2"}},
    });
}

// Tablet-style moves (category 0).
void BlockCatalog::addMotionBlocks_ipad(QList<BlockSpec> &p_specs)
{
    // The two %m.null slots name the left and right motor and still need "A" and "B"; without them
    // the direction key would land in a motor slot. Row 128 thus takes four defaults: A, B,
    // k_direction_up and 30. The untimed and timed moves use the move_direction menu, but the move
    // by degrees, 130, uses move_straight. Row 127 stands last although its id is the lowest, and
    // it has real motor menus instead of fixed names.
    BlockRow::append(p_specs, {
        {128, " ", 0, "{k_move} {k_left_motor} %m.null {k_right_motor} %m.null %m.move_direction {k_speed} %n %", {"A", "B", "k_direction_up", "30"}},
        {129, " ", 0, "{k_move} {k_left_motor} %m.null {k_right_motor} %m.null %m.move_direction {k_speed} %n % {k_run} %n {k_second}", {"A", "B", "k_direction_up", "30", "1"}},
        {130, " ", 0, "{k_move} {k_left_motor} %m.null {k_right_motor} %m.null %m.move_straight {k_speed} %n % {k_roll} %n {k_degree}", {"A", "B", "k_direction_up", "30", "360"}},
        {131, " ", 0, "{k_stop_move} {k_left_motor} %m.null {k_right_motor} %m.null", {"A", "B"}},
        {127, " ", 0, "{k_action_motor_two} %m.motor {k_speed} %n {k_motor} %m.motor {k_speed} %n ", {"A", "40", "B", "40"}},
    });
}

// Motion blocks of the standard line (categories 0 and 8).
void BlockCatalog::addMotionBlocks_std(QList<BlockSpec> &p_specs)
{
    // Rows 132 to 135 repeat the tablet moves 128 to 131 with ids 4 higher and a starting speed of
    // 40 instead of 30. The single-motor and two-motor rows are in category 8 and out of id order:
    // 900, 903, 901, 904, 902, so that each two-motor block stands before its one-motor form. The
    // omni and mecanum rows return to category 0. 922 and 923 have the argument layout of 919 and
    // 920, where the 0 in 919 is the direction and not the speed; there is a stop row for omni
    // only.
    BlockRow::append(p_specs, {
        {132, " ", 0, "{k_move} {k_left_motor} %m.null {k_right_motor} %m.null %m.move_direction {k_speed} %n %", {"A", "B", "k_direction_up", "40"}},
        {133, " ", 0, "{k_move} {k_left_motor} %m.null {k_right_motor} %m.null %m.move_direction {k_speed} %n % {k_run} %n {k_second}", {"A", "B", "k_direction_up", "40", "1"}},
        {134, " ", 0, "{k_move} {k_left_motor} %m.null {k_right_motor} %m.null %m.move_straight {k_speed} %n % {k_roll} %n {k_degree}", {"A", "B", "k_direction_up", "40", "360"}},
        {135, " ", 0, "{k_stop_move} {k_left_motor} %m.null {k_right_motor} %m.null", {"A", "B"}},
        {900, " ", 8, "{k_action_motor} %m.motor {k_speed} %n %", {"A", "40"}},
        {903, " ", 8, "{k_action_motor} %m.motor {k_speed} %n % {k_motor} %m.motor {k_speed} %n % {k_run} %n {k_second}", {"A", "40", "B", "40", "1"}},
        {901, " ", 8, "{k_action_motor} %m.motor {k_speed} %n % {k_run} %n {k_second}", {"A", "40", "1"}},
        {904, " ", 8, "{k_action_motor} %m.motor {k_speed} %n % {k_motor} %m.motor {k_speed} %n % {k_roll} %n {k_degree}", {"A", "40", "B", "40", "360"}},
        {902, " ", 8, "{k_action_motor} %m.motor {k_speed} %n % {k_roll} %n {k_degree}", {"A", "40", "360"}},
        {905, " ", 8, "{k_reversemoto} %m.motor", {"A"}},
        {906, " ", 8, "{k_stop_motor} %m.motor-4-all", {"k_all"}},
        {919, " ", 0, "{k_omni_move} {k_speed} %n % {k_omni_direction} %n {k_omni_degree_move}", {"40", "0"}},
        {920, " ", 0, "{k_omni_turn} %m.omni_direction {k_speed} %n %", {"k_direction_left", "40"}},
        {921, " ", 0, "{k_omni_stop}", {}},
        {922, " ", 0, "{k_mecanum_move} {k_speed} %n % {k_omni_direction} %n {k_omni_degree_move}", {"40", "0"}},
        {923, " ", 0, "{k_mecanum_turn} %m.omni_direction {k_speed} %n %", {"k_direction_left", "40"}},
    });
}

/*
 * Adds the motion blocks of the zippa, zippa5, tn4 and tn7 models to the caller's list. The zippa
 * table is the full set; zippa5 repeats it with other motor menus, while tn4 and tn7 hold only the
 * rows that differ for them. The palette lists for controller types 13, 15 and 21 accordingly mix
 * names ending in _zippa with names ending in _tn4 or _tn7. A change to a zippa row can therefore
 * concern these types as well, and often has a counterpart in the other tables.
 */
#include "blockcatalog.h"
#include "blockrow.h"

// Motion blocks of the zippa models (categories 0 and 8).
void BlockCatalog::addMotionBlocks_zippa(QList<BlockSpec> &p_specs)
{
    // This table offers the straight move twice: 146 by degrees, starting at 360, and 147 by
    // cycles, starting at 1. Row 148 gives each side its own cycle count, so its defaults read A,
    // 1, B, 1 and then the speed 30. Categories are mixed: the rows that count cycles and the
    // untimed two-motor row 153 are in 0, while the timed two-motor row 154 and the stop row 155
    // are in 8. The stop menu motor-4-all includes an entry for all motors, which "k_all" selects.
    BlockRow::append(p_specs, {
        {144, " ", 0, "{k_move} {k_left_motor} %m.null {k_right_motor} %m.null %m.move_direction {k_speed} %n %", {"A", "B", "k_direction_up", "30"}},
        {145, " ", 0, "{k_move} {k_left_motor} %m.null {k_right_motor} %m.null %m.move_direction {k_speed} %n % {k_run} %n {k_second}", {"A", "B", "k_direction_up", "30", "1"}},
        {146, " ", 0, "{k_move} {k_left_motor} %m.null {k_right_motor} %m.null %m.move_straight {k_speed} %n % {k_roll} %n {k_degree}", {"A", "B", "k_direction_up", "30", "360"}},
        {147, " ", 0, "{k_move} {k_left_motor} %m.null {k_right_motor} %m.null %m.move_straight {k_speed} %n % {k_roll} %n {k_cycles}", {"A", "B", "k_direction_up", "30", "1"}},
        {148, " ", 0, "{k_move} {k_left_motor} %m.null {k_roll} %n {k_cycles} {k_right_motor} %m.null {k_roll} %n {k_cycles} {k_speed} %n %", {"A", "1", "B", "1", "30"}},
        {149, " ", 0, "{k_stop_move} {k_left_motor} %m.null {k_right_motor} %m.null", {"A", "B"}},
        {150, " ", 8, "{k_action_motor} %m.motor {k_speed} %n %", {"A", "40"}},
        {151, " ", 8, "{k_action_motor} %m.motor {k_speed} %n % {k_direction} %m.rotation_direction", {"A", "40", "k_CW"}},
        {152, " ", 0, "{k_action_motor} %m.motor {k_speed} %n % {k_roll} %n {k_cycles}", {"A", "30", "1"}},
        {153, " ", 0, "{k_action_motor_two} %m.motor {k_speed} %n % {k_motor} %m.motor {k_speed} %n %", {"A", "40", "B", "40"}},
        {154, " ", 8, "{k_action_motor} %m.motor {k_speed} %n % {k_motor} %m.motor {k_speed} %n % {k_run} %n {k_second}", {"A", "40", "B", "40", "1"}},
        {155, " ", 8, "{k_stop_motor} %m.motor-4-all", {"k_all"}},
    });
}

// Motion blocks of model zippa5: the zippa rows with ids + 12 and two-port menus.
void BlockCatalog::addMotionBlocks_zippa5(QList<BlockSpec> &p_specs)
{
    // The pairing is row by row, so 144 becomes 156 and 155 becomes 167; inserting a row in one
    // table breaks the offset of 12. The driving rows 156 to 161 are the same as in the zippa
    // table apart from the id, because %m.null offers no motor choice that would need narrowing.
    // Only 162 to 167 use other menus: motor-2 in place of motor, and motor-2-all in place of
    // motor-4-all for the stop row.
    BlockRow::append(p_specs, {
        {156, " ", 0, "{k_move} {k_left_motor} %m.null {k_right_motor} %m.null %m.move_direction {k_speed} %n %", {"A", "B", "k_direction_up", "30"}},
        {157, " ", 0, "{k_move} {k_left_motor} %m.null {k_right_motor} %m.null %m.move_direction {k_speed} %n % {k_run} %n {k_second}", {"A", "B", "k_direction_up", "30", "1"}},
        {158, " ", 0, "{k_move} {k_left_motor} %m.null {k_right_motor} %m.null %m.move_straight {k_speed} %n % {k_roll} %n {k_degree}", {"A", "B", "k_direction_up", "30", "360"}},
        {159, " ", 0, "{k_move} {k_left_motor} %m.null {k_right_motor} %m.null %m.move_straight {k_speed} %n % {k_roll} %n {k_cycles}", {"A", "B", "k_direction_up", "30", "1"}},
        {160, " ", 0, "{k_move} {k_left_motor} %m.null {k_roll} %n {k_cycles} {k_right_motor} %m.null {k_roll} %n {k_cycles} {k_speed} %n %", {"A", "1", "B", "1", "30"}},
        {161, " ", 0, "{k_stop_move} {k_left_motor} %m.null {k_right_motor} %m.null", {"A", "B"}},
        {162, " ", 8, "{k_action_motor} %m.motor-2 {k_speed} %n %", {"A", "40"}},
        {163, " ", 8, "{k_action_motor} %m.motor-2 {k_speed} %n % {k_direction} %m.rotation_direction", {"A", "40", "k_CW"}},
        {164, " ", 0, "{k_action_motor} %m.motor-2 {k_speed} %n % {k_roll} %n {k_cycles}", {"A", "30", "1"}},
        {165, " ", 0, "{k_action_motor_two} %m.motor-2 {k_speed} %n % {k_motor} %m.motor-2 {k_speed} %n %", {"A", "40", "B", "40"}},
        {166, " ", 8, "{k_action_motor} %m.motor-2 {k_speed} %n % {k_motor} %m.motor-2 {k_speed} %n % {k_run} %n {k_second}", {"A", "40", "B", "40", "1"}},
        {167, " ", 8, "{k_stop_motor} %m.motor-2-all", {"k_all"}},
    });
}

// Motion blocks of model tn4 (categories 0 and 8).
void BlockCatalog::addMotionBlocks_tn4(QList<BlockSpec> &p_specs)
{
    // Rows 168 to 170 repeat 147, 148 and 152 of the zippa table under new ids. Rows 171 and 172
    // correspond to 153 and 154, but name their motors through %m.null instead of the motor menu.
    // They still need "A" and "B" among the defaults: 172 reads A, 40, B, 40 and 1 second.
    BlockRow::append(p_specs, {
        {168, " ", 0, "{k_move} {k_left_motor} %m.null {k_right_motor} %m.null %m.move_straight {k_speed} %n % {k_roll} %n {k_cycles}", {"A", "B", "k_direction_up", "30", "1"}},
        {169, " ", 0, "{k_move} {k_left_motor} %m.null {k_roll} %n {k_cycles} {k_right_motor} %m.null {k_roll} %n {k_cycles} {k_speed} %n %", {"A", "1", "B", "1", "30"}},
        {170, " ", 0, "{k_action_motor} %m.motor {k_speed} %n % {k_roll} %n {k_cycles}", {"A", "30", "1"}},
        {171, " ", 0, "{k_action_motor_two} %m.null {k_speed} %n % {k_motor} %m.null {k_speed} %n %", {"A", "40", "B", "40"}},
        {172, " ", 8, "{k_action_motor} %m.null {k_speed} %n % {k_motor} %m.null {k_speed} %n % {k_run} %n {k_second}", {"A", "40", "B", "40", "1"}},
    });
}

// Motion blocks of model tn7 (category 8).
void BlockCatalog::addMotionBlocks_tn7(QList<BlockSpec> &p_specs)
{
    // These are the zippa rows 150, 151 and 155 with three-motor menus. The stop row needs the
    // menu with the all entry, motor-3-all, because its default is "k_all"; the plain motor-3 menu
    // is used where one motor is chosen.
    BlockRow::append(p_specs, {
        {173, " ", 8, "{k_action_motor} %m.motor-3 {k_speed} %n %", {"A", "40"}},
        {174, " ", 8, "{k_action_motor} %m.motor-3 {k_speed} %n % {k_direction} %m.rotation_direction", {"A", "40", "k_CW"}},
        {175, " ", 8, "{k_stop_motor} %m.motor-3-all", {"k_all"}},
    });
}

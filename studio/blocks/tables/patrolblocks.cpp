/*
 * Builds the table rows for motor set-up, line patrol, turning and timed or measured moves, one
 * independent method for each product line. A row gives an id, a kind, the category, the block
 * text and the default values. In the text, braces hold keys, while each %n or %m.name is a slot
 * that takes one default, matched from left to right. The methods keep no state and reach the
 * caller only through p_specs, so calling one twice hands over the same ids twice.
 */
#include "blockcatalog.h"
#include "blockrow.h"

// Line following of the standard line (category 6).
void BlockCatalog::addPatrolBlocks(QList<BlockSpec> &p_specs)
{
    // Defaults go by position, so a slot and its string must be added or removed together. In 704,
    // k_T_intersection fills %m.intersections, 30 the speed and 0 the cross time. %m.null counts
    // as a slot too: 1204 needs nine strings, four motor and speed pairs and then port 5. Rows 707
    // and 708 differ in text only by their last key, so 0.5 there is a time and 360 an angle.
    BlockRow::append(p_specs, {
        {1200, " ", 6, "{k_init_motor} {k_left_motor} %m.motor %n {k_right_motor} %m.motor %n {k_integ_gray_port} %m.null", {"A", "100", "B", "-100", "5"}},
        {1201, " ", 6, "{k_init_motor} {k_left_motor} %m.motor %n {k_right_motor} %m.motor %n {k_single_gray_port} %m.ports-5 %m.ports-5 %m.ports-5 %m.ports-5 %m.ports-5", {"A", "100", "B", "-100", "1", "2", "3", "4", "5"}},
        {1204, " ", 6, "{k_init_motor} {k_omni_wheel} %m.null %n %m.null %n %m.null %n %m.null %n {k_integ_gray_port} %m.null", {"A", "100", "B", "100", "C", "100", "D", "100", "5"}},
        {1203, " ", 6, "{k_init_motor} {k_omni_wheel} %m.null %n %m.null %n %m.null %n %m.null %n {k_single_gray_port} %m.ports-5 %m.ports-5 %m.ports-5 %m.ports-5 %m.ports-5", {"A", "100", "B", "100", "C", "100", "D", "100", "1", "2", "3", "4", "5"}},
        {702, " ", 6, "{k_BW_detection}", {}},
        {703, " ", 6, "{k_Goline} %n", {"30"}},
        {704, " ", 6, "{k_intersection_patrolline} %m.intersections {k_patrolline_speed} %n {k_cross_time} %n", {"k_T_intersection", "30", "0"}},
        {705, " ", 6, "{k_patrolline_time} {k_patrolline_speed} %n {k_patrolline_ontime} %n", {"30", "0.5"}},
        {706, " ", 6, "{k_turn} %m.turn {k_left_motor_speed} %n {k_right_motor_speed} %n", {"k_middle", "0", "0"}},
        {707, " ", 6, "{k_start_motor} {k_left_motor_speed} %n {k_right_motor_speed} %n {k_time} %n", {"20", "20", "0.5"}},
        {708, " ", 6, "{k_start_motor} {k_left_motor_speed} %n {k_right_motor_speed} %n {k_angle} %n", {"20", "20", "360"}},
        {1202, " ", 6, "{k_start_motor} {k_left_motor_speed} %n {k_right_motor_speed} %n {k_sensor} %m.ports-5 %m.operator %n", {"20", "20", "1", "<", "50"}},
        {710, " ", 6, "{k_button_start}", {}},
    });
}

// Line following of model d4 (category 6).
void BlockCatalog::addPatrolBlocks_d4(QList<BlockSpec> &p_specs)
{
    // Rows 711 and 713 have no menu for the crossing or the turn, unlike 704 and 706, so they take
    // two defaults instead of three. Copying the three strings of 704 here would put
    // k_T_intersection into the speed slot and move 30 to the cross time.
    BlockRow::append(p_specs, {
        {711, " ", 6, "{k_intersection_patrolline} {k_patrolline_speed} %n {k_cross_time} %n", {"30", "0"}},
        {712, " ", 6, "{k_patrolline_time} {k_patrolline_speed} %n {k_patrolline_ontime} %n", {"30", "0.5"}},
        {713, " ", 6, "{k_turn} {k_left_motor_speed} %n {k_right_motor_speed} %n", {"0", "0"}},
        {714, " ", 6, "{k_move_time} {k_left_motor_speed} %n {k_right_motor_speed} %n {k_time} %n", {"20", "20", "0.5"}},
        {715, " ", 6, "{k_move_distance} {k_left_motor_speed} %n {k_right_motor_speed} %n {k_angle} %n", {"20", "20", "360"}},
        {717, " ", 6, "{k_patrol_turnleft} {k_patrol_speed} %n", {"15"}},
        {718, " ", 6, "{k_patrol_turnright} {k_patrol_speed} %n", {"15"}},
    });
}

// Line following of model r3 (category 6).
void BlockCatalog::addPatrolBlocks_r3(QList<BlockSpec> &p_specs)
{
    // In 2411 each motor takes two %m.null slots before its speed, so 1, M1, 100 describe the left
    // motor and 1, M2, -100 the right one. "5/6" is one string for one slot, and splitting it
    // would shift the gray values 100 and 30 out of place.
    BlockRow::append(p_specs, {
        {2411, " ", 6, "{k_init_motor} {k_left_motor} %m.null %m.null %n {k_right_motor} %m.null %m.null %n {k_integ_gray_port} %m.null {k_line_gray_value} %n {k_background_gray_value} %n", {"1", "M1", "100", "1", "M2", "-100", "5/6", "100", "30"}},
        {2412, " ", 6, "{k_Goline} %n", {"30"}},
        {2413, " ", 6, "{k_intersection_patrolline} %m.intersections {k_patrolline_speed} %n {k_cross_time} %n", {"k_T_intersection", "30", "0"}},
        {2414, " ", 6, "{k_patrolline_time} {k_patrolline_speed} %n {k_patrolline_ontime} %n", {"30", "0.5"}},
        {2415, " ", 6, "{k_turn} %m.turn {k_left_motor_speed} %n {k_right_motor_speed} %n", {"k_middle", "0", "0"}},
        {2416, " ", 6, "{k_start_motor} {k_left_motor_speed} %n {k_right_motor_speed} %n {k_time} %n", {"20", "20", "0.5"}},
        {2417, " ", 6, "{k_start_motor} {k_left_motor_speed} %n {k_right_motor_speed} %n {k_sensor} %m.ports-5 %m.operator %n", {"20", "20", "1", "<", "1000"}},
    });
}

// Line following of model r9 (category 6).
void BlockCatalog::addPatrolBlocks_r9(QList<BlockSpec> &p_specs)
{
    // Row 2461 has one slot per motor, giving seven defaults where 2411 has nine. Its last three
    // are port E, line gray 100 and background gray 5, so this 5 is a gray value and not a port as
    // in 1200. The sensor row 2469 compares with 1000, while 1202 of the standard line starts from
    // 50.
    BlockRow::append(p_specs, {
        {2461, " ", 6, "{k_init_motor} {k_left_motor} %m.null %n {k_right_motor} %m.null %n {k_integ_gray_port} %m.null {k_line_gray_value} %n {k_background_gray_value} %n", {"A", "100", "B", "-100", "E", "100", "5"}},
        {2462, " ", 6, "{k_BW_detection}", {}},
        {2463, " ", 6, "{k_Goline} %n", {"30"}},
        {2464, " ", 6, "{k_intersection_patrolline} %m.intersections {k_patrolline_speed} %n {k_cross_time} %n", {"k_T_intersection", "30", "0"}},
        {2465, " ", 6, "{k_patrolline_time} {k_patrolline_speed} %n {k_patrolline_ontime} %n", {"30", "0.5"}},
        {2466, " ", 6, "{k_turn} %m.turn {k_left_motor_speed} %n {k_right_motor_speed} %n", {"k_middle", "0", "0"}},
        {2467, " ", 6, "{k_start_motor} {k_left_motor_speed} %n {k_right_motor_speed} %n {k_time} %n", {"20", "20", "0.5"}},
        {2468, " ", 6, "{k_start_motor} {k_left_motor_speed} %n {k_right_motor_speed} %n {k_angle} %n", {"20", "20", "360"}},
        {2469, " ", 6, "{k_start_motor} {k_left_motor_speed} %n {k_right_motor_speed} %n {k_sensor} %m.ports-5 %m.operator %n", {"20", "20", "1", "<", "1000"}},
        {2470, " ", 6, "{k_button_start}", {}},
    });
}

// Line following of the zippa models (category 6).
void BlockCatalog::addPatrolBlocks_zippa(QList<BlockSpec> &p_specs)
{
    // Row 719 has a speed but no cross time, so it takes one default where 711 takes two. The
    // defaults are 40 for patrol and 20 for turns, against 30 and 15 in the d4 rows.
    BlockRow::append(p_specs, {
        {719, " ", 6, "{k_intersection_patrolline} {k_patrolline_speed} %n", {"40"}},
        {720, " ", 6, "{k_patrolline_time} {k_patrolline_speed} %n {k_patrolline_ontime} %n", {"40", "0.5"}},
        {721, " ", 6, "{k_patrol_turnleft} {k_patrol_speed} %n", {"20"}},
        {722, " ", 6, "{k_patrol_turnright} {k_patrol_speed} %n", {"20"}},
    });
}

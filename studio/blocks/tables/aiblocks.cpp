/*
 * Appends the category 16 blocks to the caller's list, as commands (type " ") and as "r" rows.
 * BlockRow::append() turns each label's "{key}" parts into UI text while the records are built,
 * and leaves the "@" and "%" parts as they stand. Defaults bypass that step, so a default such as
 * "k_index" is stored as the key itself and not as its text.
 */
#include "blockcatalog.h"
#include "blockrow.h"

// AI camera module (category 16); the last five rows are the r3 variants.
void BlockCatalog::addAiBlocks(QList<BlockSpec> &p_specs)
{
    // Each row gives one default per "%" placeholder, in label order: 2503 has %m.crosswalk, %n
    // and %n, filled by "k_crosswalk_2", "45" and "0.05". Keep both in step when a label changes.
    // Rows 2515 to 2519 repeat 2502 and 2511 to 2514 with the menu ports-4 in place of ports-2-11,
    // so a change to one set usually concerns the other.
    BlockRow::append(p_specs, {
        {2502, " ", 16, "{k_ai_patrol_init} {k_port} %m.ports-2-11 {k_mode} %m.patrol_mode {k_threshold} %n {k_road_width} %n {k_baseline} %m.baseline", {"2", "k_patrol_1ane", "190", "280", "1"}},
        {2503, " ", 16, "@patrol_lane {k_ai_patrol_lane_to_crosswalk} {k_crosswalk} %m.crosswalk {k_patrol_speed} %n {k_cross_crosswalk_time} %n", {"k_crosswalk_2", "45", "0.05"}},
        {2504, " ", 16, "@patrol_lane {k_ai_patrol_lane_timing} {k_patrol_speed} %n {k_time} %n", {"45", "0"}},
        {2505, " ", 16, "@patrol_lane {k_ai_patrol_lane_turn} {k_offset_value} %n {k_left_motor_speed} %n {k_right_motor_speed} %n", {"0", "0", "0"}},
        {2506, " ", 16, "@patrol_lane {k_ai_patrol_lane} {k_patrol_speed} %n", {"0"}},
        {2507, " ", 16, "@patrol_line {k_ai_patrol_line_to_intersection} %m.intersections {k_patrol_speed} %n {k_cross_intersection_time} %n", {"k_left", "45", "0.05"}},
        {2508, " ", 16, "@patrol_line {k_ai_patrol_line_timing} {k_patrol_speed} %n {k_time} %n", {"45", "0"}},
        {2509, " ", 16, "@patrol_line {k_ai_patrol_line_turn} {k_offset_value} %n {k_left_motor_speed} %n {k_right_motor_speed} %n", {"0", "0", "0"}},
        {2510, " ", 16, "@patrol_line {k_ai_patrol_line} {k_patrol_speed} %n", {"45"}},
        {2511, "r", 16, "{k_ai_vision} {k_face_recognition} {k_port} %m.ports-2-11 {k_mode} %m.data_catalog", {"2", "k_index"}},
        {2512, "r", 16, "{k_ai_vision} {k_learning_recognition} {k_port} %m.ports-2-11 {k_mode} %m.data_catalog", {"2", "k_index"}},
        {2513, "r", 16, "{k_ai_vision} {k_card_recognition} {k_port} %m.ports-2-11", {"2"}},
        {2514, " ", 16, "{k_ai_vision} {k_ai_light} {k_port} %m.ports-2-11 {k_status} %m.ai_status", {"2", "k_on"}},
        {2515, " ", 16, "{k_ai_patrol_init} {k_port} %m.ports-4 {k_mode} %m.patrol_mode {k_threshold} %n {k_road_width} %n {k_baseline} %m.baseline", {"2", "k_patrol_1ane", "190", "280", "1"}},
        {2516, "r", 16, "{k_ai_vision} {k_face_recognition} {k_port} %m.ports-4 {k_mode} %m.data_catalog", {"2", "k_index"}},
        {2517, "r", 16, "{k_ai_vision} {k_learning_recognition} {k_port} %m.ports-4 {k_mode} %m.data_catalog", {"2", "k_index"}},
        {2518, "r", 16, "{k_ai_vision} {k_card_recognition} {k_port} %m.ports-4", {"2"}},
        {2519, " ", 16, "{k_ai_vision} {k_ai_light} {k_port} %m.ports-4 {k_status} %m.ai_status", {"2", "k_on"}},
    });
}

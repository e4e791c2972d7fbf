/*
 * Describes the servo blocks of models r7 and j4 and passes the rows to BlockRow::append with the
 * caller's list.
 */
#include "blockcatalog.h"
#include "blockrow.h"

// Servo blocks of model r7 (category 8).
void BlockCatalog::addServoBlocks_r7(QList<BlockSpec> &p_specs)
{
    // Defaults follow the slots: row 1800 starts with servo 1, speed 40 and angle 0. Row 1803 uses
    // one menu twice, and "1" then "2" reads as changing id 1 to 2.
    BlockRow::append(p_specs, {
        {1800, " ", 8, "{k_action_steeringengine} %m.steering-id {k_speedvalue} %n {k_anglevalue} %n", {"1", "40", "0"}},
        {1801, " ", 8, "{k_action_steering_rotate} %m.steering-id {k_speedvalue} %n", {"1", "40"}},
        {1802, " ", 8, "{k_action_restore_torque}", {}},
        {1803, " ", 8, "{k_change_steering_id} %m.steering-id {k_to} %m.steering-id", {"1", "2"}},
    });
}

// Servo and action-page blocks of the humanoid model j4 (category 8).
void BlockCatalog::addServoBlocks_j4(QList<BlockSpec> &p_specs)
{
    // Rows 2471 and 2472 repeat the labels of 1800 and 1801 under ids of their own. The head servo
    // has a separate menu and starts at 17.
    BlockRow::append(p_specs, {
        {2471, " ", 8, "{k_action_steeringengine} %m.steering-id {k_speedvalue} %n {k_anglevalue} %n", {"1", "40", "0"}},
        {2472, " ", 8, "{k_action_steering_rotate} %m.steering-id {k_speedvalue} %n", {"1", "40"}},
        {2474, " ", 8, "{k_set_head_serve} {k_port} %m.steering-id-head {k_anglevalue} %n", {"17", "0"}},
        {2478, "r", 8, "{k_get_page_state}", {}},
    });
}

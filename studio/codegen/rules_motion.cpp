/*
 * Registers the motion blocks, all as statements. Where the slots already match the API call, the
 * rule names the argument for each position; the helper rules drop slots or turn a direction into
 * its name first. For both kinds a wrong slot count gives empty text.
 */
#include "ruletable.h"

// Motors, driving and servos.
void code_gen::addMotionRules(CodeGen::RuleTable &t)
{
    const Form S = Form::Statement;
    add(t, {100, 900, 140}, call("set_motor", 2, {arg(0), arg(1)}, S));
    add(t, {101, 142, 903}, helper(&CodeGen::genSetDualMotorTime));
    add(t, {102, 904}, helper(&CodeGen::genSetDualMotorAngle));
    add(t, {103, 905}, call("reverse_motor", 1, {arg(0)}, S));
    // The item k_all becomes MotorAll; another motor, or a nested block, passes through unchanged.
    add(t, {104, 143, 906}, call("off_motor", 1, {allOr(0, "MotorAll")}, S));
    add(t, {901}, call("set_motor_time", 3, {arg(0), arg(1), arg(2)}, S));
    add(t, {902}, call("set_motor_angle", 3, {arg(0), arg(1), arg(2)}, S));

    add(t, {132, 136}, helper(&CodeGen::genMove));
    add(t, {133, 137}, helper(&CodeGen::genMoveTime));
    // The block has two slots but the call takes none: 2 is the count to accept, and the empty
    // list drops both.
    add(t, {135}, call("stop_move", 2, {}, S));
    add(t, {919}, call("omni_wheel_ctrl", 2, {arg(0), arg(1)}, S));
    add(t, {920}, helper(&CodeGen::genOmniWheelTurn));
    add(t, {921}, call("omni_wheel_stop", 0, {}, S));
    add(t, {922}, call("mecanum_wheel_ctrl", 2, {arg(0), arg(1)}, S));
    add(t, {923}, helper(&CodeGen::genMecanumWheelTurn));

    add(t, {176}, helper(&CodeGen::genMoveD4));
    add(t, {177}, helper(&CodeGen::genMoveTimeD4));
    add(t, {178}, helper(&CodeGen::genMoveAngleD4));
    add(t, {179}, call("move_stop_d4", 0, {}, S));
    add(t, {180}, call("set_motor_d4", 2, {arg(0), arg(1)}, S));
    add(t, {181}, helper(&CodeGen::genSetDualMotorD4));
    add(t, {182}, call("off_motor_d4", 1, {arg(0)}, S));
    add(t, {183}, call("set_external_motor_d4", 1, {arg(0)}, S));
    add(t, {184}, call("off_external_motor_d4", 0, {}, S));

    // Only the servo slot is looked up by name; the other two go through as they are.
    add(t, {109}, call("set_servo_angle", 3, {servo(0), arg(1), arg(2)}, S));
    add(t, {110}, call("set_servo_rotation", 2, {servo(0), arg(1)}, S));
    add(t, {111}, call("Servo_IDscan", 0, {}, S));
    add(t, {112, 1803}, call("servo_id_change", 2, {arg(0), arg(1)}, S));
    add(t, {1800}, call("set_servo_angle_r7", 3, {servo(0), arg(1), arg(2)}, S));
    add(t, {1801}, call("set_servo_rotation_r7", 2, {servo(0), arg(1)}, S));
    add(t, {1802}, call("restore_torque", 0, {}, S));
}

/*
 * Fills the motion category of the function tree with help rows, using a separate table for
 * several kinds of controller. Each add() call appends one row to c.functions, made of the call
 * name, a help text built from the description and parameter texts, and the example calls, so
 * source order is row order. addMotionFunctions reads the controller type itself and varies its
 * rows by it; the Type7, Type16, Type19 and Type20 methods check nothing and rely on the caller to
 * pick the right one. They append without clearing, so filling the same category twice duplicates
 * its rows.
 */
#include "commonhelper.h"
#include "functiontreerows.h"

using namespace helprows;

namespace {

// Servo rows shared by types 4 and 14 and by type 20, so an edit here reaches all three. A free
// function has no tr() of its own; FunctionTree::tr keeps the texts in the context under which the
// catalogues hold them.
void addServoAngle(FunctionTree::Category_t &c)
{
    // Parameter texts stand in the order of the call's arguments: set_servo_angle(S1,40,0) is
    // servo S1, power 40, target angle 0.
    add(c, "set_servo_angle", FunctionTree::tr("转动舵机到某角度。"),
        {FunctionTree::tr("舵机ID号(1~18)"), FunctionTree::tr("转动动力(0~100)"),
         FunctionTree::tr("目标角度(-150~150)")},
        {"set_servo_angle(S1,40,0)"});
    add(c, "set_servo_rotation", FunctionTree::tr("以动力n持续转动舵机。"),
        {FunctionTree::tr("舵机ID号(1~18)"), FunctionTree::tr("转动动力(0~100)")}, {"set_servo_rotation(S1,40)"});
}

void addPages(FunctionTree::Category_t &c)
{
    // The range is joined on after tr(), so it reads the same in each language and can change
    // without touching the catalogues. Ranges written inside tr() are part of the lookup key, and
    // changing one loses its translation until the catalogues follow.
    add(c, "play_page", FunctionTree::tr("播放动作"), {FunctionTree::tr("页号") + "(1~128)"}, {"play_page(1)"});
    add(c, "quit_page", FunctionTree::tr("等待动作结束"), {}, {"quit_page()"});
    add(c, "stop_page", FunctionTree::tr("停止动作"), {}, {"stop_page()"});
}

} // namespace

// The rows down to off_motor are added for whatever type is connected; types other than 2, 4 and
// 14 get nothing more.
void FunctionTree::addMotionFunctions(Category_t &c)
{
    const QString mode = tr("运动模式(前进/后退/左转/右转)");
    add(c, "move", tr("小车移动模块。"), {mode, tr("动力(0~100)")}, {"move(move_forward,40)"});
    add(c, "move_time", tr("移动小车n秒。"), {mode, tr("动力(0~100)"), tr("运动秒数")},
        {"move_time(move_forward,40,1)"});
    add(c, "stop_move", tr("停止移动小车"), {}, {"stop_move()"});
    // Power is signed here, unlike in the move rows, where it runs from 0 to 100 and the mode
    // argument carries the direction.
    add(c, "set_motor", tr("控制电机转动。"), {tr("端口号(A/B/C/D)"), tr("动力(-100~100)")}, {"set_motor(A,40)"});
    add(c, "set_dual_motor_time", tr("同时控制两个电机转动n秒。"),
        {tr("电机1端口号(A/B/C/D)"), tr("电机1动力(-100~100)"), tr("电机2端口号(A/B/C/D)"), tr("电机2动力(-100~100)"),
         tr("运动秒数")},
        {"set_dual_motor_time(A,40,B,40,1)"});
    add(c, "set_motor_time", tr("控制电机转动n秒。"),
        {tr("电机端口号(A/B/C/D)"), tr("电机动力(-100~100)"), tr("运动秒数")}, {"set_motor_time(A,40,1)"});
    // Port and power come in pairs, one per motor, and a single angle closes the call for both: A
    // at 40, B at 40, 360 degrees.
    add(c, "set_dual_motor_angle", tr("同时控制两个电机转动n度。"),
        {tr("电机1端口号(A/B/C/D)"), tr("电机1动力(-100~100)"), tr("电机2端口号(A/B/C/D)"), tr("电机2动力(-100~100)"),
         tr("运动角度")},
        {"set_dual_motor_angle(A,40,B,40,360)"});
    add(c, "set_motor_angle", tr("控制电机转动n度。"),
        {tr("电机端口号(A/B/C/D)"), tr("电机动力(-100~100)"), tr("运动角度")}, {"set_motor_angle(A,40,360)"});
    add(c, "reverse_motor", tr("让电机反向转动。"), {tr("电机端口号(A/B/C/D)")}, {"reverse_motor(A)"});
    add(c, "off_motor", tr("关闭电机。"), {tr("电机端口号(MotorAll/A/B/C/D)")}, {"off_motor(MotorAll)"});

    // Read on each call, so a category filled after a change of controller gets the new set, while
    // rows already appended stay as they were.
    const int type = CommonHelper::instance()->controllerType();
    if (type == 2) {
        add(c, "omni_wheel_ctrl", tr("全向轮移动。"), {tr("动力(0~100)"), tr("角度") + "(0~360)"},
            {"omni_wheel_ctrl(40,0)"});
        add(c, "omni_wheel_turn", tr("全向轮转弯。"),
            {tr("方向") + "(omni_turnleft/omni_turnright)", tr("动力(0~100)")}, {"omni_wheel_turn(omni_turnleft,40)"});
        add(c, "omni_wheel_stop", tr("停止全向轮移动。"), {}, {"omni_wheel_stop()"});
        // Same help texts as addServoAngle, but the calls carry the suffix _r7 on type 2, so the
        // shared helper cannot serve here.
        add(c, "set_servo_angle_r7", tr("转动舵机到某角度。"),
            {tr("舵机ID号(1~18)"), tr("转动动力(0~100)"), tr("目标角度(-150~150)")}, {"set_servo_angle_r7(S1,40,0)"});
        add(c, "set_servo_rotation_r7", tr("以动力n持续转动舵机。"), {tr("舵机ID号(1~18)"), tr("转动动力(0~100)")},
            {"set_servo_rotation_r7(S1,40)"});
    } else if (type == 4 || type == 14) {
        addServoAngle(c);
        add(c, "Servo_IDscan", tr("读取舵机ID。"), {}, {"Servo_IDscan()"});
        add(c, "servo_id_change", tr("修改舵机ID。"), {tr("原舵机ID号(1~18)"), tr("新舵机ID号(1~18)")},
            {"servo_id_change(1,2)"});
        addPages(c);
    }
}

void FunctionTree::addMotionFunctionsType7(Category_t &c)
{
    const QString mode = tr("运动模式(前进/后退/左转/右转)");
    add(c, "move_d4", tr("小车移动模块。"), {mode, tr("动力(0~100)")}, {"move_d4(move_forward,40)"});
    add(c, "move_time_d4", tr("移动小车n秒。"), {mode, tr("动力(0~100)"), tr("运动秒数")},
        {"move_time_d4(move_forward,40,1)"});
    // The distance is given as the angle the wheels turn, not as a length: 360 in the example is
    // one full wheel turn.
    add(c, "move_angle_d4", tr("移动小车距离。"), {mode, tr("动力(0~100)"), tr("轮子转动角度")},
        {"move_angle_d4(move_forward,30,360)"});
    add(c, "move_stop_d4", tr("停止移动小车"), {}, {"move_stop_d4()"});
    add(c, "set_motor_d4", tr("控制电机转动。"), {tr("端口号(A/B)"), tr("动力(-100~100)")}, {"set_motor_d4(A,40)"});
    // No port argument: position decides, the first power being for motor A and the second for
    // motor B.
    add(c, "set_dual_motor_d4", tr("同时控制两个电机转动。"), {tr("电机A动力(-100~100)"), tr("电机B动力(-100~100)")},
        {"set_dual_motor_d4(40,40)"});
    add(c, "off_motor_d4", tr("关闭电机。"), {tr("电机端口号(A/B)")}, {"off_motor_d4(A)"});
    add(c, "set_external_motor_d4", tr("控制外接电机转动。"), {tr("动力(-100~100)")}, {"set_external_motor_d4(40)"});
    add(c, "off_external_motor_d4", tr("关闭外接电机。"), {}, {"off_external_motor_d4()"});
}

void FunctionTree::addMotionFunctionsType16(Category_t &c)
{
    // The ID label is a plain literal outside tr(), so it is shown untranslated. In the example 1
    // is the ID, M1 the port and 30 the power.
    add(c, "set_encoder_motor", tr("设置编码电机动力。"),
        {"ID(1/2)", tr("端口") + "(M1/M2/M3/M4)", tr("动力") + "(-100~100)"}, {"set_encoder_motor(1,M1,30)"});
    add(c, "set_dc_motor", tr("设置直流电机动力。"),
        {"ID(1/2)", tr("端口") + "(M1/M2/M3/M4)", tr("动力") + "(-100~100)"}, {"set_dc_motor(1,M1,30)"});
    add(c, "set_smart_servo_angle", tr("设置智能舵机角度"),
        {"ID(1~30)", tr("速度") + "(-100~100)", tr("角度") + "(-150~150)"}, {"set_smart_servo_angle(1,40,0)"});
    add(c, "set_smart_servo", tr("设置智能舵机速度"), {"ID(1~30)", tr("速度") + "(-100~100)"},
        {"set_smart_servo(1,40)"});
    add(c, "set_smart_servo_id", tr("设置智能舵机ID"), {"ID(1~30)", tr("新ID") + "(1~30)"},
        {"set_smart_servo_id(1,1)"});
    add(c, "set_servo", tr("设置舵机"), {tr("端口") + "(D1~D6)", tr("速度") + "(-100~100)", tr("角度") + "(0~180)"},
        {"set_servo(D1,40,90)"});
    // Drops the speed argument of set_servo, so the angle moves up to second place:
    // set_servo(D1,40,90) becomes set_servo_fast(D1,90).
    add(c, "set_servo_fast", tr("快速设置舵机"), {tr("端口") + "(D1~D6)", tr("角度") + "(0~180)"},
        {"set_servo_fast(D1,90)"});
    add(c, "set_electromagnet", tr("设置电磁铁"), {tr("端口") + "(1/2/3/4/5/6)", tr("状态(吸附/断开)")},
        {"set_electromagnet(1,1)"});
    add(c, "set_digital_output", tr("设置数字输出"), {tr("端口") + "(D5~D12)", tr("状态(开/关)")},
        {"set_digital_output(D5,1)"});
}

// Several rows repeat names from addMotionFunctions, such as move and set_motor, but the tables
// are independent: a correction to a common row has to be made in both.
void FunctionTree::addMotionFunctionsType19(Category_t &c)
{
    const QString mode = tr("运动模式(前进/后退/左转/右转)");
    add(c, "move", tr("小车移动模块。"), {mode, tr("动力(0~100)")}, {"move(move_forward,40)"});
    add(c, "move_time", tr("移动小车n秒。"), {mode, tr("动力(0~100)"), tr("运动秒数")},
        {"move_time(move_forward,40,1)"});
    add(c, "move_cycles", tr("移动小车n圈。"), {mode, tr("动力(0~100)"), tr("转动圈数(0~30)")},
        {"move_cycles(move_forward,40,1)"});
    add(c, "move_double_cycles", tr("移动小车1电机n圈,2电机m圈。"),
        {tr("电机1转动圈数(0~30)"), tr("电机2转动圈数(0~30)"), tr("动力(-100~100)")}, {"move_double_cycles(A,B,40)"});
    add(c, "stop_move", tr("停止移动小车"), {}, {"stop_move()"});
    add(c, "set_motor", tr("控制电机转动。"), {tr("端口号(A/B/C/D)"), tr("动力(-100~100)")}, {"set_motor(A,40)"});
    // Direction is an argument of its own here, so power is 0 to 100, whereas set_motor and
    // set_motor_cycles take a signed power.
    add(c, "set_motor_direction", tr("设置电机转动方向。"),
        {tr("端口号(A/B/C/D)"), tr("动力(0~100)"), tr("方向(顺序时针/逆序时针)")},
        {"set_motor_direction(A,40,Motor_CW)"});
    add(c, "set_motor_cycles", tr("设置电机圈数。"),
        {tr("端口号(A/B/C/D)"), tr("动力(-100~100)"), tr("转动圈数(0~30)")}, {"set_motor_cycles(A,40,1)"});
    add(c, "set_double_motor", tr("同时控制两个电机转动。"),
        {tr("电机1端口号(A/B/C/D)"), tr("电机1动力(-100~100)"), tr("电机2端口号(A/B/C/D)"), tr("电机2动力(-100~100)")},
        {"set_double_motor(A,40,B,40)"});
    add(c, "set_double_motor_time", tr("同时控制两个电机转动n秒。"),
        {tr("电机1端口号(A/B/C/D)"), tr("电机1动力(-100~100)"), tr("电机2端口号(A/B/C/D)"), tr("电机2动力(-100~100)"),
         tr("运动秒数(0~60s)")},
        {"set_double_motor_time(A,40,B,40,1)"});
    add(c, "off_motor", tr("关闭电机。"), {tr("电机端口号(MotorAll/A/B/C/D)")}, {"off_motor(MotorAll)"});
    // Written out instead of calling addServoAngle because the servo IDs are labelled S1 to S8
    // here, not 1 to 18.
    add(c, "set_servo_angle", tr("转动舵机到某角度。"),
        {tr("舵机ID号") + "(S1~S8)", tr("转动动力(0~100)"), tr("目标角度(-150~150)")}, {"set_servo_angle(S1,40,0)"});
    add(c, "set_servo_rotation", tr("以动力n持续转动舵机。"), {tr("舵机ID号") + "(S1~S8)", tr("转动动力(0~100)")},
        {"set_servo_rotation(S1,40)"});
    add(c, "restore_torque", tr("恢复舵机力矩。"), {}, {"restore_torque()"});
}

void FunctionTree::addMotionFunctionsType20(Category_t &c)
{
    addServoAngle(c);
    addPages(c);
}

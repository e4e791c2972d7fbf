#include "commonhelper.h"
#include "functiontreerows.h"

using namespace helprows;

namespace {

const char *kLineDescription = "以一定动力巡线通过某一类型的路口,通过路口后继续前进一段时间后停止。";
const char *kTurnDescription = "小车以一定的动力向某一方向旋转，直到灰度传感器检测到黑线时，小车停止。";

void addRoadTimeTurn(FunctionTree::Category_t &c)
{
    add(c, "patrol_road", kLineDescription, {T("路口类型ID"), T("巡线动力(0~100)"), T("冲出路口后运行时间(0~60s)")},
        {"patrol_road(intersection_T,30,0)"});
    add(c, "patrol_time", "以一定动力巡线一定时间后停止。", {T("巡线动力(0~100)"), T("时间(0~60s)")},
        {"patrol_time(30,0.5)"});
    add(c, "patrol_turn", kTurnDescription, {T("转弯类型"), T("左电机动力(-100~100)"), T("右电机动力(-100~100)")},
        {"patrol_turn(turn_center,0,0)"});
    add(c, "start_motor_time", "以时间来控制电机运转使小车产生位移。",
        {T("左电机动力(-100~100)"), T("右电机动力(-100~100)"), T("运行时间(0~60s)")}, {"start_motor_time(20,20,0.5)"});
}

QStringList motorSensorParameters(const QString &p_portRange)
{
    return {T("左电机动力(-100~100)"), T("右电机动力(-100~100)"), T("比较传感器端口") + p_portRange, T("比较方式"),
            T("比较数值")};
}

} // namespace

void FunctionTree::addLineEntries(Category_t &c)
{
    const bool omni = CommonHelper::instance()->controllerType() == 2;
    const QString range = sensorPortRange();
    const QStringList motors = {T("左电机端口(A/B/C/D)"), T("左电机动力(-100~100)"), T("右电机端口(A/B/C/D)"),
                                T("右电机动力(-100~100)")};
    const QStringList omniMotors = {T("电机A动力(-100~100)"), T("电机B动力(-100~100)"), T("电机C动力(-100~100)"),
                                    T("电机D动力(-100~100)")};
    const QString single = T("单灰度传感器端口") + range;
    add(c, "patrol_integrated_initialization", "巡线初始化 集成灰度。", motors,
        {"patrol_integrated_initialization(A,100,B,-100)"});
    addWithHelp(c, "patrol_single_initialization",
                rangeHelp("巡线初始化 单灰度。", motors + QStringList{single}, QStringLiteral("5~9")),
                {"patrol_single_initialization(A,100,B,-100,P1,P2,P3,P4,P5)"});
    if (omni) {
        add(c, "patrol_omni_wheel_integrated_init", "巡线初始化 全向轮 集成灰度。", omniMotors,
            {"patrol_omni_wheel_integrated_init(100,100,100,100)"});
        addWithHelp(c, "patrol_omni_wheel_single_init",
                    rangeHelp("巡线初始化 全向轮 单灰度。", omniMotors + QStringList{single}, QStringLiteral("5~9")),
                    {"patrol_omni_wheel_single_init(100,100,100,100,P1,P2,P3,P4,P5)"});
    }
    add(c, "patrol_ambient_detection", "标定场地上的黑线和白底", {}, {"patrol_ambient_detection()"});
    add(c, "patrol_speed", "以一定动力一直巡线。", {T("巡线动力(0~100)")}, {"patrol_speed(30)"});
    addRoadTimeTurn(c);
    add(c, "start_motor_angle", "以角度来控制电机运转使小车产生位移。",
        {T("左电机动力(-100~100)"), T("右电机动力(-100~100)"), T("运行角度")}, {"start_motor_angle(20,20,360)"});
    add(c, "start_motor_sensor", "以传感器来控制电机运转使小车产生位移。", motorSensorParameters(range),
        {"start_motor_sensor(20,20,1,compare_less_than,1000)"});
    add(c, "patrol_button", "程序执行到此模块时进入循环，直到按下控制器“ENTER”键，程序跳出循环，继续向后执行。", {},
        {"patrol_button()"});
}

void FunctionTree::addLineEntries7(Category_t &c)
{
    add(c, "patrol_road_d4", "以一定动力巡线通过路口,通过路口后继续前进一段时间后停止。",
        {T("巡线动力(0~100)"), T("冲出路口后运行时间(0~60s)")}, {"patrol_road_d4(30,0)"});
    add(c, "patrol_time_d4", "以一定动力巡线一定时间后停止。", {T("巡线动力(0~100)"), T("时间(0~60s)")},
        {"patrol_time_d4(30,0.5)"});
    add(c, "patrol_turn_d4", kTurnDescription, {T("左电机动力(-100~100)"), T("右电机动力(-100~100)")},
        {"patrol_turn_d4(0,0)"});
    add(c, "patrol_turnleft_d4", "小车左转弯，直到灰度传感器检测到黑线时，小车停止。", {T("动力(0~100)")},
        {"patrol_turnleft_d4(0)"});
    add(c, "patrol_turnright_d4", "小车右转弯，直到灰度传感器检测到黑线时，小车停止。", {T("动力(0~100)")},
        {"patrol_turnright_d4(0)"});
    add(c, "patrol_move_time_d4", "小车两轮子分别以一定的动力,运行指定时间。",
        {T("左电机动力(-100~100)"), T("右电机动力(-100~100)"), T("时间(0~60s)")}, {"patrol_move_time_d4(20,20,0.5)"});
    add(c, "patrol_move_angle_d4", "小车两轮子分别以一定的动力,运行指定角度。",
        {T("左电机动力(-100~100)"), T("右电机动力(-100~100)"), T("角度")}, {"patrol_move_angle_d4(20,20,360)"});
}

void FunctionTree::addLineEntries16(Category_t &c)
{
    add(c, "patrol_integrated_init_r3", "巡线初始化 集成灰度。",
        {T("左电机动力(-100~100)"), T("右电机动力(-100~100)"), T("线路灰度值(0~100)"), T("背景灰度值(0~100)")},
        {"patrol_integrated_init_r3(100,-100,100,30)"});
    add(c, "patrol_speed", "以一定动力一直巡线。", {T("巡线动力(0~100)")}, {"patrol_speed(30)"});
    addRoadTimeTurn(c);
    add(c, "start_motor_sensor", "以传感器来控制电机运转使小车产生位移。", motorSensorParameters("(1~5)"),
        {"start_motor_sensor(20,20,P1,compare_less_than,1000)"});
}

void FunctionTree::addLineEntries19(Category_t &c)
{
    add(c, "patrol_integrated_initialization", "巡线初始化",
        {T("左电机动力(-100~100)"), T("右电机动力(-100~100)"), T("线路灰度") + "(0~100)", T("背景灰度") + "(0~100)"},
        {"patrol_integrated_initialization(100,-100,100,5)"});
    add(c, "patrol_speed", "巡线前进", {T("巡线动力(0~100)"), QStringLiteral("1")}, {"patrol_speed(30)"});
    addRoadTimeTurn(c);
    add(c, "start_motor_sensor", "以传感器来控制电机运转使小车产生位移。", motorSensorParameters("(1~5)"),
        {"start_motor_sensor(20,20,1,compare_less_than,1000)"});
}

/*
 * Supplies the line-following rows of the API tree, with separate builders for controller types 7,
 * 16 and 19 and a default one for the others that have this category. Each builder hands add the
 * function name, a description, the parameter texts and an example call, in the order of the
 * call's arguments. Rows that several types have in common come from the two helpers at the top,
 * so an edit there reaches more than one controller.
 */
#include "commonhelper.h"
#include "functiontreerows.h"

using namespace helprows;

namespace {

// Used by the default, type 16 and type 19 builders, while type 7 has its own rows. As a free
// function it has to name FunctionTree::tr, which keeps these texts in the same translation
// context as those of the members.
void addRoadTimeTurn(FunctionTree::Category_t &c)
{
    add(c, "patrol_road", FunctionTree::tr("以一定动力巡线通过某一类型的路口,通过路口后继续前进一段时间后停止。"),
        {FunctionTree::tr("路口类型ID"), FunctionTree::tr("巡线动力(0~100)"),
         FunctionTree::tr("冲出路口后运行时间(0~60s)")},
        {"patrol_road(intersection_T,30,0)"});
    add(c, "patrol_time", FunctionTree::tr("以一定动力巡线一定时间后停止。"),
        {FunctionTree::tr("巡线动力(0~100)"), FunctionTree::tr("时间(0~60s)")}, {"patrol_time(30,0.5)"});
    add(c, "patrol_turn", FunctionTree::tr("小车以一定的动力向某一方向旋转，直到灰度传感器检测到黑线时，小车停止。"),
        {FunctionTree::tr("转弯类型"), FunctionTree::tr("左电机动力(-100~100)"),
         FunctionTree::tr("右电机动力(-100~100)")},
        {"patrol_turn(turn_center,0,0)"});
    add(c, "start_motor_time", FunctionTree::tr("以时间来控制电机运转使小车产生位移。"),
        {FunctionTree::tr("左电机动力(-100~100)"), FunctionTree::tr("右电机动力(-100~100)"),
         FunctionTree::tr("运行时间(0~60s)")},
        {"start_motor_time(20,20,0.5)"});
}

// The caller supplies the port range, which is joined to the third text: "(P1~P12)" on types 4 and
// 14, but a fixed "(1~5)" from the type 16 and 19 builders.
QStringList motorSensorParameters(const QString &p_portRange)
{
    return {FunctionTree::tr("左电机动力(-100~100)"), FunctionTree::tr("右电机动力(-100~100)"),
            FunctionTree::tr("比较传感器端口") + p_portRange, FunctionTree::tr("比较方式"),
            FunctionTree::tr("比较数值")};
}

} // namespace

void FunctionTree::addLineEntries(Category_t &c)
{
    // Several controller types share this builder, but only type 2 gets the omni-wheel rows.
    const bool omni = CommonHelper::instance()->controllerType() == 2;
    const QString range = sensorPortRange();
    const QStringList motors = {tr("左电机端口(A/B/C/D)"), tr("左电机动力(-100~100)"), tr("右电机端口(A/B/C/D)"),
                                tr("右电机动力(-100~100)")};
    const QStringList omniMotors = {tr("电机A动力(-100~100)"), tr("电机B动力(-100~100)"), tr("电机C动力(-100~100)"),
                                    tr("电机D动力(-100~100)")};
    const QString single = tr("单灰度传感器端口") + range;
    add(c, "patrol_integrated_initialization", tr("巡线初始化 集成灰度。"), motors,
        {"patrol_integrated_initialization(A,100,B,-100)"});
    // The four motor arguments come first, so the five sensor ports in the example, P1 to P5, are
    // arguments 5 to 9. The "5~9" depends on that count and has to change if a motor parameter is
    // added or removed.
    addWithHelp(c, "patrol_single_initialization",
                rangeHelp(tr("巡线初始化 单灰度。"), motors + QStringList{single}, QStringLiteral("5~9")),
                {"patrol_single_initialization(A,100,B,-100,P1,P2,P3,P4,P5)"});
    if (omni) {
        add(c, "patrol_omni_wheel_integrated_init", tr("巡线初始化 全向轮 集成灰度。"), omniMotors,
            {"patrol_omni_wheel_integrated_init(100,100,100,100)"});
        // Four motor powers replace the port and power pairs here, which again puts the sensor
        // ports at arguments 5 to 9.
        addWithHelp(
            c, "patrol_omni_wheel_single_init",
            rangeHelp(tr("巡线初始化 全向轮 单灰度。"), omniMotors + QStringList{single}, QStringLiteral("5~9")),
            {"patrol_omni_wheel_single_init(100,100,100,100,P1,P2,P3,P4,P5)"});
    }
    add(c, "patrol_ambient_detection", tr("标定场地上的黑线和白底"), {}, {"patrol_ambient_detection()"});
    add(c, "patrol_speed", tr("以一定动力一直巡线。"), {tr("巡线动力(0~100)")}, {"patrol_speed(30)"});
    addRoadTimeTurn(c);
    add(c, "start_motor_angle", tr("以角度来控制电机运转使小车产生位移。"),
        {tr("左电机动力(-100~100)"), tr("右电机动力(-100~100)"), tr("运行角度")}, {"start_motor_angle(20,20,360)"});
    add(c, "start_motor_sensor", tr("以传感器来控制电机运转使小车产生位移。"), motorSensorParameters(range),
        {"start_motor_sensor(20,20,1,compare_less_than,1000)"});
    add(c, "patrol_button", tr("程序执行到此模块时进入循环，直到按下控制器“ENTER”键，程序跳出循环，继续向后执行。"), {},
        {"patrol_button()"});
}

// These functions have their own _d4 names, and none of them takes a port, so neither the port
// range nor the shared helpers are needed.
void FunctionTree::addLineEntries7(Category_t &c)
{
    add(c, "patrol_road_d4", tr("以一定动力巡线通过路口,通过路口后继续前进一段时间后停止。"),
        {tr("巡线动力(0~100)"), tr("冲出路口后运行时间(0~60s)")}, {"patrol_road_d4(30,0)"});
    add(c, "patrol_time_d4", tr("以一定动力巡线一定时间后停止。"), {tr("巡线动力(0~100)"), tr("时间(0~60s)")},
        {"patrol_time_d4(30,0.5)"});
    add(c, "patrol_turn_d4", tr("小车以一定的动力向某一方向旋转，直到灰度传感器检测到黑线时，小车停止。"),
        {tr("左电机动力(-100~100)"), tr("右电机动力(-100~100)")}, {"patrol_turn_d4(0,0)"});
    add(c, "patrol_turnleft_d4", tr("小车左转弯，直到灰度传感器检测到黑线时，小车停止。"), {tr("动力(0~100)")},
        {"patrol_turnleft_d4(0)"});
    add(c, "patrol_turnright_d4", tr("小车右转弯，直到灰度传感器检测到黑线时，小车停止。"), {tr("动力(0~100)")},
        {"patrol_turnright_d4(0)"});
    add(c, "patrol_move_time_d4", tr("小车两轮子分别以一定的动力,运行指定时间。"),
        {tr("左电机动力(-100~100)"), tr("右电机动力(-100~100)"), tr("时间(0~60s)")},
        {"patrol_move_time_d4(20,20,0.5)"});
    add(c, "patrol_move_angle_d4", tr("小车两轮子分别以一定的动力,运行指定角度。"),
        {tr("左电机动力(-100~100)"), tr("右电机动力(-100~100)"), tr("角度")}, {"patrol_move_angle_d4(20,20,360)"});
}

// The initialization here takes no motor ports: two powers are followed by the line and background
// grey values, so the example sets the line to 100 and the background to 30.
void FunctionTree::addLineEntries16(Category_t &c)
{
    add(c, "patrol_integrated_init_r3", tr("巡线初始化 集成灰度。"),
        {tr("左电机动力(-100~100)"), tr("右电机动力(-100~100)"), tr("线路灰度值(0~100)"), tr("背景灰度值(0~100)")},
        {"patrol_integrated_init_r3(100,-100,100,30)"});
    add(c, "patrol_speed", tr("以一定动力一直巡线。"), {tr("巡线动力(0~100)")}, {"patrol_speed(30)"});
    addRoadTimeTurn(c);
    add(c, "start_motor_sensor", tr("以传感器来控制电机运转使小车产生位移。"), motorSensorParameters("(1~5)"),
        {"start_motor_sensor(20,20,P1,compare_less_than,1000)"});
}

// The initialization has the same name as in the default set but different arguments, powers and
// grey values instead of motor ports, so the two rows are not interchangeable.
void FunctionTree::addLineEntries19(Category_t &c)
{
    // The range is joined on outside tr(), so the translation keys hold only the label.
    add(c, "patrol_integrated_initialization", tr("巡线初始化"),
        {tr("左电机动力(-100~100)"), tr("右电机动力(-100~100)"), tr("线路灰度") + "(0~100)",
         tr("背景灰度") + "(0~100)"},
        {"patrol_integrated_initialization(100,-100,100,5)"});
    add(c, "patrol_speed", tr("巡线前进"), {tr("巡线动力(0~100)"), QStringLiteral("1")}, {"patrol_speed(30)"});
    addRoadTimeTurn(c);
    // sensorPortRange() would give "(P1~P5)" for this type; the fixed range without the P matches
    // the bare 1 in the example.
    add(c, "start_motor_sensor", tr("以传感器来控制电机运转使小车产生位移。"), motorSensorParameters("(1~5)"),
        {"start_motor_sensor(20,20,1,compare_less_than,1000)"});
}

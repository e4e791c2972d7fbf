/*
 * Fills the sensor category of the function tree with help rows: call name, translated help and
 * example call, in the order in which they are appended. addSensorEntries adapts port ranges,
 * example ports and some rows to the connected controller. The variants ending in 7, 16, 19 and 20
 * are fixed tables that do not look at the type, so the caller has to choose the matching one.
 * Port labels used by several rows are built once at the top of a method and shared, which keeps
 * the range consistent within that table.
 */
#include "commonhelper.h"
#include "functiontreerows.h"

using namespace helprows;

// Builds the set whose port ranges depend on the controller. The type is read once at the start,
// and the flags and labels derived from it hold for the whole table.
void FunctionTree::addSensorEntries(Category_t &c)
{
    const int type = CommonHelper::instance()->controllerType();
    // Types 4 and 14 are treated alike throughout this method.
    const bool large = type == 4 || type == 14;
    // Two labels with the same translated wording but separate ranges: rows using sensor show
    // sensorPortRange(), rows using module show modulePortRange(). A new row has to take the label
    // that fits its device, or the help names the wrong ports.
    const QString sensor = tr("传感器端口") + sensorPortRange();
    const QString module = tr("传感器端口") + modulePortRange();
    // Example port for the rows labelled with module. It has to lie inside modulePortRange(),
    // otherwise the example contradicts the help text beside it.
    const QString modulePort = large ? QStringLiteral("P2") : QStringLiteral("P1");
    // Puts the example port in place of %1: "get_humidity(%1)" becomes get_humidity(P2) on types 4
    // and 14 and get_humidity(P1) elsewhere. The lambda holds modulePort by reference, so it must
    // not outlive this method.
    const auto onModule = [&modulePort](const char *p_call) { return QString::fromLatin1(p_call).arg(modulePort); };

    add(c, "touch_switch_pressed", tr("获取触碰开关是否按下。"), {sensor}, {"touch_switch_pressed(P1)"});
    add(c, "obstacle_infrared_detected", tr("判断红外是否检测到障碍物。"), {sensor},
        {"obstacle_infrared_detected(P1)"});
    add(c, "get_infrared_distance", tr("获取红外探测到的距离。"), {sensor}, {"get_infrared_distance(P1)"});
    // The example passes the line colour as the identifier black_line, while the help describes
    // the choice in translated words.
    add(c, "single_grayscale_detected", tr("判断单灰度传感器是否检测到线段(黑线/白线)。"), {sensor, tr("(黑线/白线)")},
        {"single_grayscale_detected(P1,black_line)"});
    add(c, "get_single_grayscale", tr("获取单灰度数值。"), {sensor}, {"get_single_grayscale(P1)"});
    // The integrated sensor is addressed by channel 1 to 5 instead of a port, so neither port
    // label applies and the example starts with a bare number.
    add(c, "integrated_grayscale_detected", tr("判断集成灰度是否检测到线段(黑线/白线)。"),
        {tr("通道(1~5)"), tr("(黑线/白线)")}, {"integrated_grayscale_detected(1,black_line)"});
    add(c, "get_integrated_grayscale", tr("获取集成灰度数值。"), {tr("通道(1~5)")}, {"get_integrated_grayscale(1)"});
    add(c, "get_ultrasonic_distance", tr("获取超声探测到的距离(单位cm)。"), {module},
        {onModule("get_ultrasonic_distance(%1)")});
    add(c, "get_ambient_light", tr("获取环境光数值。"), {sensor}, {"get_ambient_light(P1)"});
    add(c, "get_temperature", tr("获取温度值。"), {module}, {onModule("get_temperature(%1)")});
    add(c, "get_humidity", tr("获取湿度值。"), {module}, {onModule("get_humidity(%1)")});
    add(c, "get_flame", tr("获取火焰传感器值。"), {sensor}, {"get_flame(P1)"});
    add(c, "get_sound_volume", tr("获取音量。"), {sensor}, {"get_sound_volume(P1)"});
    add(c, "magnetic_detected", tr("检测是否有磁场。"), {sensor}, {"magnetic_detected(P1)"});
    // This row sits in the middle of the table, so on types 4 and 14 it appears between the
    // magnetic and the motor encoder rows rather than at the end.
    if (large)
        add(c, "button_pressed", tr("检测是否按下按键。"), {tr("按键ID")}, {"button_state(key_enter)"});
    add(c, "motor_encoder", tr("获取电机编码器值"), {tr("电机端口号(A/B/C/D)")}, {"motor_encoder(A)"});
    add(c, "reset_motor_encoder", tr("重置电机编码器"), {tr("电机端口号(A/B/C/D)")}, {"reset_motor_encoder(A)"});
    add(c, "timer", tr("获取定时器值"), {}, {"timer()"});
    add(c, "reset_timer", tr("重置定时器"), {}, {"reset_timer()"});
    // Type 2 shares these rows with types 4 and 14 but not their example port: color_value(P1) on
    // type 2, color_value(P2) on the other two.
    if (type == 2 || large) {
        add(c, "get_bt_remote_control", tr("获取遥控器按键。"), {}, {"get_bt_remote_control()"});
        add(c, "color_value", tr("获取颜色传感器值。"), {module}, {onModule("color_value(%1)")});
        // Only the port is filled in; the 0 is the literal colour value, giving
        // color_detected(P1,0) on type 2.
        add(c, "color_detected", tr("检测是否识别到指定颜色。"), {module, tr("颜色值")},
            {onModule("color_detected(%1,0)")});
    }
}

// Neither call takes a port, so the parameter lists are empty and the examples have empty
// brackets.
void FunctionTree::addSensorEntries7(Category_t &c)
{
    add(c, "get_ultrasonic_distance_d4", tr("获取超声探测到的距离(单位cm)。"), {}, {"get_ultrasonic_distance_d4()"});
    add(c, "obstacle_ultrasonic_detected_d4", tr("超声是否探测到障碍物。"), {}, {"obstacle_ultrasonic_detected_d4()"});
}

void FunctionTree::addSensorEntries20(Category_t &c)
{
    // Fixed ranges instead of sensorPortRange() and modulePortRange(), so this table does not
    // depend on the connected controller. P1 lies in both ranges and serves all the port examples.
    const QString sensor = tr("传感器端口") + "(P1~P5)";
    const QString module = tr("传感器端口") + "(P1~P4)";
    add(c, "touch_switch_pressed", tr("获取触碰开关是否按下。"), {sensor}, {"touch_switch_pressed(P1)"});
    add(c, "get_single_grayscale", tr("获取单灰度数值。"), {sensor}, {"get_single_grayscale(P1)"});
    add(c, "get_ultrasonic_distance", tr("获取超声探测到的距离(单位cm)。"), {module}, {"get_ultrasonic_distance(P1)"});
    add(c, "get_ambient_light", tr("获取环境光数值。"), {sensor}, {"get_ambient_light(P1)"});
    add(c, "get_temperature", tr("获取温度值。"), {module}, {"get_temperature(P1)"});
    add(c, "get_humidity", tr("获取湿度值。"), {module}, {"get_humidity(P1)"});
    add(c, "get_flame", tr("获取火焰传感器值。"), {sensor}, {"get_flame(P1)"});
    add(c, "get_sound_volume", tr("获取音量。"), {sensor}, {"get_sound_volume(P1)"});
    add(c, "get_laser_value", tr("激光检测距离"), {}, {"get_laser_value()"});
    add(c, "get_gyroscope_value", tr("陀螺仪获取姿态角度"), {tr("轴向") + "(P1~P5)"}, {"get_gyroscope_value(1)"});
    add(c, "timer", tr("获取定时器值"), {}, {"timer()"});
    add(c, "reset_timer", tr("重置定时器"), {}, {"reset_timer()"});
}

// Ports are plain numbers on this type, so the examples pass 1 where other tables pass P1 or A.
// Most names differ from the default set as well, for instance time_value instead of timer;
// color_value and color_detected are the same.
void FunctionTree::addSensorEntries16(Category_t &c)
{
    // Rows choose between six and four ports. The label is the only place where the help states
    // this limit, so a row with the wrong one would advertise ports 5 and 6.
    const QString six = tr("端口") + "(1/2/3/4/5/6)";
    const QString four = tr("端口") + "(1/2/3/4)";
    // Both arguments are numbers here: port 1, then 1 for the line colour, where the default set
    // has the name black_line.
    add(c, "gray_detected_line", tr("单灰度传感器是否检测到线段"), {six, tr("(黑线/白线)")},
        {"gray_detected_line(1,1)"});
    add(c, "gray_value", tr("获取单灰度数值"), {six}, {"gray_value(1)"});
    add(c, "integrated_gray_value", tr("获取集成灰度数值"), {tr("通道") + "(1/2/3/4/5)"}, {"integrated_gray_value(1)"});
    add(c, "flame_value", tr("获取火焰传感器值"), {six}, {"flame_value(1)"});
    add(c, "temperature_value", tr("获取温度传感器值"), {four}, {"temperature_value(1)"});
    add(c, "humidity_value", tr("获取湿度传感器值"), {four}, {"humidity_value(1)"});
    add(c, "volume_value", tr("获取音量检测值"), {six}, {"volume_value(1)"});
    add(c, "ambient_light_value", tr("获取环境光检测值"), {six}, {"ambient_light_value(1)"});
    add(c, "ultrasonic_detection_distance", tr("获取探测值"), {four}, {"ultrasonic_detection_distance(1)"});
    add(c, "gas_pressure", tr("获取气体传感器值"), {six}, {"gas_pressure(1)"});
    add(c, "infrared_value", tr("获取红外传感器值"), {six}, {"infrared_value(1)"});
    add(c, "infrared_receiver", tr("获取红外接收器值"), {four}, {"infrared_receiver(1)"});
    add(c, "human_infrared_value", tr("获取人体红外传感器值"), {six}, {"human_infrared_value(1)"});
    add(c, "potentiometer", tr("获取电位器值"), {six}, {"potentiometer(1)"});
    add(c, "bluetooth_receiver", tr("获取蓝牙接收器值"), {six}, {"bluetooth_receiver()"});
    add(c, "bluetooth_stick", tr("获取蓝牙手柄按键值"), {tr("按键") + "(LX,LY,RX,RY)"}, {"bluetooth_stick(LX)"});
    add(c, "jointed_arm", tr("获取遥杆传感器值"), {four, tr("轴(X轴/Y轴)")}, {"jointed_arm(1,1)"});
    add(c, "touch_button", tr("检测触碰开关是否按下"), {six}, {"touch_button(1)"});
    add(c, "key_button", tr("检测按键开关是否按下"), {six, tr("按键") + "(1/2/3/4)"}, {"key_button(1,1)"});
    add(c, "gyroscope", tr("获取陀螺仪传感器值"), {four, tr("轴") + "(X/Y/Z)"}, {"gyroscope(1,1)"});
    add(c, "limit_switch", tr("检测限位开关是否按下"), {six}, {"limit_switch(1)"});
    add(c, "water_temperature", tr("获取水温仪传感器值"), {four}, {"water_temperature(1)"});
    add(c, "analog_input", tr("获取模拟输入值"), {tr("端口") + "(A1/A2)"}, {"analog_input(A1)"});
    add(c, "time_value", tr("获取定时器值"), {}, {"time_value()"});
    add(c, "reset_time_value", tr("重置定时器"), {}, {"reset_time_value()"});
    add(c, "color_value", tr("获取颜色传感器值"), {four}, {"color_value(1)"});
    // Port first, then a colour value from 0 to 8: color_detected(1,0) asks port 1 about value 0.
    add(c, "color_detected", tr("颜色传感器检测是否识别到某颜色"), {four, tr("颜色值(0~8)")}, {"color_detected(1,0)"});
    add(c, "get_AI_image", tr("获取图像传感器值"), {four}, {"get_AI_image(1)"});
}

// Port names are letters on this type. Many call names match addSensorEntries, yet their examples
// differ, as in get_flame(A) against get_flame(P1), so rows cannot be copied between the tables
// unchanged.
void FunctionTree::addSensorEntries19(Category_t &c)
{
    // Port E is offered only in rows using five; those using four, such as the ultrasonic ones,
    // stop at D.
    const QString five = tr("端口") + "(A/B/C/D/E)";
    const QString four = tr("端口") + "(A/B/C/D)";
    const QString channel = tr("通道") + "(1/2/3/4/5)";
    add(c, "touch_switch_pressed", tr("获取触碰开关是否按下。"), {five}, {"touch_switch_pressed(A)"});
    add(c, "obstacle_infrared_detected", tr("判断红外是否检测到障碍物。"), {five}, {"obstacle_infrared_detected(A)"});
    add(c, "get_infrared_distance", tr("获取红外探测到的距离。"), {five}, {"get_infrared_distance(A)"});
    add(c, "integrated_grayscale_detected", tr("判断集成灰度传感器是否检测到线段(黑线/白线)。"),
        {channel, tr("(黑线/白线)")}, {"integrated_grayscale_detected(1,black_line)"});
    add(c, "get_integrated_grayscale", tr("获取集成灰度数值。"), {channel}, {"get_integrated_grayscale(1)"});
    add(c, "single_grayscale_detected", tr("判断单灰度传感器是否检测到线段(黑线/白线)。"), {five, tr("(黑线/白线)")},
        {"single_grayscale_detected(A,black_line)"});
    add(c, "get_single_grayscale", tr("获取单灰度数值。"), {five}, {"get_single_grayscale(A)"});
    add(c, "get_ultrasonic_distance", tr("获取超声探测到的距离(单位cm)。"), {four}, {"get_ultrasonic_distance(A)"});
    add(c, "obstacle_ultrasonic_detected", tr("超声探测到障碍物。"), {four}, {"obstacle_ultrasonic_detected(A)"});
    add(c, "get_ambient_light", tr("获取环境光数值。"), {five}, {"get_ambient_light(A)"});
    add(c, "get_flame", tr("获取火焰传感器值。"), {five}, {"get_flame(A)"});
    add(c, "magnetic_detected", tr("检测是否有磁场。"), {five}, {"magnetic_detected(A)"});
    add(c, "get_sound_volume", tr("获取音量。"), {five}, {"get_sound_volume(A)"});
    add(c, "get_analog_input", tr("获取模拟值输入"), {four}, {"get_analog_input(A)"});
    add(c, "timer", tr("获取定时器值"), {}, {"timer()"});
    add(c, "reset_timer", tr("重置定时器"), {}, {"reset_timer()"});
}

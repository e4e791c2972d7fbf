/*
 * Supplies the maths, AI and advanced rows of the API tree. The maths rows come from a table and
 * are the same for every controller type, while the AI rows are chosen by type. buildCategories
 * calls the AI builder only for types 2, 4 and 14 and the advanced one only for 4 and 14, and the
 * fixed port ranges here rely on that.
 */
#include "commonhelper.h"
#include "functiontreerows.h"

using namespace helprows;

void FunctionTree::addMathEntries(Category_t &c)
{
    // QT_TRANSLATE_NOOP only marks a text for extraction and leaves the literal as it is; tr() in
    // the loop looks it up at run time. The context must stay "FunctionTree", or that lookup would
    // miss the translation.
    static const struct {
        const char *name, *description, *example;
    } rows[] = {
        {"random_number", QT_TRANSLATE_NOOP("FunctionTree", "生成一个随机数"), "random_number(0,10)"},
        {"math_modulus", QT_TRANSLATE_NOOP("FunctionTree", "取余数"), "math_modulus(0,0)"},
        {"math_round", QT_TRANSLATE_NOOP("FunctionTree", "对一个数四舍五入"), "math_round(0)"},
        {"math_abs", QT_TRANSLATE_NOOP("FunctionTree", "绝对值"), "math_abs(0)"},
        {"math_floor", QT_TRANSLATE_NOOP("FunctionTree", "向下取整"), "math_floor(0)"},
        {"math_ceiling", QT_TRANSLATE_NOOP("FunctionTree", "向上取整"), "math_ceiling(0)"},
        {"math_sqrt", QT_TRANSLATE_NOOP("FunctionTree", "平方根"), "math_sqrt(0)"},
        {"math_sin", QT_TRANSLATE_NOOP("FunctionTree", "三角函数sin"), "math_sin(0)"},
        {"math_cos", QT_TRANSLATE_NOOP("FunctionTree", "三角函数cos"), "math_cos(0)"},
        {"math_tan", QT_TRANSLATE_NOOP("FunctionTree", "三角函数tan"), "math_tan(0)"},
        {"math_acos", QT_TRANSLATE_NOOP("FunctionTree", "三角函数acos"), "math_acos(0)"},
        {"math_atan", QT_TRANSLATE_NOOP("FunctionTree", "三角函数atan"), "math_atan(0)"},
        {"math_ln", QT_TRANSLATE_NOOP("FunctionTree", "对数函数ln"), "math_ln(0)"},
        {"math_log", QT_TRANSLATE_NOOP("FunctionTree", "对数函数log"), "math_log(0)"},
        {"math_exp", QT_TRANSLATE_NOOP("FunctionTree", "指数函数exp"), "math_exp(0)"},
        {"math_pow10", QT_TRANSLATE_NOOP("FunctionTree", "指数函数pow10"), "math_pow10(0)"},
    };
    // fromLatin1 is enough for the plain ASCII calls in the table; an example with Chinese text
    // would come out garbled.
    for (const auto &row : rows)
        add(c, row.name, tr(row.description), {}, {QString::fromLatin1(row.example)});
}

void FunctionTree::addAiEntries(Category_t &c)
{
    const int type = CommonHelper::instance()->controllerType();
    // Only types 4 and 14 come this way, with module ports P2 to P11, against P1 to P4 for type 2.
    // Both ranges repeat by hand what modulePortRange() returns, so they have to be changed
    // together.
    if (type != 2) {
        add(c, "get_AI_image", tr("获取AI识别到的图像。"), {tr("传感器端口(P2~P11)")}, {"get_AI_image(P2)"});
        add(c, "get_AI_voice", tr("获取AI识别到的语音"), {}, {"get_AI_voice()"});
        return;
    }
    add(c, "get_AI_image", tr("获取AI识别到的图像。"), {tr("传感器端口(P1~P4)")}, {"get_AI_image(P1)"});
    add(c, "get_AI_voice", tr("获取AI识别到的语音"), {}, {"get_AI_voice()"});
    add(c, "pi_face_reg_strat", tr("人脸注册开始"), {tr("人脸ID(1~255)"), tr("名称"), tr("延时时间(1~10)")},
        {"pi_face_reg_strat(1, \"\", 3)"});
    add(c, "pi_face_reco_strat", tr("人脸识别开始"), {tr("延时时间(1~10)")}, {"pi_face_reco_strat(3)"});
    add(c, "pi_face_reco_result", tr("获取人脸识别结果"), {}, {"pi_face_reco_result()"});
    add(c, "pi_gesture_reco_strat", tr("手势识别开始"), {tr("延时时间(1~10)")}, {"pi_gesture_reco_strat(3)"});
    add(c, "pi_gesture_reco_result", tr("获取手势识别结果"), {}, {"pi_gesture_reco_result()"});
    add(c, "pi_emotion_reco_strat", tr("表情识别开始"), {tr("延时时间(1~10)")}, {"pi_emotion_reco_strat(3)"});
    add(c, "pi_emotion_reco_result", tr("获取表情识别结果"), {}, {"pi_emotion_reco_result()"});
    add(c, "pi_close_window", tr("关闭窗口"), {}, {"pi_close_window()"});
}

void FunctionTree::addAdvancedEntries(Category_t &c)
{
    // The fixed P1~P12 equals what sensorPortRange() gives for types 4 and 14.
    add(c, "get_digital_input", tr("检测对应端口上传感器的值(0/1)。"), {tr("传感器端口(P1~P12)")},
        {"get_digital_input(P1)"});
    add(c, "set_digital_output", tr("控制对应（可多选）数字执行器的开与关。所有开关量执行器都可用此模块替代。"),
        {tr("传感器端口(P1~P12)"), tr("输出数据")}, {"set_digital_output(P1,switch_on)"});
    add(c, "get_analog_input", tr("以模拟值的形式获取传感器值。"), {tr("传感器端口(P1~P12)")},
        {"get_analog_input(P1)"});
    // The address range 0 to 99 stands in the description and in the parameter text, for reading
    // and for writing, so a change touches four strings.
    add(c, "read_EEPROM", tr("读取控制器中EEPROM的某一地址（0~99）的数值并赋值给EEPROM变量。"), {tr("地址(0~99)")},
        {"read_EEPROM(0)"});
    add(c, "write_EEPROM", tr("将需要的参数或者引用的变量写入控制器EEPROM里的某一个地址下（0~99）。"),
        {tr("地址(0~99)"), tr("数据")}, {"write_EEPROM(0,0)"});
}

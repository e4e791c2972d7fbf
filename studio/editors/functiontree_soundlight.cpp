#include "commonhelper.h"
#include "functiontreerows.h"

using namespace helprows;

namespace {

const char *kCustomC = "display_custom(%1,(LedMaritx){{0x0,0x0,0x0,0x0,0x0,0x0,0x0,0x0}})";
const char *kCustomPython = "display_custom(%1,(0x0,0x0,0x0,0x0,0x0,0x0,0x0,0x0))";

QStringList customExamples(const QString &p_port)
{
    return {QString::fromLatin1(kCustomC).arg(p_port), QString::fromLatin1(kCustomPython).arg(p_port)};
}

// Table rows from play_sound to off_RGB_color, shared by the default set and type 20.
void addDefaultRows(FunctionTree::Category_t &c, const QString &p_range)
{
    add(c, "play_sound", "播放声音。", {T("声音ID")}, {"play_sound(sound_hi)"});
    add(c, "display_emotion", "在情感屏上显示表情。", {T("左眼端口") + p_range, T("右眼端口") + p_range, T("表情ID")},
        {"display_emotion(P1,P2,LED_emoji_eye)"});
    add(c, "off_emotion", "关闭表情。", {T("左眼端口") + p_range, T("右眼端口") + p_range}, {"off_emotion(P1,P2)"});
    add(c, "display_symbol", "在情感屏上显示一个符号。", {T("传感器端口") + p_range, T("符号ID")},
        {"display_symbol(P1,LED_symbol_question_mark)"});
    add(c, "display_custom", "自定义情感屏显示。", {T("传感器端口") + p_range, T("情感屏显示信息")}, customExamples("P1"));
    add(c, "off_LED", "关闭情感屏显示。", {T("传感器端口") + p_range}, {"off_LED(P1)"});
    add(c, "read_number", "以语音形式读出数据。", {T("待读数据")}, {"read_number(1)"});
    add(c, "set_RGB", "设置LED灯RGB颜色。", {T("传感器端口") + p_range, "R", "G", "B"}, {"set_RGB(P1,255,255,255)"});
    add(c, "set_RGB_color", "设置LED灯颜色。", {T("传感器端口") + p_range, T("颜色ID")}, {"set_RGB_color(P1,color_white)"});
    add(c, "off_RGB_color", "关闭LED灯。", {T("传感器端口") + p_range}, {"off_RGB_color(P1)"});
}

void addLargeControllerRows(FunctionTree::Category_t &c)
{
    const QString wide = QStringLiteral("(P1~P12)");
    const QString module = FunctionTree::modulePortRange();
    addWithHelp(c, "show",
                rangeHelp("显示字符串到第n行。", {T("显示的目标行号(1~8)"), T("字符串显示格式字符"), T("显示的内容(可选参数)")},
                          QStringLiteral("3~n")),
                {"show(1,\"\")"});
    add(c, "set_light", "设置指示灯(开/关)。", {T("传感器端口") + wide, T("状态")}, {"set_light(P1,switch_on)"});
    add(c, "set_magnet", "设置电磁铁。", {T("传感器端口") + wide, T("状态")}, {"set_magnet(P1,switch_on)"});
    add(c, "play_sound", "播放声音。", {T("声音ID")}, {"play_sound(sound_hi)"});
    add(c, "display_emotion", "在情感屏上显示表情。", {T("左眼端口") + module, T("右眼端口") + module, T("表情ID")},
        {"display_emotion(P2,P3,LED_emoji_eye)"});
    add(c, "off_emotion", "关闭表情。", {T("左眼端口") + module, T("右眼端口") + module}, {"off_emotion(P2,P3)"});
    add(c, "display_symbol", "在情感屏上显示一个符号。", {T("传感器端口") + module, T("符号ID")},
        {"display_symbol(P2,LED_symbol_question_mark)"});
    add(c, "display_custom", "自定义情感屏显示。", {T("传感器端口") + module, T("情感屏显示信息")}, customExamples("P2"));
    add(c, "off_LED", "关闭情感屏显示。", {T("传感器端口") + module}, {"off_LED(P2)"});
    add(c, "display_digital_tube", "在数码管上显示数据。", {T("传感器端口(P2~P11)"), T("显示数据(0~9999)")},
        {"display_digital_tube(P2,0)"});
    add(c, "display_digital_tube_score", "以比分模式在数码管上显示数据。",
        {T("传感器端口(P2~P11)"), T("比分1(0~99)"), T("比分2(0~99)")}, {"display_digital_tube_score(P2,0,0)"});
    add(c, "off_digital_tube", "关闭数码管。", {T("传感器端口(P2~P11)")}, {"off_digital_tube(P2)"});
    add(c, "set_RGB", "设置LED灯RGB颜色。", {T("传感器端口") + module, "R", "G", "B"}, {"set_RGB(P2,255,255,255)"});
    add(c, "set_RGB_color", "设置LED灯颜色。", {T("传感器端口") + module, T("颜色ID")}, {"set_RGB_color(P2,color_white)"});
    add(c, "off_RGB_color", "关闭LED灯。", {T("传感器端口") + module}, {"off_RGB_color(P2)"});
    add(c, "recorder", "录音。", {T("传感器端口(P1~P12)")}, {"recorder(P1)"});
    add(c, "play_record", "播放录音", {}, {"play_record()"});
}

} // namespace

void FunctionTree::addSoundLightFunctions(Category_t &c)
{
    const int type = CommonHelper::instance()->controllerType();
    if (type == 4 || type == 14) {
        addLargeControllerRows(c);
        return;
    }
    add(c, "set_magnet", "设置电磁铁。", {T("传感器端口") + "(P1~P5)", T("状态")}, {"set_magnet(P1,switch_on)"});
    addDefaultRows(c, modulePortRange());
    if (type == 2) {
        add(c, "display_digital_tube_r7", "在数码管上显示数据", {T("传感器端口") + "(P1~P4)", T("待显示数据")},
            {"display_digital_tube_r7(P1,0)"});
        add(c, "clear_digital_tube_r7", "关闭数码管", {T("传感器端口") + "(P1~P4)"}, {"clear_digital_tube_r7(P1)"});
        add(c, "display_screen", "在屏幕上显示数据", {T("待显示数据")}, {"display_screen(0)"});
        add(c, "clear_screen", "关闭屏幕", {}, {"clear_screen()"});
    }
}

void FunctionTree::addSoundLightFunctionsType7(Category_t &c)
{
    add(c, "set_control_light_d4", "设置主控灯光。", {T("灯光颜色ID")}, {"set_control_light_d4(color_white)"});
    add(c, "play_sound_d4", "播放声音。", {T("声音ID")}, {"play_sound_d4(sound_hi)"});
    add(c, "set_ultrasonic_light_d4", "设置超声传感器灯光。", {T("状态(switch_on/switch_off)")},
        {"set_ultrasonic_light_d4(switch_on)"});
    add(c, "read_number_d4", "以语音形式读出数据。", {T("待读数据")}, {"read_number_d4(1)"});
}

void FunctionTree::addSoundLightFunctionsType16(Category_t &c)
{
    const QString ports = QStringLiteral("(1/2/3/4)");
    add(c, "set_emotion", "设置情感屏显示表情", {T("表情ID"), T("左眼端口") + ports, T("右眼端口") + ports},
        {"set_emotion(1,1,2)"});
    add(c, "off_emotion", "关闭情感屏表情", {T("左眼端口") + ports, T("右眼端口") + ports}, {"off_emotion(1,2)"});
    add(c, "set_symbol", "设置情感屏 符号", {T("符号ID"), T("端口") + ports}, {"set_symbol(1,1)"});
    add(c, "set_symbol_cust", "自定义情感屏显示。", {T("情感屏显示信息"), T("端口") + ports},
        {"set_symbol_cust(0x0,0x0,0x0,0x0,0x0,0x0,0x0,0x0,1)", "set_symbol_cust(0x0,0x0,0x0,0x0,0x0,0x0,0x0,0x0,1)"});
    add(c, "off_led_matrix", "关闭情感屏显示。", {T("端口") + ports}, {"off_led_matrix(1)"});
    add(c, "set_digital_tube", "设置数码管", {T("端口") + ports, T("显示值")}, {"set_digital_tube(1,0)"});
    add(c, "clear_digital_tube", "清空数码管", {T("端口") + ports}, {"clear_digital_tube(4)"});
    add(c, "set_led_light_rgb", "设置LED灯RBG颜色", {T("端口") + ports, "R(0~255)", "G(0~255)", "B(0~255)"},
        {"set_led_light_rgb(1,255,255,255)"});
    add(c, "set_led_light_color", "设置LED灯颜色", {T("端口") + ports, T("颜色") + "(1~8)"}, {"set_led_light_color(1,1)"});
    add(c, "off_led_light", "关闭LED灯", {T("端口") + ports}, {"off_led_light(1)"});
    add(c, "set_rgb_led_module", "设置集成LED", {T("灯珠编号") + "(0/1/2/3/4)", "R(0~255)", "G(0~255)", "B(0~255)"},
        {"set_rgb_led_module(1,0,255,255,255)"});
    add(c, "set_rgb_led_strip", "设置LED灯带", {T("灯珠编号") + "(0~60)", "R(0~255)", "G(0~255)", "B(0~255)"},
        {"set_rgb_led_strip(1,1,255,255,255)"});
    add(c, "beep_play", "设置蜂鸣器", {T("音高"), T("音长")}, {"beep_play(C5,3)"});
}

void FunctionTree::addSoundLightFunctionsType19(Category_t &c)
{
    const QString ports = QStringLiteral("(A/B/C/D)");
    add(c, "buzzer_note", "设置音符。", {T("音高"), T("音长")}, {"buzzer_note(C5,1)"});
    add(c, "display_symbol", "在情感屏上显示一个符号。", {T("传感器端口") + ports, T("符号ID")},
        {"display_symbol(A,LED_symbol_question_mark)"});
    add(c, "display_custom", "自定义情感屏显示。", {T("传感器端口") + ports, T("情感屏显示信息")}, customExamples("A"));
    add(c, "off_LED", "关闭情感屏显示。", {T("传感器端口") + ports}, {"off_LED(A)"});
    add(c, "set_RGB", "设置LED灯RGB颜色。", {T("传感器端口") + ports, "R", "G", "B"}, {"set_RGB(A,255,255,255)"});
    add(c, "set_RGB_color", "设置LED灯颜色。", {T("传感器端口") + ports, T("颜色ID")}, {"set_RGB_color(A,color_white)"});
    add(c, "off_RGB_color", "关闭LED灯。", {T("传感器端口") + ports}, {"off_RGB_color(A)"});
    addWithHelp(c, "display_text",
                rangeHelp("显示字符串。", {T("字符串显示格式字符"), T("显示的内容(可选参数)")}, QStringLiteral("2~n")),
                {"display_text(\"\")"});
}

void FunctionTree::addSoundLightFunctionsType20(Category_t &c)
{
    addDefaultRows(c, QStringLiteral("(P1~P4)"));
}

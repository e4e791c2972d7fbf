/*
 * Fills the sound and light category of the function tree with help rows. Two local helpers hold
 * the larger tables: addDefaultRows takes its port range from the caller and serves both the
 * default set and type 20, while addLargeControllerRows replaces the default set on types 4 and
 * 14. addSoundLightFunctions picks between them by controller type; the Type7, Type16, Type19 and
 * Type20 methods add their rows without checking it. Rows are only appended, in source order, so a
 * category should be filled once.
 */
#include "commonhelper.h"
#include "functiontreerows.h"

using namespace helprows;

namespace {

// Templates for the same call in C and in Python syntax, where %1 stands for the port. The C form
// wraps the eight values in a cast and double braces, the Python form in a tuple.
const char *kCustomC = "display_custom(%1,(LedMaritx){{0x0,0x0,0x0,0x0,0x0,0x0,0x0,0x0}})";
const char *kCustomPython = "display_custom(%1,(0x0,0x0,0x0,0x0,0x0,0x0,0x0,0x0))";

// Returns the C example first and the Python one second. With "P2" the second reads
// display_custom(P2,(0x0,...)). Only the port varies, so the same two templates serve P1, P2 and
// A.
QStringList customExamples(const QString &p_port)
{
    return {QString::fromLatin1(kCustomC).arg(p_port), QString::fromLatin1(kCustomPython).arg(p_port)};
}

// Table rows from play_sound to off_RGB_color, shared by the default set and type 20.
void addDefaultRows(FunctionTree::Category_t &c, const QString &p_range)
{
    // p_range is joined directly to the translated port labels, so it has to bring its own
    // brackets, as in "(P1~P4)". The examples below are fixed to P1 and P2, so the range passed in
    // should include both.
    add(c, "play_sound", FunctionTree::tr("播放声音。"), {FunctionTree::tr("声音ID")}, {"play_sound(sound_hi)"});
    add(c, "display_emotion", FunctionTree::tr("在情感屏上显示表情。"),
        {FunctionTree::tr("左眼端口") + p_range, FunctionTree::tr("右眼端口") + p_range, FunctionTree::tr("表情ID")},
        {"display_emotion(P1,P2,LED_emoji_eye)"});
    add(c, "off_emotion", FunctionTree::tr("关闭表情。"),
        {FunctionTree::tr("左眼端口") + p_range, FunctionTree::tr("右眼端口") + p_range}, {"off_emotion(P1,P2)"});
    add(c, "display_symbol", FunctionTree::tr("在情感屏上显示一个符号。"),
        {FunctionTree::tr("传感器端口") + p_range, FunctionTree::tr("符号ID")},
        {"display_symbol(P1,LED_symbol_question_mark)"});
    add(c, "display_custom", FunctionTree::tr("自定义情感屏显示。"),
        {FunctionTree::tr("传感器端口") + p_range, FunctionTree::tr("情感屏显示信息")}, customExamples("P1"));
    add(c, "off_LED", FunctionTree::tr("关闭情感屏显示。"), {FunctionTree::tr("传感器端口") + p_range},
        {"off_LED(P1)"});
    add(c, "read_number", FunctionTree::tr("以语音形式读出数据。"), {FunctionTree::tr("待读数据")}, {"read_number(1)"});
    // R, G and B are shown as they stand, outside tr(); the example sets all three to 255 on port
    // P1.
    add(c, "set_RGB", FunctionTree::tr("设置LED灯RGB颜色。"), {FunctionTree::tr("传感器端口") + p_range, "R", "G", "B"},
        {"set_RGB(P1,255,255,255)"});
    add(c, "set_RGB_color", FunctionTree::tr("设置LED灯颜色。"),
        {FunctionTree::tr("传感器端口") + p_range, FunctionTree::tr("颜色ID")}, {"set_RGB_color(P1,color_white)"});
    add(c, "off_RGB_color", FunctionTree::tr("关闭LED灯。"), {FunctionTree::tr("传感器端口") + p_range},
        {"off_RGB_color(P1)"});
}

// Complete set for types 4 and 14, not an addition to addDefaultRows: it repeats play_sound to
// off_RGB_color with other ranges and examples. Calling both would list those rows twice.
void addLargeControllerRows(FunctionTree::Category_t &c)
{
    // Two ranges are in play: wide for the light and magnet rows, module for the emotion screen
    // and LED rows. The module examples start at P2, the wide ones at P1.
    const QString wide = QStringLiteral("(P1~P12)");
    const QString module = FunctionTree::modulePortRange();
    // Uses addWithHelp because the help is already complete. The label must match the place of the
    // last parameter: of the three texts the first two become ordinary lines, and the third is
    // headed "3~n" since the call accepts further values from there on.
    addWithHelp(c, "show",
                rangeHelp(FunctionTree::tr("显示字符串到第n行。"),
                          {FunctionTree::tr("显示的目标行号(1~8)"), FunctionTree::tr("字符串显示格式字符"),
                           FunctionTree::tr("显示的内容(可选参数)")},
                          QStringLiteral("3~n")),
                {"show(1,\"\")"});
    add(c, "set_light", FunctionTree::tr("设置指示灯(开/关)。"),
        {FunctionTree::tr("传感器端口") + wide, FunctionTree::tr("状态")}, {"set_light(P1,switch_on)"});
    add(c, "set_magnet", FunctionTree::tr("设置电磁铁。"),
        {FunctionTree::tr("传感器端口") + wide, FunctionTree::tr("状态")}, {"set_magnet(P1,switch_on)"});
    add(c, "play_sound", FunctionTree::tr("播放声音。"), {FunctionTree::tr("声音ID")}, {"play_sound(sound_hi)"});
    // Takes two ports, left eye then right, so the example needs two different module ports, P2
    // and P3.
    add(c, "display_emotion", FunctionTree::tr("在情感屏上显示表情。"),
        {FunctionTree::tr("左眼端口") + module, FunctionTree::tr("右眼端口") + module, FunctionTree::tr("表情ID")},
        {"display_emotion(P2,P3,LED_emoji_eye)"});
    add(c, "off_emotion", FunctionTree::tr("关闭表情。"),
        {FunctionTree::tr("左眼端口") + module, FunctionTree::tr("右眼端口") + module}, {"off_emotion(P2,P3)"});
    add(c, "display_symbol", FunctionTree::tr("在情感屏上显示一个符号。"),
        {FunctionTree::tr("传感器端口") + module, FunctionTree::tr("符号ID")},
        {"display_symbol(P2,LED_symbol_question_mark)"});
    add(c, "display_custom", FunctionTree::tr("自定义情感屏显示。"),
        {FunctionTree::tr("传感器端口") + module, FunctionTree::tr("情感屏显示信息")}, customExamples("P2"));
    add(c, "off_LED", FunctionTree::tr("关闭情感屏显示。"), {FunctionTree::tr("传感器端口") + module}, {"off_LED(P2)"});
    // The range is inside the translated text here, so it belongs to the catalogue key; the three
    // digital tube rows repeat the same wording and share one translation.
    add(c, "display_digital_tube", FunctionTree::tr("在数码管上显示数据。"),
        {FunctionTree::tr("传感器端口(P2~P11)"), FunctionTree::tr("显示数据(0~9999)")}, {"display_digital_tube(P2,0)"});
    // Two scores of 0 to 99 replace the single value of 0 to 9999, hence the extra argument after
    // the port.
    add(c, "display_digital_tube_score", FunctionTree::tr("以比分模式在数码管上显示数据。"),
        {FunctionTree::tr("传感器端口(P2~P11)"), FunctionTree::tr("比分1(0~99)"), FunctionTree::tr("比分2(0~99)")},
        {"display_digital_tube_score(P2,0,0)"});
    add(c, "off_digital_tube", FunctionTree::tr("关闭数码管。"), {FunctionTree::tr("传感器端口(P2~P11)")},
        {"off_digital_tube(P2)"});
    add(c, "set_RGB", FunctionTree::tr("设置LED灯RGB颜色。"), {FunctionTree::tr("传感器端口") + module, "R", "G", "B"},
        {"set_RGB(P2,255,255,255)"});
    add(c, "set_RGB_color", FunctionTree::tr("设置LED灯颜色。"),
        {FunctionTree::tr("传感器端口") + module, FunctionTree::tr("颜色ID")}, {"set_RGB_color(P2,color_white)"});
    add(c, "off_RGB_color", FunctionTree::tr("关闭LED灯。"), {FunctionTree::tr("传感器端口") + module},
        {"off_RGB_color(P2)"});
    add(c, "recorder", FunctionTree::tr("录音。"), {FunctionTree::tr("传感器端口(P1~P12)")}, {"recorder(P1)"});
    add(c, "play_record", FunctionTree::tr("播放录音"), {}, {"play_record()"});
}

} // namespace

// Chooses one of two base sets by controller type, then extends the default one for type 2.
void FunctionTree::addSoundLightFunctions(Category_t &c)
{
    const int type = CommonHelper::instance()->controllerType();
    // Returning here keeps the default rows out. Without it set_magnet, play_sound and the rest
    // would appear a second time with other port ranges.
    if (type == 4 || type == 14) {
        addLargeControllerRows(c);
        return;
    }
    // Kept outside addDefaultRows, so type 20, which uses that helper too, does not list the
    // magnet.
    add(c, "set_magnet", tr("设置电磁铁。"), {tr("传感器端口") + "(P1~P5)", tr("状态")}, {"set_magnet(P1,switch_on)"});
    addDefaultRows(c, modulePortRange());
    // Type 2 gets these on top of the default rows. The digital tube calls end in _r7 and show a
    // fixed range, while the screen calls take no port.
    if (type == 2) {
        add(c, "display_digital_tube_r7", tr("在数码管上显示数据"), {tr("传感器端口") + "(P1~P4)", tr("待显示数据")},
            {"display_digital_tube_r7(P1,0)"});
        add(c, "clear_digital_tube_r7", tr("关闭数码管"), {tr("传感器端口") + "(P1~P4)"},
            {"clear_digital_tube_r7(P1)"});
        add(c, "display_screen", tr("在屏幕上显示数据"), {tr("待显示数据")}, {"display_screen(0)"});
        add(c, "clear_screen", tr("关闭屏幕"), {}, {"clear_screen()"});
    }
}

// All calls here end in _d4 and none takes a port; the light rows name only a colour or a switch
// state.
void FunctionTree::addSoundLightFunctionsType7(Category_t &c)
{
    add(c, "set_control_light_d4", tr("设置主控灯光。"), {tr("灯光颜色ID")}, {"set_control_light_d4(color_white)"});
    add(c, "play_sound_d4", tr("播放声音。"), {tr("声音ID")}, {"play_sound_d4(sound_hi)"});
    add(c, "set_ultrasonic_light_d4", tr("设置超声传感器灯光。"), {tr("状态(switch_on/switch_off)")},
        {"set_ultrasonic_light_d4(switch_on)"});
    add(c, "read_number_d4", tr("以语音形式读出数据。"), {tr("待读数据")}, {"read_number_d4(1)"});
}

// Ports are numbers on this type, and one label covers the rows that take a port.
void FunctionTree::addSoundLightFunctionsType16(Category_t &c)
{
    const QString ports = QStringLiteral("(1/2/3/4)");
    // The emotion comes first and the two eye ports after it: set_emotion(1,1,2) is emotion 1,
    // left eye on port 1, right eye on port 2. The default display_emotion has the ports first, so
    // the argument order cannot be carried over.
    add(c, "set_emotion", tr("设置情感屏显示表情"), {tr("表情ID"), tr("左眼端口") + ports, tr("右眼端口") + ports},
        {"set_emotion(1,1,2)"});
    add(c, "off_emotion", tr("关闭情感屏表情"), {tr("左眼端口") + ports, tr("右眼端口") + ports}, {"off_emotion(1,2)"});
    add(c, "set_symbol", tr("设置情感屏 符号"), {tr("符号ID"), tr("端口") + ports}, {"set_symbol(1,1)"});
    // The eight values are separate arguments and the port is the last one. The example list has
    // two entries, like that of customExamples, but both are the same text.
    add(c, "set_symbol_cust", tr("自定义情感屏显示。"), {tr("情感屏显示信息"), tr("端口") + ports},
        {"set_symbol_cust(0x0,0x0,0x0,0x0,0x0,0x0,0x0,0x0,1)", "set_symbol_cust(0x0,0x0,0x0,0x0,0x0,0x0,0x0,0x0,1)"});
    add(c, "off_led_matrix", tr("关闭情感屏显示。"), {tr("端口") + ports}, {"off_led_matrix(1)"});
    add(c, "set_digital_tube", tr("设置数码管"), {tr("端口") + ports, tr("显示值")}, {"set_digital_tube(1,0)"});
    add(c, "clear_digital_tube", tr("清空数码管"), {tr("端口") + ports}, {"clear_digital_tube(4)"});
    add(c, "set_led_light_rgb", tr("设置LED灯RBG颜色"), {tr("端口") + ports, "R(0~255)", "G(0~255)", "B(0~255)"},
        {"set_led_light_rgb(1,255,255,255)"});
    add(c, "set_led_light_color", tr("设置LED灯颜色"), {tr("端口") + ports, tr("颜色") + "(1~8)"},
        {"set_led_light_color(1,1)"});
    add(c, "off_led_light", tr("关闭LED灯"), {tr("端口") + ports}, {"off_led_light(1)"});
    add(c, "set_rgb_led_module", tr("设置集成LED"),
        {tr("灯珠编号") + "(0/1/2/3/4)", "R(0~255)", "G(0~255)", "B(0~255)"}, {"set_rgb_led_module(1,0,255,255,255)"});
    add(c, "set_rgb_led_strip", tr("设置LED灯带"), {tr("灯珠编号") + "(0~60)", "R(0~255)", "G(0~255)", "B(0~255)"},
        {"set_rgb_led_strip(1,1,255,255,255)"});
    add(c, "beep_play", tr("设置蜂鸣器"), {tr("音高"), tr("音长")}, {"beep_play(C5,3)"});
}

// Letter ports A to D. The buzzer takes pitch and length instead of a sound ID, so there is no
// play_sound row in this table.
void FunctionTree::addSoundLightFunctionsType19(Category_t &c)
{
    const QString ports = QStringLiteral("(A/B/C/D)");
    add(c, "buzzer_note", tr("设置音符。"), {tr("音高"), tr("音长")}, {"buzzer_note(C5,1)"});
    add(c, "display_symbol", tr("在情感屏上显示一个符号。"), {tr("传感器端口") + ports, tr("符号ID")},
        {"display_symbol(A,LED_symbol_question_mark)"});
    // The shared templates are filled with a letter here, giving display_custom(A,...) in both
    // syntaxes.
    add(c, "display_custom", tr("自定义情感屏显示。"), {tr("传感器端口") + ports, tr("情感屏显示信息")},
        customExamples("A"));
    add(c, "off_LED", tr("关闭情感屏显示。"), {tr("传感器端口") + ports}, {"off_LED(A)"});
    add(c, "set_RGB", tr("设置LED灯RGB颜色。"), {tr("传感器端口") + ports, "R", "G", "B"}, {"set_RGB(A,255,255,255)"});
    add(c, "set_RGB_color", tr("设置LED灯颜色。"), {tr("传感器端口") + ports, tr("颜色ID")},
        {"set_RGB_color(A,color_white)"});
    add(c, "off_RGB_color", tr("关闭LED灯。"), {tr("传感器端口") + ports}, {"off_RGB_color(A)"});
    // There is no line number argument as in show, so the optional values start one place earlier
    // and the label is "2~n": of the two texts the first is an ordinary line, the second carries
    // the range.
    addWithHelp(
        c, "display_text",
        rangeHelp(tr("显示字符串。"), {tr("字符串显示格式字符"), tr("显示的内容(可选参数)")}, QStringLiteral("2~n")),
        {"display_text(\"\")"});
}

void FunctionTree::addSoundLightFunctionsType20(Category_t &c)
{
    // Passes a fixed range instead of modulePortRange(), so the result does not depend on the
    // connected controller.
    addDefaultRows(c, QStringLiteral("(P1~P4)"));
}

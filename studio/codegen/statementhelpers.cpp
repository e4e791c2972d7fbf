#include "codegen.h"

#include "commonhelper.h"

#include <QColor>

// Statement helpers: blocks whose robot API call takes other arguments than the
// block's slots. Each builds the new argument list and calls genCall of the language.

namespace {

CodeValue str(const QString &p_text)
{
    return CodeValue(p_text);
}

CodeValue num(int p_value)
{
    return CodeValue(QString::number(p_value));
}

QString switchState(const char *p_menu, const QString &p_item)
{
    const int first = CodeGen::menuPosition(QString::fromLatin1(p_menu), p_item);
    return first == 0 ? QStringLiteral("switch_on") : QStringLiteral("switch_off");
}

} // namespace

QString CodeGen::callFromList(const char *p_name, const CodeArgs &p_args, int p_count,
                              const std::function<CodeList(const CodeArgs &)> &p_build)
{
    if (p_count >= 0 && p_args.size() != p_count)
        return QString();
    return genCall(QString::fromLatin1(p_name), p_build(p_args), true);
}

QString CodeGen::genBeepPlay(const CodeArgs &p_args)
{
    return callFromList("beep_play", p_args, 2, [](const CodeArgs &a) {
        const QString kind = argText(a, 0);
        return CodeList{kind == QLatin1String("k_alarm") ? QStringLiteral("2") : QStringLiteral("1"),
                          num(buzzerSound(kind, argText(a, 1)))};
    });
}

QString CodeGen::genBeepTone(const CodeArgs &p_args)
{
    return callFromList("beep_tone", p_args, 2, [](const CodeArgs &a) {
        return CodeList{num(menuPosition(QStringLiteral("pitch"), argText(a, 0)) + 1),
                          num(menuPosition(QStringLiteral("music_duration"), argText(a, 1)) + 1)};
    });
}

QString CodeGen::genSetRgb(const CodeArgs &p_args)
{
    return callFromList("set_RGB", p_args, 2, [](const CodeArgs &a) {
        const QColor colour = CommonHelper::colorFromHex(argText(a, 1));
        const bool valid = argText(a, 1).size() == 7;
        return CodeList{str(portName(argText(a, 0))), num(valid ? colour.red() : 0),
                          num(valid ? colour.green() : 0), num(valid ? colour.blue() : 0)};
    });
}

QString CodeGen::genSetRgbColor(const CodeArgs &p_args)
{
    return callFromList("set_RGB_color", p_args, 2, [](const CodeArgs &a) {
        return CodeList{str(portName(argText(a, 0))), str(colorName(argText(a, 1)))};
    });
}

QString CodeGen::genOffEmotion(const CodeArgs &p_args)
{
    return callFromList("off_emotion", p_args, 2, [](const CodeArgs &a) {
        return CodeList{str(portName(argText(a, 0))), str(portName(argText(a, 1)))};
    });
}

QString CodeGen::genDisplayEmotion(const CodeArgs &p_args)
{
    return callFromList("display_emotion", p_args, 3, [](const CodeArgs &a) {
        return CodeList{str(portName(argText(a, 1))), str(portName(argText(a, 2))),
                          str(emoticonName(argText(a, 0)))};
    });
}

QString CodeGen::genDisplaySymbol(const CodeArgs &p_args)
{
    return callFromList("display_symbol", p_args, 2, [](const CodeArgs &a) {
        return CodeList{str(portName(argText(a, 1))), str(symbolName(argText(a, 0)))};
    });
}

QString CodeGen::genSetLight(const CodeArgs &p_args)
{
    return callFromList("set_light", p_args, 2, [](const CodeArgs &a) {
        return CodeList{str(portName(argText(a, 0))), str(switchState("switch", argText(a, 1)))};
    });
}

QString CodeGen::genSetMagnet(const CodeArgs &p_args)
{
    return callFromList("set_magnet", p_args, 2, [](const CodeArgs &a) {
        return CodeList{str(portName(argText(a, 0))), str(switchState("magnet", argText(a, 1)))};
    });
}

QString CodeGen::genSetDigitalOutput(const CodeArgs &p_args)
{
    return callFromList("set_digital_output", p_args, 2, [](const CodeArgs &a) {
        return CodeList{str(portName(argText(a, 0))), str(switchState("switch", argText(a, 1)))};
    });
}

QString CodeGen::genMove(const CodeArgs &p_args)
{
    return callFromList("move", p_args, 4, [](const CodeArgs &a) {
        return CodeList{str(directionName(argText(a, 2))), a.at(3)};
    });
}

QString CodeGen::genMoveTime(const CodeArgs &p_args)
{
    return callFromList("move_time", p_args, 5, [](const CodeArgs &a) {
        return CodeList{str(directionName(argText(a, 2))), a.at(3), a.at(4)};
    });
}

QString CodeGen::genMoveD4(const CodeArgs &p_args)
{
    return callFromList("move_d4", p_args, 2, [](const CodeArgs &a) {
        return CodeList{str(directionName(argText(a, 0))), a.at(1)};
    });
}

QString CodeGen::genMoveAngleD4(const CodeArgs &p_args)
{
    return callFromList("move_angle_d4", p_args, 3, [](const CodeArgs &a) {
        return CodeList{str(directionName(argText(a, 0))), a.at(1), a.at(2)};
    });
}

QString CodeGen::genMoveTimeD4(const CodeArgs &p_args)
{
    return callFromList("move_time_d4", p_args, 3, [](const CodeArgs &a) {
        return CodeList{str(directionName(argText(a, 0))), a.at(1), a.at(2)};
    });
}

QString CodeGen::genMecanumWheelTurn(const CodeArgs &p_args)
{
    return callFromList("mecanum_wheel_turn", p_args, 2, [](const CodeArgs &a) {
        return CodeList{str(omniTurnName(argText(a, 0))), a.at(1)};
    });
}

QString CodeGen::genOmniWheelTurn(const CodeArgs &p_args)
{
    return callFromList("omni_wheel_turn", p_args, 2, [](const CodeArgs &a) {
        return CodeList{str(omniTurnName(argText(a, 0))), a.at(1)};
    });
}

QString CodeGen::genSetDualMotorD4(const CodeArgs &p_args)
{
    return callFromList("set_dual_motor_d4", p_args, 4, [](const CodeArgs &a) {
        return CodeList{a.at(1), a.at(3)};
    });
}

QString CodeGen::genSetDualMotorAngle(const CodeArgs &p_args)
{
    return callFromList("set_dual_motor_angle", p_args, 5, [](const CodeArgs &a) { return a.toList(); });
}

QString CodeGen::genSetDualMotorTime(const CodeArgs &p_args)
{
    return callFromList("set_dual_motor_time", p_args, 5, [](const CodeArgs &a) { return a.toList(); });
}

QString CodeGen::genPlaySound(const CodeArgs &p_args)
{
    return callFromList("play_sound", p_args, 2, [](const CodeArgs &a) {
        return CodeList{str(soundName(argText(a, 0), argText(a, 1)))};
    });
}

QString CodeGen::genPlaySoundPro(const CodeArgs &p_args)
{
    return callFromList("play_sound", p_args, 2, [](const CodeArgs &a) {
        return CodeList{str(soundNamePro(argText(a, 0), argText(a, 1)))};
    });
}

QString CodeGen::genPlaySoundD4(const CodeArgs &p_args)
{
    return callFromList("play_sound_d4", p_args, 2, [](const CodeArgs &a) {
        return CodeList{str(soundNamePiano7(argText(a, 0), argText(a, 1)))};
    });
}

QString CodeGen::genWait(const CodeArgs &p_args)
{
    return genCall(QStringLiteral("wait"), p_args, true);
}

QString CodeGen::genPatrolIntegratedInit(const CodeArgs &p_args)
{
    return callFromList("patrol_integrated_initialization", p_args, 5, [](const CodeArgs &a) {
        return CodeList{a.at(0), a.at(1), a.at(2), a.at(3)};
    });
}

QString CodeGen::genPatrolOmniIntegratedInit(const CodeArgs &p_args)
{
    return callFromList("patrol_omni_wheel_integrated_init", p_args, 9, [](const CodeArgs &a) {
        return CodeList{a.at(1), a.at(3), a.at(5), a.at(7)};
    });
}

QString CodeGen::genPatrolOmniSingleInit(const CodeArgs &p_args)
{
    return callFromList("patrol_omni_wheel_single_init", p_args, 13, [](const CodeArgs &a) {
        return CodeList{a.at(1), a.at(3), a.at(5), a.at(7), a.at(8), a.at(9), a.at(10),
                          a.at(11), a.at(12)};
    });
}

QString CodeGen::genPatrolSingleInit(const CodeArgs &p_args)
{
    return callFromList("patrol_single_initialization", p_args, 9, [](const CodeArgs &a) {
        CodeList out{a.at(0), a.at(1), a.at(2), a.at(3)};
        for (int i = 4; i <= 8; ++i)
            out.append(str(portName(argText(a, i))));
        return out;
    });
}

QString CodeGen::genStartMotorSensor(const CodeArgs &p_args)
{
    return callFromList("start_motor_sensor", p_args, 5, [](const CodeArgs &a) {
        return CodeList{a.at(0), a.at(1), str(portName(argText(a, 2))),
                          str(compareName(argText(a, 3))), a.at(4)};
    });
}

QString CodeGen::genFaceRecognitionStart(const CodeArgs &p_args)
{
    return callFromList("pi_face_reg_strat", p_args, 3, [](const CodeArgs &a) {
        return CodeList{a.at(0), str(quoteText(argText(a, 1))), a.at(2)};
    });
}

QString CodeGen::genSingleGrayscaleDetected(const CodeArgs &p_args)
{
    if (p_args.size() != 2)
        return QString();
    return genCall(QStringLiteral("single_grayscale_detected"),
                   CodeList{str(portName(argText(p_args, 0))), str(lineColorName(argText(p_args, 1)))},
                   false);
}

QString CodeGen::genProcedureCall(const CodeArgs &p_args)
{
    const QString name = QLatin1Char('_') + argText(p_args, 0).split(QLatin1Char(' ')).value(0);
    CodeList rest;
    for (int i = 1; i < p_args.size(); ++i)
        rest.append(p_args.at(i));
    return genCall(name, rest, true);
}

QString CodeGen::comparison(const CodeValue &p_value, const QString &p_constant)
{
    return QStringLiteral("((int)(%1) == %2)").arg(genArg(p_value), p_constant);
}

QString CodeGen::genAiImageIs(const CodeArgs &p_args)
{
    return p_args.size() == 2 ? comparison(p_args.at(0), aiImageName(argText(p_args, 1))) : QString();
}

QString CodeGen::genAiImageIs3(const CodeArgs &p_args)
{
    return p_args.size() == 3 ? comparison(p_args.at(0), aiImageName(argText(p_args, 2))) : QString();
}

QString CodeGen::genAiVoiceIs(const CodeArgs &p_args)
{
    return p_args.size() == 2 ? comparison(p_args.at(0), aiVoiceName(argText(p_args, 1))) : QString();
}

QString CodeGen::genEmotionIs(const CodeArgs &p_args)
{
    return p_args.size() == 2 ? comparison(p_args.at(0), emotionName(argText(p_args, 1))) : QString();
}

QString CodeGen::genGestureIs(const CodeArgs &p_args)
{
    return p_args.size() == 2 ? comparison(p_args.at(0), gestureName(argText(p_args, 1))) : QString();
}

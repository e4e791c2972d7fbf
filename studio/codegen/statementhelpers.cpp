/*
 * Writes the calls whose arguments are not simply the block's slots. Most helpers hand
 * callFromList an API name, the expected slot count and a small builder; it checks the count, runs
 * the builder and has the generator write a statement. Helpers that yield a value, such as the
 * comparisons, bypass it, because they must not end like a statement. Texts from menus go through
 * ValueNames, while value slots are passed on as CodeValue so that nested blocks survive. The
 * helpers keep no state of their own.
 */
#include "sharedstatements.h"

#include "codegen.h"

#include "commonhelper.h"

#include <QColor>

namespace code_gen {

namespace {

CodeValue str(const QString &p_text)
{
    return CodeValue(p_text);
}

// Numbers travel as decimal text, as a typed value would.
CodeValue num(int p_value)
{
    return CodeValue(CodeText::number(p_value));
}

// Only the menu position counts, not the item's wording: position 0 means on, any other off.
// Reordering the switch or magnet menu would therefore change the generated code.
QString switchState(const char *p_menu, const QString &p_item)
{
    const int first = CodeGen::menuPosition(QString::fromLatin1(p_menu), p_item);
    return first == 0 ? QStringLiteral("switch_on") : QStringLiteral("switch_off");
}

} // namespace

// Nothing is checked at run time, so a second derived class would make this cast undefined. It
// needs the full CodeGen type, which the header only declares.
CodeGen &SharedStatements::generator()
{
    // The helpers are CodeGen's own: the only class that derives from this one.
    return static_cast<CodeGen &>(*this);
}

// The count is checked before p_build runs, so a builder may use any index below p_count without a
// test of its own. A negative p_count skips the check and leaves that duty to the builder.
QString SharedStatements::callFromList(const char *p_name, const CodeArgs &p_args, int p_count,
                                       const std::function<CodeList(const CodeArgs &)> &p_build)
{
    if (p_count >= 0 && p_args.size() != p_count)
        return QString();
    return generator().genCall(QString::fromLatin1(p_name), p_build(p_args), true);
}

// The first argument is the kind of sound, 2 for k_alarm and 1 for the rest; the second is the
// sound's number, looked up with the kind because the item alone doesn't settle it.
QString SharedStatements::genBeepPlay(const CodeArgs &p_args)
{
    return callFromList("beep_play", p_args, 2, [](const CodeArgs &a) {
        const QString kind = CodeText::argText(a, 0);
        return CodeList{kind == QLatin1String("k_alarm") ? QStringLiteral("2") : QStringLiteral("1"),
                          num(ValueNames::buzzerSound(kind, CodeText::argText(a, 1)))};
    });
}

QString SharedStatements::genBeepTone(const CodeArgs &p_args)
{
    // Menu positions start at 0 and the call's numbers at 1, so the first pitch with the first
    // duration gives beep_tone(1, 1).
    return callFromList("beep_tone", p_args, 2, [](const CodeArgs &a) {
        return CodeList{num(CodeGen::menuPosition(QStringLiteral("pitch"), CodeText::argText(a, 0)) + 1),
                          num(CodeGen::menuPosition(QStringLiteral("music_duration"), CodeText::argText(a, 1)) + 1)};
    });
}

QString SharedStatements::genSetRgb(const CodeArgs &p_args)
{
    return callFromList("set_RGB", p_args, 2, [](const CodeArgs &a) {
        const QColor colour = CommonHelper::colorFromHex(CodeText::argText(a, 1));
        // Seven characters is the length of #rrggbb. A text of another length gives 0, 0, 0, so
        // the call is still written with its four arguments.
        const bool valid = CodeText::argText(a, 1).size() == 7;
        return CodeList{str(ValueNames::portName(CodeText::argText(a, 0))), num(valid ? colour.red() : 0),
                          num(valid ? colour.green() : 0), num(valid ? colour.blue() : 0)};
    });
}

// Passes the colour as a name, where genSetRgb passes three numbers.
QString SharedStatements::genSetRgbColor(const CodeArgs &p_args)
{
    return callFromList("set_RGB_color", p_args, 2, [](const CodeArgs &a) {
        return CodeList{str(ValueNames::portName(CodeText::argText(a, 0))), str(ValueNames::colorName(CodeText::argText(a, 1)))};
    });
}

// Both slots are ports.
QString SharedStatements::genOffEmotion(const CodeArgs &p_args)
{
    return callFromList("off_emotion", p_args, 2, [](const CodeArgs &a) {
        return CodeList{str(ValueNames::portName(CodeText::argText(a, 0))), str(ValueNames::portName(CodeText::argText(a, 1)))};
    });
}

// The block has the emoticon first and the call has it last: slots 0, 1, 2 are written as 1, 2, 0.
QString SharedStatements::genDisplayEmotion(const CodeArgs &p_args)
{
    return callFromList("display_emotion", p_args, 3, [](const CodeArgs &a) {
        return CodeList{str(ValueNames::portName(CodeText::argText(a, 1))), str(ValueNames::portName(CodeText::argText(a, 2))),
                          str(ValueNames::emoticonName(CodeText::argText(a, 0)))};
    });
}

// Swaps the slots, since the call wants the port before the symbol.
QString SharedStatements::genDisplaySymbol(const CodeArgs &p_args)
{
    return callFromList("display_symbol", p_args, 2, [](const CodeArgs &a) {
        return CodeList{str(ValueNames::portName(CodeText::argText(a, 1))), str(ValueNames::symbolName(CodeText::argText(a, 0)))};
    });
}

QString SharedStatements::genSetLight(const CodeArgs &p_args)
{
    return callFromList("set_light", p_args, 2, [](const CodeArgs &a) {
        return CodeList{str(ValueNames::portName(CodeText::argText(a, 0))), str(switchState("switch", CodeText::argText(a, 1)))};
    });
}

// Uses the magnet menu for the lookup, yet writes the same switch_on and switch_off as the light.
QString SharedStatements::genSetMagnet(const CodeArgs &p_args)
{
    return callFromList("set_magnet", p_args, 2, [](const CodeArgs &a) {
        return CodeList{str(ValueNames::portName(CodeText::argText(a, 0))), str(switchState("magnet", CodeText::argText(a, 1)))};
    });
}

QString SharedStatements::genSetDigitalOutput(const CodeArgs &p_args)
{
    return callFromList("set_digital_output", p_args, 2, [](const CodeArgs &a) {
        return CodeList{str(ValueNames::portName(CodeText::argText(a, 0))), str(switchState("switch", CodeText::argText(a, 1)))};
    });
}

// Slots 0 and 1 are required by the count but not written; the direction is in slot 2 and the
// value after it in slot 3.
QString SharedStatements::genMove(const CodeArgs &p_args)
{
    return callFromList("move", p_args, 4, [](const CodeArgs &a) {
        return CodeList{str(ValueNames::directionName(CodeText::argText(a, 2))), a.at(3)};
    });
}

// Same slots as genMove, with one more value at the end.
QString SharedStatements::genMoveTime(const CodeArgs &p_args)
{
    return callFromList("move_time", p_args, 5, [](const CodeArgs &a) {
        return CodeList{str(ValueNames::directionName(CodeText::argText(a, 2))), a.at(3), a.at(4)};
    });
}

// Has no leading slots to skip, so the direction is slot 0 here and in the two helpers below.
QString SharedStatements::genMoveD4(const CodeArgs &p_args)
{
    return callFromList("move_d4", p_args, 2, [](const CodeArgs &a) {
        return CodeList{str(ValueNames::directionName(CodeText::argText(a, 0))), a.at(1)};
    });
}

QString SharedStatements::genMoveAngleD4(const CodeArgs &p_args)
{
    return callFromList("move_angle_d4", p_args, 3, [](const CodeArgs &a) {
        return CodeList{str(ValueNames::directionName(CodeText::argText(a, 0))), a.at(1), a.at(2)};
    });
}

QString SharedStatements::genMoveTimeD4(const CodeArgs &p_args)
{
    return callFromList("move_time_d4", p_args, 3, [](const CodeArgs &a) {
        return CodeList{str(ValueNames::directionName(CodeText::argText(a, 0))), a.at(1), a.at(2)};
    });
}

// Shares its turn names with genOmniWheelTurn; only the function called differs.
QString SharedStatements::genMecanumWheelTurn(const CodeArgs &p_args)
{
    return callFromList("mecanum_wheel_turn", p_args, 2, [](const CodeArgs &a) {
        return CodeList{str(ValueNames::omniTurnName(CodeText::argText(a, 0))), a.at(1)};
    });
}

QString SharedStatements::genOmniWheelTurn(const CodeArgs &p_args)
{
    return callFromList("omni_wheel_turn", p_args, 2, [](const CodeArgs &a) {
        return CodeList{str(ValueNames::omniTurnName(CodeText::argText(a, 0))), a.at(1)};
    });
}

// Writes slots 1 and 3 only; 0 and 2 don't reach the call.
QString SharedStatements::genSetDualMotorD4(const CodeArgs &p_args)
{
    return callFromList("set_dual_motor_d4", p_args, 4, [](const CodeArgs &a) {
        return CodeList{a.at(1), a.at(3)};
    });
}

// Nothing is rearranged: the helper adds just the check for five slots.
QString SharedStatements::genSetDualMotorAngle(const CodeArgs &p_args)
{
    return callFromList("set_dual_motor_angle", p_args, 5, [](const CodeArgs &a) { return a.toList(); });
}

QString SharedStatements::genSetDualMotorTime(const CodeArgs &p_args)
{
    return callFromList("set_dual_motor_time", p_args, 5, [](const CodeArgs &a) { return a.toList(); });
}

// Two slots merge into one argument, as the sound name depends on both. The two helpers below do
// the same with other name lookups.
QString SharedStatements::genPlaySound(const CodeArgs &p_args)
{
    return callFromList("play_sound", p_args, 2, [](const CodeArgs &a) {
        return CodeList{str(ValueNames::soundName(CodeText::argText(a, 0), CodeText::argText(a, 1)))};
    });
}

QString SharedStatements::genPlaySoundPro(const CodeArgs &p_args)
{
    return callFromList("play_sound", p_args, 2, [](const CodeArgs &a) {
        return CodeList{str(ValueNames::soundNamePro(CodeText::argText(a, 0), CodeText::argText(a, 1)))};
    });
}

QString SharedStatements::genPlaySoundD4(const CodeArgs &p_args)
{
    return callFromList("play_sound_d4", p_args, 2, [](const CodeArgs &a) {
        return CodeList{str(ValueNames::soundNamePiano7(CodeText::argText(a, 0), CodeText::argText(a, 1)))};
    });
}

// Takes any number of slots, so the caller has to check the count, as rule 305 does.
QString SharedStatements::genWait(const CodeArgs &p_args)
{
    return generator().genCall(QStringLiteral("wait"), p_args, true);
}

// Expects five slots and writes the first four.
QString SharedStatements::genPatrolIntegratedInit(const CodeArgs &p_args)
{
    return callFromList("patrol_integrated_initialization", p_args, 5, [](const CodeArgs &a) {
        return CodeList{a.at(0), a.at(1), a.at(2), a.at(3)};
    });
}

// Only slots 1, 3, 5 and 7 of the nine are written.
QString SharedStatements::genPatrolOmniIntegratedInit(const CodeArgs &p_args)
{
    return callFromList("patrol_omni_wheel_integrated_init", p_args, 9, [](const CodeArgs &a) {
        return CodeList{a.at(1), a.at(3), a.at(5), a.at(7)};
    });
}

// The first four arguments come from the odd slots 1 to 7; from slot 8 on all are passed in order,
// nine arguments in total.
QString SharedStatements::genPatrolOmniSingleInit(const CodeArgs &p_args)
{
    return callFromList("patrol_omni_wheel_single_init", p_args, 13, [](const CodeArgs &a) {
        return CodeList{a.at(1), a.at(3), a.at(5), a.at(7), a.at(8), a.at(9), a.at(10),
                          a.at(11), a.at(12)};
    });
}

QString SharedStatements::genPatrolSingleInit(const CodeArgs &p_args)
{
    return callFromList("patrol_single_initialization", p_args, 9, [](const CodeArgs &a) {
        CodeList out{a.at(0), a.at(1), a.at(2), a.at(3)};
        // Slots 4 to 8 are five ports and need their API names; the four values before them stay
        // as they are. The upper bound relies on the count of nine.
        for (int i = 4; i <= 8; ++i)
            out.append(str(ValueNames::portName(CodeText::argText(a, i))));
        return out;
    });
}

// Slot 2 is a port and slot 3 a comparison sign, both looked up; the rest may be nested blocks and
// go through untouched.
QString SharedStatements::genStartMotorSensor(const CodeArgs &p_args)
{
    return callFromList("start_motor_sensor", p_args, 5, [](const CodeArgs &a) {
        return CodeList{a.at(0), a.at(1), str(ValueNames::portName(CodeText::argText(a, 2))),
                          str(ValueNames::compareName(CodeText::argText(a, 3))), a.at(4)};
    });
}

QString SharedStatements::genFaceRecognitionStart(const CodeArgs &p_args)
{
    return callFromList("pi_face_reg_strat", p_args, 3, [](const CodeArgs &a) {
        // The middle slot is free text, so it is quoted to stand as a string in the generated
        // code.
        return CodeList{a.at(0), str(CodeText::quoteText(CodeText::argText(a, 1))), a.at(2)};
    });
}

// Calls genCall directly with false, since callFromList would write a statement and this result is
// used as a value. The count check is repeated here for that reason.
QString SharedStatements::genSingleGrayscaleDetected(const CodeArgs &p_args)
{
    if (p_args.size() != 2)
        return QString();
    return generator().genCall(QStringLiteral("single_grayscale_detected"),
                   CodeList{str(ValueNames::portName(CodeText::argText(p_args, 0))), str(ValueNames::lineColorName(CodeText::argText(p_args, 1)))},
                   false);
}

// Slot 0 carries the procedure's text and the others its arguments. There is no count check, as
// the number of arguments varies with the procedure.
QString SharedStatements::genProcedureCall(const CodeArgs &p_args)
{
    // Only the part before the first space becomes the name: "go fast" gives _go, and an empty
    // text gives a bare underscore.
    const QString name = QLatin1Char('_') + CodeText::argText(p_args, 0).split(QLatin1Char(' ')).value(0);
    CodeList rest;
    for (int i = 1; i < p_args.size(); ++i)
        rest.append(p_args.at(i));
    return generator().genCall(name, rest, true);
}

// The form (int)(x) is a cast in C and a call of int in Python, so one text serves both. The outer
// brackets keep the comparison whole inside a larger expression: x and 3 give ((int)(x) == 3).
QString SharedStatements::comparison(const CodeValue &p_value, const QString &p_constant)
{
    // Both texts go in with one arg call, so a %2 inside the rendered value isn't taken for a
    // placeholder.
    return QStringLiteral("((int)(%1) == %2)").arg(generator().genArg(p_value), p_constant);
}

QString SharedStatements::genAiImageIs(const CodeArgs &p_args)
{
    return p_args.size() == 2 ? comparison(p_args.at(0), ValueNames::aiImageName(CodeText::argText(p_args, 1))) : QString();
}

// The name is in slot 2; slot 1 is required but not used.
QString SharedStatements::genAiImageIs3(const CodeArgs &p_args)
{
    return p_args.size() == 3 ? comparison(p_args.at(0), ValueNames::aiImageName(CodeText::argText(p_args, 2))) : QString();
}

// The count is tested first here and in the two below, so slot 0 is read only when it exists.
QString SharedStatements::genAiVoiceIs(const CodeArgs &p_args)
{
    return p_args.size() == 2 ? comparison(p_args.at(0), ValueNames::aiVoiceName(CodeText::argText(p_args, 1))) : QString();
}

QString SharedStatements::genEmotionIs(const CodeArgs &p_args)
{
    return p_args.size() == 2 ? comparison(p_args.at(0), ValueNames::emotionName(CodeText::argText(p_args, 1))) : QString();
}

QString SharedStatements::genGestureIs(const CodeArgs &p_args)
{
    return p_args.size() == 2 ? comparison(p_args.at(0), ValueNames::gestureName(CodeText::argText(p_args, 1))) : QString();
}

} // namespace code_gen

/*
 * Supplies the text for one robot module's blocks, ids 2418 to 2470, in C or Python. generate()
 * hands the id and its arguments to generateFrom() together with rules(), whose table is built on
 * first use and then shared. A row is either a call described by its function name, argument count
 * and argument mapping, or a lambda that builds its text by hand. The generator is passed in when
 * a rule runs, so the shared table holds no state of any one generation.
 */
#include "modulecoder9.h"

#include "ruletable.h"

namespace code_gen {

namespace {

// display_text / display_line: a reporter is shown with two decimals, a literal as
// an escaped string.
QString displayCall(CodeGen &p_gen, const QString &p_opening, const CodeValue &p_value)
{
    const bool c = p_gen.language() == CodeGen::CLanguage;
    // The quote opened here is closed in both branches below. With the opening display_text( a
    // reporter x gives display_text("%.2f",(float)x); in C and display_text("%.2f",(float)(x)) in
    // Python, while the literal hi gives display_text("hi") plus the language's line ending.
    QString text = p_opening + QLatin1Char('"');
    if (p_value.isArray()) {
        text += QStringLiteral("%.2f\",(float)");
        const QString reporter = p_gen.genBlock(p_value.toArray());
        // Python needs the parentheses round the reporter, because there (float)(x) is an ordinary
        // call of float, while (float)x is a syntax error. In C the same prefix is a cast.
        text += c ? reporter + QStringLiteral(");\n") : QLatin1Char('(') + reporter + QStringLiteral("))\n");
        return text;
    }
    text += CodeGen::escapeFormatText(p_value.toString()) + QStringLiteral("\")");
    return text + (c ? QStringLiteral(";\n") : QStringLiteral("\n"));
}

CodeGen::BlockRule eventHat(const char *p_function)
{
    // The rule returned below outlives this call, so it captures its own copy of the name.
    const QString function = QString::fromLatin1(p_function);
    return [function](CodeGen &p_gen, const CodeArgs &p_args) {
        // The result stands between "if" and the end of the header line, so it has to be a bare
        // expression without a statement's ending.
        const QString condition = p_gen.genCall(function, p_args, false);
        if (p_gen.language() == CodeGen::CLanguage)
            return QStringLiteral("if(") + condition + QStringLiteral(")\n{\n");
        // Only the opening is written in either language: a brace in C, openLine() in Python. The
        // code that writes the rest of the script has to add the matching close, as
        // PythonCode::writeEventTask does after each hat.
        return QStringLiteral("if ") + condition + QStringLiteral(":\n") + p_gen.openLine();
    };
}

} // namespace

bool ModuleCodeR9::generate(CodeGen *p_gen, int p_id, const CodeArgs &p_args, QString &p_output)
{
    // Passes the accessor and not the table, so this line alone does not build it.
    return generateFrom(&rules, p_gen, p_id, p_args, p_output);
}

const CodeGen::RuleTable &ModuleCodeR9::rules()
{
    // Built once, by the first caller. The number after a function name counts the block's
    // arguments, not those of the generated call, and arg() and mapped() take zero-based positions
    // among the block's arguments.
    static const CodeGen::RuleTable table = [] {
        const Form S = Form::Statement;
        const Form E = Form::Expression;
        CodeGen::RuleTable t;
        // Block arguments 0 and 1 are not passed on. For arguments a, b, c, d the call is move
        // with directionName's result for c, then d.
        add(t, {2418}, call("move", 4, {mapped(&CodeGen::directionName, 2), arg(3)}, S));
        add(t, {2419}, call("move_time", 5, {mapped(&CodeGen::directionName, 2), arg(3), arg(4)}, S));
        add(t, {2420}, call("move_cycles", 5, {mapped(&CodeGen::directionName, 2), arg(3), arg(4)}, S));
        // Takes positions 1, 3 and 4 and skips 0 and 2, unlike the two rows above, which start
        // from a mapped direction at position 2.
        add(t, {2421}, call("move_double_cycles", 5, {arg(1), arg(3), arg(4)}, S));
        add(t, {2422}, callAll("stop_move", 2, S));
        add(t, {2423}, callAll("set_motor", 2, S));
        add(t, {2424}, call("set_motor_direction", 3, {arg(0), arg(1), mapped(&CodeGen::rotationName, 2)}, S));
        add(t, {2425}, callAll("set_motor_cycles", 3, S));
        add(t, {2426}, callAll("set_double_motor", 4, S));
        add(t, {2427}, callAll("set_double_motor_time", 5, S));
        add(t, {2428}, call("off_motor", 1, {allOr(0, "MotorAll")}, S));

        add(t, {2429}, call("set_servo_angle", 3, {servo(0), arg(1), arg(2)}, S));
        add(t, {2430}, call("set_servo_rotation", 2, {servo(0), arg(1)}, S));
        add(t, {2431}, callAll("restore_torque", 0, S));
        add(t, {2441}, callAll("play_page", 1, S));
        add(t, {2442}, callAll("quit_page", 0, S));
        add(t, {2443}, callAll("stop_page", 0, S));

        add(t, {2432}, call("buzzer_note", 2, {arg(0), menuPlace("music_duration", 1)}, S));
        // The order is reversed here: the block holds the symbol first, the call takes it second.
        add(t, {2433}, call("display_symbol", 2, {arg(1), mapped(&CodeGen::symbolName, 0)}, S));
        add(t, {2434}, [](CodeGen &p_gen, const CodeArgs &p_args) {
            return ModuleCodeBase::customMatrixCall(&p_gen, p_args);
        });
        add(t, {2435}, callAll("off_LED", 1, S));
        add(t, {2436}, callAll("set_RGB", 4, S));
        add(t, {2437}, call("set_RGB_color", 2, {arg(0), mapped(&CodeGen::colorName, 1)}, S));
        add(t, {2438}, callAll("off_RGB_color", 1, S));
        // A wrong argument count gives empty text, so the block adds nothing to the program.
        add(t, {2439}, [](CodeGen &p_gen, const CodeArgs &p_args) {
            return p_args.size() == 1 ? displayCall(p_gen, QStringLiteral("display_text("), p_args.at(0))
                                      : QString();
        });
        add(t, {2440}, [](CodeGen &p_gen, const CodeArgs &p_args) {
            if (p_args.size() != 2)
                return QString();
            // Menu positions count from 0 and display lines from 1, so position 0 becomes
            // display_line(1,.
            const int line = CodeGen::menuIndex(QStringLiteral("lines-3"), CodeGen::argText(p_args, 0)) + 1;
            // The line number is filled in before displayCall appends the user's text, so a %1
            // typed by the user is never taken for a placeholder.
            return displayCall(p_gen, QStringLiteral("display_line(%1,").arg(line), p_args.at(1));
        });

        struct Sensor
        {
            int id;
            const char *function;
        };
        // Reporters that share one shape: a single argument and expression form. One that needs a
        // mapping or skips an argument gets its own row below the loop.
        const Sensor onePort[] = {
            {2444, "touch_switch_pressed"}, {2445, "obstacle_infrared_detected"},
            {2446, "get_infrared_distance"}, {2448, "get_single_grayscale"},
            {2451, "get_ultrasonic_distance"}, {2452, "obstacle_ultrasonic_detected"},
            {2453, "get_ambient_light"}, {2454, "get_flame"}, {2455, "magnetic_detected"},
            {2456, "get_sound_volume"}, {2457, "get_analog_input"},
        };
        for (const Sensor &row : onePort)
            t.insert(row.id, callAll(row.function, 1, E));
        add(t, {2447}, call("single_grayscale_detected", 2, {arg(0), mapped(&CodeGen::lineColorName, 1)}, E));
        add(t, {2449}, call("integrated_grayscale_detected", 3, {arg(1), mapped(&CodeGen::lineColorName, 2)}, E));
        add(t, {2450}, call("get_integrated_grayscale", 2, {arg(1)}, E));

        // These hats call the same functions as reporters 2444, 2445 and 2452, but wrap the call
        // in an if that opens a block.
        add(t, {2458}, eventHat("touch_switch_pressed"));
        add(t, {2459}, eventHat("obstacle_infrared_detected"));
        add(t, {2460}, eventHat("obstacle_ultrasonic_detected"));

        // Only positions 1, 3, 5 and 6 of the seven block arguments reach the call.
        add(t, {2461}, call("patrol_integrated_initialization", 7, {arg(1), arg(3), arg(5), arg(6)}, S));
        add(t, {2462}, callAll("patrol_ambient_detection", 0, S));
        add(t, {2463}, callAll("patrol_speed", 1, S));
        add(t, {2464}, call("patrol_road", 3, {mapped(&CodeGen::intersectionName, 0), arg(1), arg(2)}, S));
        add(t, {2465}, callAll("patrol_time", 2, S));
        add(t, {2466}, call("patrol_turn", 3, {mapped(&CodeGen::turnName, 0), arg(1), arg(2)}, S));
        add(t, {2467}, callAll("start_motor_time", 3, S));
        add(t, {2468}, callAll("start_motor_angle", 3, S));
        add(t, {2469}, call("start_motor_sensor", 5, {arg(0), arg(1), arg(2),
                                                      mapped(&CodeGen::compareName, 3), arg(4)}, S));
        add(t, {2470}, callAll("patrol_button", 0, S));
        return t;
    }();
    return table;
}

} // namespace code_gen

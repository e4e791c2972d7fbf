/*
 * Renders the blocks of one robot model as API calls: servos, sound, displays and lights as
 * statements, sensor readings as expressions. generate first turns away the ids without program
 * text, then leaves range check and lookup to generateFrom, which asks rules for the table, built
 * once on first need.
 */
#include "modulecodej4.h"

#include "ruletable.h"

namespace code_gen {

// The ids are turned away before generateFrom, because that would answer true with empty text for
// an id in range that has no rule. False leaves p_output untouched.
bool ModuleCodeJ4::generate(CodeGen *p_gen, int p_id, const CodeArgs &p_args, QString &p_output)
{
    // The action-page blocks of this model have no program text.
    if (p_id >= 2475 && p_id <= 2477)
        return false;
    return generateFrom(&rules, p_gen, p_id, p_args, p_output);
}

const CodeGen::RuleTable &ModuleCodeJ4::rules()
{
    static const CodeGen::RuleTable table = [] {
        const Form S = Form::Statement;
        const Form E = Form::Expression;
        CodeGen::RuleTable t;
        add(t, {2471}, call("set_servo_angle", 3, {servo(0), arg(1), arg(2)}, S));
        add(t, {2472}, call("set_servo_rotation", 2, {servo(0), arg(1)}, S));
        add(t, {2473}, callAll("set_digital_tube", 2, S));
        add(t, {2474}, call("SetPWMServo", 2, {servo(0), arg(1)}, S));
        add(t, {2478}, callAll("get_motion_file_running_state", 0, E));
        // Two block arguments are joined into the single value of the call, the name that
        // soundName gives for them.
        add(t, {2479}, call("play_sound", 2, {[](CodeGen &, const CodeArgs &a) {
            return CodeValue(CodeGen::soundName(CodeGen::argText(a, 0), CodeGen::argText(a, 1)));
        }}, S));
        // The ports lead in the call, while the block has the emoticon as its argument 0 and the
        // ports behind it; display_symbol is reordered the same way.
        add(t, {2480}, call("display_emotion", 3, {port(1), port(2), mapped(&CodeGen::emoticonName, 0)}, S));
        add(t, {2481}, call("display_symbol", 2, {port(1), mapped(&CodeGen::symbolName, 0)}, S));
        // A rule of its own, since the text differs by language; customMatrixCall checks the
        // argument count and writes the line break itself.
        add(t, {2482}, [](CodeGen &p_gen, const CodeArgs &p_args) {
            return ModuleCodeBase::customMatrixCall(&p_gen, p_args);
        });
        add(t, {2483}, call("off_emotion", 2, {port(0), port(1)}, S));
        add(t, {2484}, call("off_LED", 1, {port(0)}, S));
        add(t, {2485}, callAll("read_number", 1, S));
        add(t, {2486}, call("set_RGB", 4, {port(0), arg(1), arg(2), arg(3)}, S));
        // Only argument 1 is translated, by colorName, where set_RGB above takes its three values
        // as they come.
        add(t, {2487}, call("set_RGB_color", 2, {port(0), mapped(&CodeGen::colorName, 1)}, S));
        add(t, {2488}, call("off_RGB_color", 1, {port(0)}, S));
        add(t, {2489}, callAll("SetFaceLightRGB", 3, S));

        add(t, {2490}, call("touch_switch_pressed", 1, {port(0)}, E));
        add(t, {2491}, call("get_single_grayscale", 1, {port(0)}, E));
        add(t, {2492}, call("get_ultrasonic_distance", 1, {port(0)}, E));
        add(t, {2493}, call("get_ambient_light", 1, {port(0)}, E));
        add(t, {2494}, call("get_temperature", 1, {port(0)}, E));
        add(t, {2495}, call("get_humidity", 1, {port(0)}, E));
        add(t, {2496}, call("get_flame", 1, {port(0)}, E));
        add(t, {2497}, callAll("get_sound_volume", 0, E));
        add(t, {2498}, callAll("get_laser_value", 0, E));
        add(t, {2499}, call("get_gyroscope_value", 1, {menuPlace("XYZ_axis_options", 0)}, E));
        add(t, {2500}, callAll("getButton", 0, E));
        add(t, {2501}, callAll("get_bt_remote_control", 0, E));
        return t;
    }();
    return table;
}

} // namespace code_gen

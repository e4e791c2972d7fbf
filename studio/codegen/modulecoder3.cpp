/*
 * Renders the blocks of another robot model as API calls, from motors, displays and lights through
 * sensor readings to line patrol. generate leaves the range check and lookup to generateFrom,
 * which calls rules only for an id of the module. The table is filled once, partly row by row and
 * partly from a short list of calls that differ only in id and name, and then shared by all later
 * calls.
 */
#include "modulecoder3.h"

#include "ruletable.h"

namespace code_gen {

bool ModuleCodeR3::generate(CodeGen *p_gen, int p_id, const CodeArgs &p_args, QString &p_output)
{
    return generateFrom(&rules, p_gen, p_id, p_args, p_output);
}

const CodeGen::RuleTable &ModuleCodeR3::rules()
{
    static const CodeGen::RuleTable table = [] {
        const Form S = Form::Statement;
        const Form E = Form::Expression;
        CodeGen::RuleTable t;
        // Rows with callAll need only a name and an argument count; rows with call list their
        // values, because some are converted, moved, fixed or left out.
        add(t, {2358}, callAll("set_encoder_motor", 3, S));
        add(t, {2359}, callAll("set_dc_motor", 3, S));
        add(t, {2360}, callAll("set_smart_servo_angle", 3, S));
        add(t, {2361}, callAll("set_smart_servo", 2, S));
        add(t, {2362}, callAll("set_smart_servo_id", 2, S));
        add(t, {2363}, callAll("set_servo", 3, S));
        add(t, {2364}, callAll("set_servo_fast", 2, S));
        add(t, {2365}, callAll("set_step_motor", 3, S));
        add(t, {2366}, call("set_electromagnet", 2, {arg(0), menuPlace("magnet_status", 1)}, S));
        add(t, {2367}, call("set_digital_output", 2, {arg(0), menuPlace("status", 1)}, S));

        add(t, {2368}, call("set_emotion", 3, {menuPlace("emoticon", 0), arg(1), arg(2)}, S));
        add(t, {2369}, callAll("off_emotion", 2, S));
        add(t, {2370}, callAll("set_symbol", 2, S));
        add(t, {2371}, callAll("set_symbol_cust", 2, S));
        add(t, {2372}, callAll("off_led_matrix", 1, S));
        add(t, {2373}, callAll("set_digital_tube", 2, S));
        add(t, {2374}, callAll("clear_digital_tube", 1, S));
        add(t, {2375}, callAll("set_led_light_rgb", 4, S));
        add(t, {2376}, call("set_led_light_color", 2, {arg(0), menuPlace("led_color", 1)}, S));
        add(t, {2377}, callAll("off_led_light", 1, S));
        // The choice "k_all" is written as 0, and anything else passes unchanged. A nested block
        // reads as empty text here, so it never matches and is passed on as a block.
        add(t, {2378}, call("set_rgb_led_module", 5, {arg(0), [](CodeGen &, const CodeArgs &a) {
            return CodeGen::argText(a, 1) == QLatin1String("k_all") ? CodeValue(QStringLiteral("0")) : a.at(1);
        }, arg(2), arg(3), arg(4)}, S));
        add(t, {2379}, callAll("set_rgb_led_strip", 5, S));
        add(t, {2380}, call("beep_play", 2, {menuPlace("pitch", 0), menuPlace("music_duration", 1)}, S));

        // One row per reading that takes a single argument, so that such a block needs just its id
        // and function name.
        struct OnePort
        {
            int id;
            const char *function;
        };
        // Two ids may share a function, as 2398 and 2399 do. The array goes away after the table
        // is built, but the names are string literals and stay.
        const OnePort onePort[] = {
            {2382, "gray_value"}, {2384, "flame_value"}, {2385, "temperature_value"},
            {2386, "humidity_value"}, {2387, "volume_value"}, {2388, "ambient_light_value"},
            {2389, "ultrasonic_detection_distance"}, {2390, "gas_pressure"},
            {2391, "infrared_value"}, {2392, "infrared_receiver"}, {2393, "human_infrared_value"},
            {2394, "potentiometer"}, {2398, "touch_button"}, {2399, "touch_button"},
            {2402, "limit_switch"}, {2403, "water_temperature"}, {2404, "analog_input"},
            {2407, "color_value"}, {2409, "get_AI_image"},
        };
        // The row {2384, "flame_value"} becomes an expression rule that calls flame_value with the
        // block's one argument.
        for (const OnePort &row : onePort)
            t.insert(row.id, callAll(row.function, 1, E));

        add(t, {2381}, call("gray_detected_line", 2, {arg(0), menuPlace("line_type", 1)}, E));
        // Only the second of the block's two arguments reaches the call.
        add(t, {2383}, call("integrated_gray_value", 2, {arg(1)}, E));
        add(t, {2395}, callAll("bluetooth_receiver", 0, E));
        add(t, {2396}, callAll("bluetooth_stick", 1, E));
        add(t, {2397}, call("jointed_arm", 2, {arg(0), menuPlace("XY_axis_options", 1)}, E));
        add(t, {2400}, callAll("key_button", 2, E));
        add(t, {2401}, call("gyroscope", 2, {arg(0), menuPlace("XYZ_axis_options", 1)}, E));
        add(t, {2405}, callAll("time_value", 0, E));
        // A statement among the readings: it gives no value.
        add(t, {2406}, callAll("reset_time_value", 0, S));
        add(t, {2408}, call("color_detected", 2, {arg(0), mapped(&CodeGen::colorIndex, 1)}, E));
        // Written by hand because the result is a comparison, not a call, so it must check the
        // argument count itself and give empty text when it is wrong. Argument 1 is not used.
        add(t, {2410}, [](CodeGen &p_gen, const CodeArgs &p_args) {
            if (p_args.size() != 3)
                return QString();
            // In C "(int)(x)" is a cast and in Python a call of int, so one text serves both
            // languages. The outer brackets keep the comparison whole inside a larger expression.
            return QStringLiteral("((int)(%1) == %2)")
                    .arg(p_gen.genArg(p_args.at(0)), CodeGen::aiImageName(CodeGen::argText(p_args, 2)));
        });

        // Of the nine block arguments, counted from 0, only 2, 5, 7 and 8 are written; the count
        // must still be nine for the indexes to fit.
        add(t, {2411}, call("patrol_integrated_init_r3", 9, {arg(2), arg(5), arg(7), arg(8)}, S));
        add(t, {2412}, callAll("patrol_speed", 1, S));
        add(t, {2413}, call("patrol_road", 3, {mapped(&CodeGen::intersectionName, 0), arg(1), arg(2)}, S));
        add(t, {2414}, callAll("patrol_time", 2, S));
        add(t, {2415}, call("patrol_turn", 3, {mapped(&CodeGen::turnName, 0), arg(1), arg(2)}, S));
        add(t, {2416}, callAll("start_motor_time", 3, S));
        // Argument 2 is written as a port and argument 3 as the name compareName gives; the others
        // pass in their order.
        add(t, {2417}, call("start_motor_sensor", 5, {arg(0), arg(1), port(2),
                                                      mapped(&CodeGen::compareName, 3), arg(4)}, S));
        return t;
    }();
    return table;
}

} // namespace code_gen

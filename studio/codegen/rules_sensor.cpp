/*
 * Registers the input blocks and a few related outputs. Sensors that take just a port differ only
 * in the function name, so a local table and a loop cover them; the others are listed one by one.
 * Reading is an expression, while resetting or writing is a statement.
 */
#include "ruletable.h"

// Sensors, timer, encoder, digital and analog inputs and outputs, EEPROM.
// The two colour sensor blocks differ between the languages and live with them.
void code_gen::addSensorRules(CodeGen::RuleTable &t)
{
    const Form E = Form::Expression;
    const Form S = Form::Statement;
    struct PortSensor
    {
        QVector<int> ids;
        const char *function;
    };
    // Holds the block ids and the API function they share. The array may end with this function,
    // since call copies the name into its rule.
    const PortSensor onePort[] = {
        {{200, 1005, 1030}, "get_ambient_light"},
        {{201, 1006, 1031}, "get_temperature"},
        {{202, 1008, 1028}, "get_single_grayscale"},
        {{203, 1009, 1033}, "get_flame"},
        {{205, 1001, 1025}, "get_infrared_distance"},
        {{206, 1002, 1023}, "touch_switch_pressed"},
        {{207, 1011, 1034}, "magnetic_detected"},
        {{211, 1013, 1029}, "get_ultrasonic_distance"},
        {{212, 1007, 1032}, "get_humidity"},
        {{214, 1014, 1035}, "get_sound_volume"},
        {{217, 1019, 1024}, "obstacle_infrared_detected"},
        {{600, 1100}, "get_digital_input"},
        {{601, 1101}, "get_analog_input"},
    };
    for (const PortSensor &row : onePort) {
        // Inserts directly because add takes an initializer list, which can't be made from a
        // QVector.
        for (int id : row.ids)
            t.insert(id, call(row.function, 1, {port(0)}, E));
    }

    add(t, {204, 1010}, call("ZW_AI", 1, {arg(0)}, E));
    add(t, {208, 1012}, call("button_pressed", 1, {mapped(&CodeGen::keyName, 0)}, E));
    add(t, {209, 1003}, literal("timer()", 0));
    add(t, {210, 1004}, statementLiteral("reset_timer()", 0));
    // Of the two slots only the second reaches the call.
    add(t, {213, 1000}, call("get_integrated_grayscale", 2, {arg(1)}, E));
    // Slot 0 is dropped here too; slot 2 is turned into a line colour name.
    add(t, {215, 1017}, call("integrated_grayscale_detected", 3,
                             {arg(1), mapped(&CodeGen::lineColorName, 2)}, E));
    add(t, {216, 1018, 1027}, helper(&CodeGen::genSingleGrayscaleDetected));
    add(t, {218, 1020}, call("get_bt_remote_control", 0, {}, E));
    add(t, {1015}, [](CodeGen &p_gen, const CodeArgs &p_args) {
        if (p_args.size() != 1)
            return QString();
        // Asked for as an expression, so no statement ending lands inside the conversion.
        const QString encoder = p_gen.genCall(QStringLiteral("motor_encoder"), p_args, false);
        if (p_gen.language() == CodeGen::CLanguage)
            return QStringLiteral("(int)") + encoder;
        // Python reads (int)(x) as a call of int, so the brackets around the value are needed; in
        // C the bare (int) is a cast.
        return QStringLiteral("(int)(") + encoder + QLatin1Char(')');
    });
    add(t, {1016}, call("reset_motor_encoder", 1, {arg(0)}, S));
    add(t, {189}, call("get_ultrasonic_distance_d4", 0, {}, E));
    add(t, {190}, call("obstacle_ultrasonic_detected_d4", 0, {}, E));
    add(t, {602, 1102}, helper(&CodeGen::genSetDigitalOutput));
    add(t, {603, 1103}, call("read_EEPROM", 1, {arg(0)}, E));
    add(t, {604, 1104}, call("write_EEPROM", 2, {arg(0), arg(1)}, S));
}

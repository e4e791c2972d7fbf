/*
 * Registers output blocks in two ways. Blocks whose slots fit the API call in their own order,
 * after at most a name lookup, are described in place by call; those that reorder, merge or
 * translate slots go to a generator helper, which checks the count itself. Ids listed together
 * share one rule and so must have the same slots.
 */
#include "ruletable.h"

// Displays, lights, magnets and sound. The text display and the custom LED matrix
// are written differently by the two languages and live with them.
void code_gen::addDisplayRules(CodeGen::RuleTable &t)
{
    const Form S = Form::Statement;
    add(t, {106, 908}, helper(&CodeGen::genSetLight));
    add(t, {107, 909, 926}, helper(&CodeGen::genSetMagnet));
    // Writes play_sound, as does the next rule; only the lookup of the sound name differs.
    add(t, {108}, helper(&CodeGen::genPlaySoundPro));
    add(t, {907}, helper(&CodeGen::genPlaySound));
    add(t, {113, 910, 927}, helper(&CodeGen::genDisplayEmotion));
    add(t, {114, 911, 929}, helper(&CodeGen::genDisplaySymbol));
    add(t, {116, 913, 928}, helper(&CodeGen::genOffEmotion));
    add(t, {121}, helper(&CodeGen::genSetRgb));
    add(t, {123, 917, 933}, helper(&CodeGen::genSetRgbColor));
    add(t, {924}, helper(&CodeGen::genBeepPlay));
    add(t, {925}, helper(&CodeGen::genBeepTone));
    add(t, {186}, helper(&CodeGen::genPlaySoundD4));

    add(t, {117, 914, 931}, call("off_LED", 1, {port(0)}, S));
    add(t, {118}, call("display_digital_tube", 2, {port(0), arg(1)}, S));
    add(t, {119}, call("display_digital_tube_score", 3, {port(0), arg(1), arg(2)}, S));
    add(t, {120}, call("off_digital_tube", 1, {port(0)}, S));
    // The three colour parts come from slots of their own here, while genSetRgb splits one colour
    // text for the same set_RGB call.
    add(t, {122, 916, 932}, call("set_RGB", 4, {port(0), arg(1), arg(2), arg(3)}, S));
    add(t, {124, 918, 934}, call("off_RGB_color", 1, {port(0)}, S));
    add(t, {125}, call("recorder", 1, {port(0)}, S));
    // The empty list goes with a count of 0: a block that brings a slot gives empty text.
    add(t, {126}, call("play_record", 0, {}, S));
    add(t, {915}, call("read_number", 1, {arg(0)}, S));
    add(t, {185}, call("set_control_light_d4", 1, {mapped(&CodeGen::colorNameD4, 0)}, S));
    add(t, {187}, call("set_ultrasonic_light_d4", 1, {mapped(&CodeGen::switchName, 0)}, S));
    add(t, {188}, call("read_number_d4", 1, {arg(0)}, S));
    add(t, {1900}, call("display_digital_tube_r7", 2, {port(0), arg(1)}, S));
    add(t, {1901}, call("clear_digital_tube_r7", 1, {port(0)}, S));
    add(t, {1902}, call("display_screen", 1, {arg(0)}, S));
    add(t, {1903}, call("clear_screen", 0, {}, S));
}

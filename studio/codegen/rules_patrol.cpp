/*
 * Registers the line-following blocks, whose initialisation goes to helpers because their slots
 * don't map one to one onto the call. The remaining rules are fixed texts or calls built from the
 * slots in order.
 */
#include "ruletable.h"

// Line following.
void code_gen::addPatrolRules(CodeGen::RuleTable &t)
{
    const Form S = Form::Statement;
    add(t, {700, 1201}, helper(&CodeGen::genPatrolSingleInit));
    add(t, {701, 1200}, helper(&CodeGen::genPatrolIntegratedInit));
    add(t, {1203}, helper(&CodeGen::genPatrolOmniSingleInit));
    add(t, {1204}, helper(&CodeGen::genPatrolOmniIntegratedInit));
    // Keeps its semicolon in Python too.
    add(t, {702}, literal("patrol_ambient_detection();\n", 0));
    add(t, {703}, call("patrol_speed", 1, {arg(0)}, S));
    // The first slot holds a menu item that must become an API name; the two others are values and
    // stay unchanged.
    add(t, {704}, call("patrol_road", 3, {mapped(&CodeGen::intersectionName, 0), arg(1), arg(2)}, S));
    add(t, {705}, call("patrol_time", 2, {arg(0), arg(1)}, S));
    add(t, {706}, call("patrol_turn", 3, {mapped(&CodeGen::turnName, 0), arg(1), arg(2)}, S));
    add(t, {707}, call("start_motor_time", 3, {arg(0), arg(1), arg(2)}, S));
    add(t, {708}, call("start_motor_angle", 3, {arg(0), arg(1), arg(2)}, S));
    add(t, {709, 1202}, helper(&CodeGen::genStartMotorSensor));
    // Unlike the fixed text of 702, this one takes its ending from the language.
    add(t, {710}, statementLiteral("patrol_button()", 0));

    // The d4 calls take their slots without any name lookup, so only the count is given.
    add(t, {711}, callAll("patrol_road_d4", 2, S));
    add(t, {712}, callAll("patrol_time_d4", 2, S));
    add(t, {713}, callAll("patrol_turn_d4", 2, S));
    add(t, {714}, callAll("patrol_move_time_d4", 3, S));
    add(t, {715}, callAll("patrol_move_angle_d4", 3, S));
    add(t, {717}, callAll("patrol_turnleft_d4", 1, S));
    add(t, {718}, callAll("patrol_turnright_d4", 1, S));
}

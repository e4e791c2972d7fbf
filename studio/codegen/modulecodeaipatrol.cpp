/*
 * Maps the lane patrol and AI module blocks to robot API calls. generate passes the rules function
 * itself, not its result, to generateFrom, so the table is built on the first id within the
 * module's range and kept from then on.
 */
#include "modulecodeaipatrol.h"

#include "ruletable.h"

namespace code_gen {

bool ModuleCodeAiPatrol::generate(CodeGen *p_gen, int p_id, const CodeArgs &p_args, QString &p_output)
{
    return generateFrom(&rules, p_gen, p_id, p_args, p_output);
}

// Menu positions here come straight from the menu table, without the logged lookup.
const CodeGen::RuleTable &ModuleCodeAiPatrol::rules()
{
    static const CodeGen::RuleTable table = [] {
        const Form S = Form::Statement;
        const Form E = Form::Expression;
        CodeGen::RuleTable t;
        // Ids listed together share one rule and so give the same call.
        add(t, {2502, 2515}, call("Init_lane", 5, {arg(0), menuOffset("patrol_mode", 1, 0), arg(2),
                                                   arg(3), arg(4)}, S));
        add(t, {2503}, call("patr_road1", 3, {menuOffset("crosswalk", 0, 0), arg(1), arg(2)}, S));
        add(t, {2504}, callAll("patr_time1", 2, S));
        add(t, {2505}, callAll("patr_turn1", 3, S));
        add(t, {2506}, callAll("patr_XL", 1, S));
        add(t, {2507}, call("patr_road2", 3, {menuOffset("intersections", 0, 0), arg(1), arg(2)}, S));
        add(t, {2508}, callAll("patr_time2", 2, S));
        add(t, {2509}, callAll("patr_turn2", 3, S));
        add(t, {2510}, callAll("patr_XX", 1, S));
        add(t, {2511, 2512, 2516, 2517},
            call("AI_read_value", 2, {arg(0), menuOffset("data_catalog", 1, 1)}, E));
        // These blocks have one argument; the constant fills the second place of the call.
        add(t, {2513, 2518}, call("AI_read_value", 1, {arg(0), constant("1")}, E));
        // The 2 counts the block's arguments, not the three values written into the call.
        add(t, {2514, 2519}, call("AI_set", 2, {arg(0), constant("127"), menuOffset("ai_status", 1, 1)}, S));
        return t;
    }();
    return table;
}

} // namespace code_gen

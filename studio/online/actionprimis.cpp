/*
 * Ties numeric block ids to the routines that carry them out. A table built on first use holds one
 * row per routine, with a name, the ids that share it and a callable; registerPrimitives passes
 * the whole table to registerRows.
 */
#include "actionprimis.h"

#include "actionroutines.h"

namespace primitives {

namespace {

// Adapts a routine that takes a style to the two-argument callable a row holds, by supplying a
// default ActionStyle on each call. The routine is captured by value, because the callable
// outlives this function's parameters.
FamilyRow row(const char *p_name, QVector<int> p_ids, ActionRoutine p_routine)
{
    return {p_name, std::move(p_ids), [p_routine](const ScriptBlock *p_block, bleCommThread *p_thread) {
                return p_routine(p_block, p_thread, ActionStyle());
            }};
}

}  // namespace

ActionPrimis::ActionPrimis(QObject *p_parent) : Primitives(p_parent) {}

void ActionPrimis::registerPrimitives()
{
    registerRows(rows());
}

const QVector<FamilyRow> &ActionPrimis::rows()
{
    // Being a static local, the table is built once and the returned reference stays valid for
    // later callers. No id stands in two rows, so each leads to one routine; 147 and 159, for
    // example, both run primiMoveCycles. Keep ids unique when adding to a row.
    static const QVector<FamilyRow> table = {
        row("primiMotor", {100, 140, 150, 162, 900}, primiMotor),
        row("primiStopMotor", {104, 155, 167, 906}, primiStopMotor),
        row("primiStopMotorPort", {143}, primiStopMotorPort),
        row("primiReverseMotor", {103, 905}, primiReverseMotor),
        row("primiTwoMotors", {127, 141, 153, 165}, primiTwoMotors),
        row("primiTwoMotorsTime", {142, 154, 166, 903}, primiTwoMotorsTime),
        row("primiMove", {128, 136, 144, 156}, primiMove),
        row("primiMoveTime", {129, 137, 145, 157}, primiMoveTime),
        row("primiMoveDistance", {130, 138, 146, 158}, primiMoveDistance),
        row("primiMoveCycles", {147, 159}, primiMoveCycles),
        row("primiMoveDoubleCycles", {148, 160}, primiMoveDoubleCycles),
        row("primiStopMove", {131, 139, 149, 161}, primiStopMove),
        row("primiMotorDirection", {151, 163}, primiMotorDirection),
        row("primiMotorCycles", {152, 164}, primiMotorCycles),
        row("primiElectromagnet", {107, 909, 926, 937, 948}, primiElectromagnet),
        row("primiSound", {108, 907}, primiSound),
        row("primiBuzzer", {924, 935, 946}, primiBuzzer),
        row("primiBuzzerNote", {925, 936, 947}, primiBuzzerNote),
        row("primiLedEmotion", {113, 910, 927, 938, 949}, primiLedEmotion),
        row("primiLedEmotionOff", {116, 913, 928, 939, 950}, primiLedEmotionOff),
        row("primiLedSymbol", {114, 911, 929}, primiLedSymbol),
        row("primiLedSymbolRows", {940, 951}, primiLedSymbolRows),
        row("primiLedCustom", {115, 912, 930, 941, 952}, primiLedCustom),
        row("primiLedOff", {117, 914, 931, 942, 953}, primiLedOff),
        row("primiLightRgb", {122, 916, 932, 943, 954}, primiLightRgb),
        row("primiLight9Color", {123, 917, 933, 944, 955}, primiLight9Color),
        row("primiLightOff", {124, 918, 934, 945, 956}, primiLightOff),
    };
    return table;
}

}  // namespace primitives

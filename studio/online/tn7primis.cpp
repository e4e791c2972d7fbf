/*
 * Builds the table that ties block ids to the code that runs them on a model with a single
 * peripheral port. Three small adapters bind that port in: action() for motor and light routines,
 * onPort() for sensor reporters and hat() for event hats. registerPrimitives() hands the finished
 * table to registerRows().
 */
#include "tn7primis.h"

#include "actionroutines.h"
#include "framefunctions.h"
#include "hatloop.h"

namespace primitives {

namespace {

// The model's one peripheral port: its blocks show a port label without choices.
constexpr int kPeripheralPort = 3;

FamilyRow action(const char *p_name, QVector<int> p_ids, ActionRoutine p_routine)
{
    ActionStyle style;
    style.fixedPort = kPeripheralPort;
    // The style is captured by value, since the row outlives this call.
    return {p_name, std::move(p_ids), [p_routine, style](const ScriptBlock *p_block, bleCommThread *p_thread) {
                return p_routine(p_block, p_thread, style);
            }};
}

// The block is ignored: the port is fixed, so the query gets it from here.
PrimitiveFn onPort(double (*p_query)(bleCommThread *, int))
{
    return [=](const ScriptBlock *, bleCommThread *p_thread) { return p_query(p_thread, kPeripheralPort); };
}

PrimitiveFn hat(double (*p_query)(bleCommThread *, int), const char *p_logLabel = nullptr)
{
    return [=](const ScriptBlock *p_hat, bleCommThread *p_thread) {
        // The query goes in as a callable, so hatLoop() can take a fresh reading whenever it needs
        // one.
        return hatLoop(p_hat, p_thread, [=] { return p_query(p_thread, kPeripheralPort); }, p_logLabel);
    };
}

}  // namespace

tn7Primis::tn7Primis(QObject *p_parent) : Primitives(p_parent) {}

void tn7Primis::registerPrimitives()
{
    registerRows(rows());
}

const QVector<FamilyRow> &tn7Primis::rows()
{
    // Built on the first call and kept for the process, so the returned reference stays valid.
    static const QVector<FamilyRow> table = {
        action("primiMotor", {173}, primiMotor),
        action("primiMotorDirection", {174}, primiMotorDirection),
        action("primiStopMotor", {175}, primiStopMotor),
        action("primiLedSymbolRows", {968}, primiLedSymbolRows),
        action("primiLedCustom", {969}, primiLedCustom),
        action("primiLedOff", {970}, primiLedOff),
        action("primiLightRgb", {971}, primiLightRgb),
        action("primiLight9Color", {972}, primiLight9Color),
        action("primiLightOff", {973}, primiLightOff),
        {"primiTouch", {1081}, onPort(isTouchPressed)},
        {"primiUltrasonic", {1082}, onPort(readUltrasonic)},
        {"primiUltrasonicDetect", {1083}, onPort(isUltrasonicObstacle)},
        {"checkTouchPressed", {1314}, hat(isTouchPressed)},
        {"checkUltrasonicObstacle", {1315}, hat(isUltrasonicObstacle, "checkUltrasonicObstacle ")},
    };
    return table;
}

}  // namespace primitives

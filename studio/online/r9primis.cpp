/*
 * Connects a family's block ids to the routines that perform them. Action blocks mostly go to
 * shared routines, which receive this family's ActionStyle through action(). Sensor blocks query a
 * port and then scale the raw value to percent or compare it with thresholds, and hat blocks hand
 * such a query to hatLoop() as their condition. Most routines that need a port take it from the
 * menu in argument 0 through portOf(), so that argument has to come first in those blocks.
 */
#include "r9primis.h"

#include "actionroutines.h"
#include "blecommthread.h"
#include "framefunctions.h"
#include "hatloop.h"
#include "primiargs.h"
#include "protocol.h"
#include "scriptblock.h"

#include <QDebug>

namespace primitives {

namespace {

constexpr int kSteeringSends = 5;
// The integrated gray routines use this port and leave argument 0 unread; their menus start at
// argument 1.
constexpr int kIntegratedGrayPort = 5;

// Sets the two values in which this family departs from ActionStyle's defaults. It is built anew
// for each call, so scripts share no style object.
ActionStyle r9Style()
{
    ActionStyle style;
    style.pauseMs = 5;
    style.stopAllTimeoutMs = kMotionTimeoutMs;
    return style;
}

// Adapts a routine with three parameters to the two that a table entry is called with, by adding
// the style.
FamilyRow action(const char *p_name, QVector<int> p_ids, ActionRoutine p_routine)
{
    return {p_name, std::move(p_ids), [p_routine](const ScriptBlock *p_block, bleCommThread *p_thread) {
                return p_routine(p_block, p_thread, r9Style());
            }};
}

// The first option is port 1, so the 0-based menu position is raised by one.
int portOf(const ScriptBlock *p_block, bleCommThread *p_thread)
{
    return p_thread->menuIndex(p_block, 0) + 1;
}

double primiMoveLogged(const ScriptBlock *p_block, bleCommThread *p_thread)
{
    qDebug() << "r9Primis::primiMove";
    return primiMove(p_block, p_thread, r9Style());
}

double primiSteering(const ScriptBlock *p_block, bleCommThread *p_thread)
{
    // The angle is limited to a range that does not fit one signed byte in general use with the
    // high byte, so it is split below.
    const int angle = limitedArg(p_thread, p_block, 2, -120, 120);
    const int port = portOf(p_block, p_thread);
    const int speed = limitedArg(p_thread, p_block, 1, 0, 100);
    // The angle takes two bytes, low one first. For -120 the low byte is 88 and angle >> 8 is -1,
    // which gives FF, so the sign survives.
    QByteArray frame = commandFrame(protocol::CmdSteering, {port, speed, angle, angle >> 8});
    // One sequence number for all the sends: the servo takes the first that arrives.
    frame = protocol::finishFrame(frame, true);
    // The replies are dropped, so an answer does not end the loop early. A stop request does, and
    // one made before the first send keeps the frame from going out at all.
    for (int send = 0; send < kSteeringSends && !p_thread->stopRequested(); ++send) {
        p_thread->sendRequest(frame);
        p_thread->getResponse(0);
    }
    return 0.0;
}

double primiSteeringRotate(const ScriptBlock *p_block, bleCommThread *p_thread)
{
    sendCommand(p_thread, commandFrame(protocol::CmdSteeringRotate,
                                       {portOf(p_block, p_thread), limitedArg(p_thread, p_block, 1, -100, 100)}));
    return 0.0;
}

// Finishes and sends the frame by hand, which keeps both the frame and the reply available for the
// log line.
double primiRestoreTorque(const ScriptBlock *, bleCommThread *p_thread)
{
    const QByteArray frame = protocol::finishFrame(commandFrame(protocol::CmdRestoreTorque, {}), true);
    p_thread->sendRequest(frame);
    const QByteArray reply = p_thread->getResponse(0);
    qDebug() << "r9Primis::primiRestoreTorque" << frame.toHex() << reply.toHex();
    return 0.0;
}

// Shared by thirteen block ids in the table; performing them sends nothing and yields 0.
double primiNoOp(const ScriptBlock *, bleCommThread *)
{
    return 0.0;
}

// Builds an entry from any query that takes a thread and a port. Yes-or-no queries keep the scale
// of 1; with 100.0 / 2048.0 a raw 1024 becomes 50. The result is not clamped, so a raw value above
// full scale gives more than 100.
PrimitiveFn onPort(double (*p_query)(bleCommThread *, int), double p_scale = 1.0)
{
    return [=](const ScriptBlock *p_block, bleCommThread *p_thread) {
        return p_query(p_thread, portOf(p_block, p_thread)) * p_scale;
    };
}

// Swaps the parameters of readGray() into the order that onPort() expects.
double readGrayOf(bleCommThread *p_thread, int p_port)
{
    return readGray(p_port, p_thread);
}

// One of the family's own queries: the raw value scaled to percent of the full scale.
PrimitiveFn percentOf(int p_subCommand, double p_fullScale)
{
    return [=](const ScriptBlock *p_block, bleCommThread *p_thread) {
        // Multiplying by 100.0 first keeps the division in floating point: 800 of 3200 gives 25.
        // Nothing limits the result to 100.
        return queryRaw(p_thread, p_subCommand, portOf(p_block, p_thread)) * 100.0 / p_fullScale;
    };
}

double primiGrayDetect(const ScriptBlock *p_block, bleCommThread *p_thread)
{
    const double value = readGray(portOf(p_block, p_thread), p_thread);
    const bool bright = p_thread->menuIndex(p_block, 1) == 0;
    // The two thresholds leave a gap: from 400 to 1000 inclusive the reading is neither bright nor
    // dark, and both options answer 0. A reading of 700 is such a case.
    return (bright ? value > 1000 : value < 400) ? 1.0 : 0.0;
}

double primiIntegGrayDetect(const ScriptBlock *p_block, bleCommThread *p_thread)
{
    // The position in argument 1 is passed on counted from 0, unlike a port number.
    const double value = readIntegratedGray(kIntegratedGrayPort, p_thread->menuIndex(p_block, 1), p_thread);
    const bool bright = p_thread->menuIndex(p_block, 2) == 0;
    // Same scheme as primiGrayDetect() with a wider gap: readings from 500 to 1500 inclusive
    // satisfy neither option.
    return (bright ? value > 1500 : value < 500) ? 1.0 : 0.0;
}

double primiIntegGray(const ScriptBlock *p_block, bleCommThread *p_thread)
{
    // Full scale is 2500 here, not the 3200 of the single gray sensor, so a raw 1250 gives 50.
    return readIntegratedGray(kIntegratedGrayPort, p_thread->menuIndex(p_block, 1), p_thread) * 100.0 / 2500.0;
}

double primiMagnetic(const ScriptBlock *p_block, bleCommThread *p_thread)
{
    // The comparison is strict: a raw value of exactly 1000 counts as not detected.
    return queryRaw(p_thread, protocol::SubMagnetic, portOf(p_block, p_thread)) > 1000 ? 1.0 : 0.0;
}

PrimitiveFn hat(double (*p_query)(bleCommThread *, int), const char *p_logLabel = nullptr)
{
    return [=](const ScriptBlock *p_hat, bleCommThread *p_thread) {
        // The port is read once, before the loop starts, and captured by value, so each check of
        // the condition queries the same port.
        const int port = portOf(p_hat, p_thread);
        return hatLoop(p_hat, p_thread, [=] { return p_query(p_thread, port); }, p_logLabel);
    };
}

}  // namespace

r9Primis::r9Primis(QObject *p_parent) : Primitives(p_parent) {}

void r9Primis::registerPrimitives()
{
    registerRows(rows());
}

// Built on the first call and kept until the program ends. The entries capture their settings by
// value and hold no state of a run.
const QVector<FamilyRow> &r9Primis::rows()
{
    static const QVector<FamilyRow> table = {
        {"primiMove", {2418}, primiMoveLogged},
        action("primiMoveTime", {2419}, primiMoveTime),
        action("primiMoveCycles", {2420}, primiMoveCycles),
        action("primiMoveDoubleCycles", {2421}, primiMoveDoubleCycles),
        action("primiStopMove", {2422}, primiStopMove),
        action("primiMotor", {2423}, primiMotor),
        action("primiMotorDirection", {2424}, primiMotorDirection),
        action("primiMotorCycles", {2425}, primiMotorCycles),
        action("primiTwoMotors", {2426}, primiTwoMotors),
        action("primiTwoMotorsTime", {2427}, primiTwoMotorsTime),
        action("primiStopMotor", {2428}, primiStopMotor),
        {"primiSteering", {2429}, primiSteering},
        {"primiSteeringRotate", {2430}, primiSteeringRotate},
        {"primiRestoreTorque", {2431}, primiRestoreTorque},
        action("primiBuzzerNote", {2432}, primiBuzzerNote),
        action("primiLedSymbolRows", {2433}, primiLedSymbolRows),
        action("primiLedCustom", {2434}, primiLedCustom),
        action("primiLedOff", {2435}, primiLedOff),
        action("primiLightRgb", {2436}, primiLightRgb),
        action("primiLight9Color", {2437}, primiLight9Color),
        action("primiLightOff", {2438}, primiLightOff),
        {"primiNoOp", {2441, 2442, 2443, 2461, 2462, 2463, 2464, 2465, 2466, 2467, 2468, 2469, 2470}, primiNoOp},
        {"primiTouch", {2444}, onPort(isTouchPressed)},
        {"primiInfraredDetect", {2445}, onPort(isInfraredObstacle)},
        {"primiInfraRed", {2446}, onPort(readInfrared, 100.0 / 2048.0)},
        {"primiGrayDetect", {2447}, primiGrayDetect},
        {"primiGray", {2448}, onPort(readGrayOf, 100.0 / 3200.0)},
        {"primiIntegGrayDetect", {2449}, primiIntegGrayDetect},
        {"primiIntegGray", {2450}, primiIntegGray},
        {"primiUltrasonic", {2451}, onPort(readUltrasonic)},
        {"primiUltrasonicDetect", {2452}, onPort(isUltrasonicObstacle)},
        {"primiLight", {2453}, percentOf(protocol::SubLight, 3200)},
        {"primiFlame", {2454}, percentOf(protocol::SubFlame, 3200)},
        {"primiMagnetic", {2455}, primiMagnetic},
        {"primiVolume", {2456}, percentOf(protocol::SubVolume, 3200)},
        {"primiAnalogInput", {2457}, percentOf(protocol::SubGray, 3200)},
        {"checkTouchPressed", {2458}, hat(isTouchPressed)},
        {"checkInfraredObstacle", {2459}, hat(isInfraredObstacle)},
        {"checkUltrasonicObstacle", {2460}, hat(isUltrasonicObstacle, "checkUltrasonicObstacle ")},
    };
    return table;
}

}  // namespace primitives

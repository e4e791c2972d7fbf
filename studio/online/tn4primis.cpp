/*
 * Supplies the primitives of one robot model: motion, peripheral outputs, sensor readings and hats
 * driven by a sensor. rows() pairs names and block ids with functions, and registerPrimitives()
 * passes them to registerRows(). Shared action routines learn what is special to this model from
 * an ActionStyle that motion() or peripheral() supplies at each call. Sensor and hat functions get
 * their port from portOf(), query through the script thread and return a scaled reading or 1.0 or
 * 0.0.
 */
#include "tn4primis.h"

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

// Encoder counts per degree of this model's wheels.
constexpr double kTn4CountFactor = 1.6419753086419777;
// Peripheral ports C and D follow motor ports A and B.
constexpr int kFirstPeripheralPort = 3;

// At this factor a full turn of 360 degrees is about 591 encoder counts.
ActionStyle motorStyle()
{
    ActionStyle style;
    style.countFactor = kTn4CountFactor;
    style.fixedDrivePorts = true;
    return style;
}

// Shares its first port with portOf(), so outputs and sensors move together if that constant
// changes.
ActionStyle peripheralStyle()
{
    ActionStyle style;
    style.portBase = kFirstPeripheralPort;
    return style;
}

// Wraps a shared routine as a table row. The style is made anew for each call, so calls share no
// style state.
FamilyRow motion(const char *p_name, QVector<int> p_ids, ActionRoutine p_routine)
{
    return {p_name, std::move(p_ids), [p_routine](const ScriptBlock *p_block, bleCommThread *p_thread) {
                return p_routine(p_block, p_thread, motorStyle());
            }};
}

// Wraps like motion(), but sets only the port base; a motor routine placed here would run without
// this model's count factor.
FamilyRow peripheral(const char *p_name, QVector<int> p_ids, ActionRoutine p_routine)
{
    return {p_name, std::move(p_ids), [p_routine](const ScriptBlock *p_block, bleCommThread *p_thread) {
                return p_routine(p_block, p_thread, peripheralStyle());
            }};
}

// The first menu entry has position 0 and gives port 3, the second gives port 4.
int portOf(const ScriptBlock *p_block, bleCommThread *p_thread)
{
    return p_thread->menuIndex(p_block, 0) + kFirstPeripheralPort;
}

double primiDoubleMotorTime(const ScriptBlock *p_block, bleCommThread *p_thread)
{
    qDebug() << " tn4Primis::primiDoubleMotorTime ";
    // Arguments 0 and 2 are not read, because the motor ports are fixed at 1 and 2 below.
    const int powerA = limitedArg(p_thread, p_block, 1, -100, 100);
    const int powerB = limitedArg(p_thread, p_block, 3, -100, 100);
    const float seconds = p_thread->argValue(p_block, 4);
    // Decides only whether the powers are logged; timedRun() gets the seconds as they came. The
    // value is limited before the cast because converting a negative float to unsigned is
    // undefined.
    if (unsigned(limitedFloat(seconds, 0.0f, 60.0f) * 1000.0f) >= 5)
        qDebug() << " tn4Primis::primiDoubleMotorTime 2 " << 1 << powerA << 2 << powerB;
    timedRun(p_thread, 1, powerA, 2, powerB, seconds);
    return 0.0;
}

// Adapts a query that takes a thread and a port to the form the table needs; the port is read anew
// at each call.
PrimitiveFn onPort(double (*p_query)(bleCommThread *, int))
{
    return [=](const ScriptBlock *p_block, bleCommThread *p_thread) { return p_query(p_thread, portOf(p_block, p_thread)); };
}

double primiInfraRed(const ScriptBlock *p_block, bleCommThread *p_thread)
{
    const double value = readInfrared(p_thread, portOf(p_block, p_thread));
    qDebug() << "primiInfraRed " << value;
    // A reading of 512 gives 25.0.
    return value * 100.0 / 2048.0;
}

double primiGrayDetect(const ScriptBlock *p_block, bleCommThread *p_thread)
{
    const double value = readGray(portOf(p_block, p_thread), p_thread);
    const bool bright = p_thread->menuIndex(p_block, 1) == 0;
    // Readings from 400 to 1000 give 0.0 for either option.
    return (bright ? value > 1000 : value < 400) ? 1.0 : 0.0;
}

double primiGray(const ScriptBlock *p_block, bleCommThread *p_thread)
{
    return readGray(portOf(p_block, p_thread), p_thread) * 100.0 / 2500.0;
}

// Parses the reply itself so that one it cannot read is logged with its bytes. An empty reply
// gives 0.0 without a log line, so callers cannot tell it from a real reading of 0.
double primiLightZippa(const ScriptBlock *p_block, bleCommThread *p_thread)
{
    const QByteArray reply = queryReply(p_thread, protocol::SubLight, portOf(p_block, p_thread));
    int value = 0;
    if (protocol::parseQueryValue(reply, protocol::SubLight, value))
        return value * 100.0 / 2048.0;
    if (!reply.isEmpty())
        qDebug() << "primiLight_zippa  : " << reply.toHex() << int(protocol::SubLight);
    return 0.0;
}

// rows() passes 1 for primiTemperature and 0 for primiHumidity.
PrimitiveFn climate(int p_which)
{
    return [=](const ScriptBlock *p_block, bleCommThread *p_thread) {
        return readClimate(p_thread, portOf(p_block, p_thread), p_which);
    };
}

// With a full scale of 2000, a reading of 500 gives 25.0; higher readings are not capped at 100.
PrimitiveFn percentOf(int p_subCommand, double p_fullScale)
{
    return [=](const ScriptBlock *p_block, bleCommThread *p_thread) {
        return queryRaw(p_thread, p_subCommand, portOf(p_block, p_thread)) * 100.0 / p_fullScale;
    };
}

// Strict limit: a reading of 1000 gives 0.0 and 1001 gives 1.0.
double primiMagnetic(const ScriptBlock *p_block, bleCommThread *p_thread)
{
    return queryRaw(p_thread, protocol::SubMagnetic, portOf(p_block, p_thread)) > 1000 ? 1.0 : 0.0;
}

// Takes 2048 as full scale, where primiGray() takes 2500. A reply that does not parse gives 0.0.
double primiAnalogInputZippa(const ScriptBlock *p_block, bleCommThread *p_thread)
{
    const QByteArray reply = queryReply(p_thread, protocol::SubGray, portOf(p_block, p_thread));
    qDebug() << "primiAnalogInputZippa: " << reply.size() << " [" << reply.toHex() << "]";
    int value = 0;
    return protocol::parseQueryValue(reply, protocol::SubGray, value) ? value * 100.0 / 2048.0 : 0.0;
}

// The port is worked out once, before hatLoop() starts, so the query keeps the same port for as
// long as the loop runs. Without a label, hatLoop() gets a null pointer.
PrimitiveFn hat(double (*p_query)(bleCommThread *, int), const char *p_logLabel = nullptr)
{
    return [=](const ScriptBlock *p_hat, bleCommThread *p_thread) {
        const int port = portOf(p_hat, p_thread);
        return hatLoop(p_hat, p_thread, [=] { return p_query(p_thread, port); }, p_logLabel);
    };
}

}  // namespace

tn4Primis::tn4Primis(QObject *p_parent) : Primitives(p_parent) {}

void tn4Primis::registerPrimitives()
{
    registerRows(rows());
}

// Built on the first call and kept, so the returned reference stays valid. Shared routines must go
// through motion() or peripheral() to get their style; functions with the block and thread
// signature go in directly.
const QVector<FamilyRow> &tn4Primis::rows()
{
    static const QVector<FamilyRow> table = {
        motion("primiMoveCycles", {168}, primiMoveCycles),
        motion("primiMoveDoubleCycles", {169}, primiMoveDoubleCycles),
        motion("primiMotorCycles", {170}, primiMotorCycles),
        motion("primiTwoMotors", {171}, primiTwoMotors),
        {"primiDoubleMotorTime", {172}, primiDoubleMotorTime},
        peripheral("primiBuzzer", {957}, primiBuzzer),
        peripheral("primiBuzzerNote", {958}, primiBuzzerNote),
        peripheral("primiElectromagnet", {959}, primiElectromagnet),
        peripheral("primiLedEmotion", {960}, primiLedEmotion),
        peripheral("primiLedEmotionOff", {961}, primiLedEmotionOff),
        peripheral("primiLedSymbolRows", {962}, primiLedSymbolRows),
        peripheral("primiLedCustom", {963}, primiLedCustom),
        peripheral("primiLedOff", {964}, primiLedOff),
        peripheral("primiLightRgb", {965}, primiLightRgb),
        peripheral("primiLight9Color", {966}, primiLight9Color),
        peripheral("primiLightOff", {967}, primiLightOff),
        {"primiTouch", {1066}, onPort(isTouchPressed)},
        {"primiInfraredDetect", {1067}, onPort(isInfraredObstacle)},
        {"primiInfraRed", {1068}, primiInfraRed},
        {"primiGrayDetect", {1070}, primiGrayDetect},
        {"primiGray", {1071}, primiGray},
        {"primiUltrasonic", {1072}, onPort(readUltrasonic)},
        {"primiUltrasonicDetect", {1073}, onPort(isUltrasonicObstacle)},
        {"primiLight_zippa", {1074}, primiLightZippa},
        {"primiTemperature", {1075}, climate(1)},
        {"primiHumidity", {1076}, climate(0)},
        {"primiFlame", {1077}, percentOf(protocol::SubFlame, 2000)},
        {"primiMagnetic", {1078}, primiMagnetic},
        {"primiVolume", {1079}, percentOf(protocol::SubVolume, 2048)},
        {"primiAnalogInputZippa", {1080}, primiAnalogInputZippa},
        {"checkTouchPressed", {1311}, hat(isTouchPressed)},
        {"checkInfraredObstacle", {1312}, hat(isInfraredObstacle)},
        {"checkUltrasonicObstacle", {1313}, hat(isUltrasonicObstacle, "checkUltrasonicObstacle ")},
    };
    return table;
}

}  // namespace primitives

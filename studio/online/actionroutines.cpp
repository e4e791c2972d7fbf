/*
 * Turns the motor, sound, light and electromagnet blocks of a script into command frames and sends
 * them over the script's own thread. A routine reads its arguments by slot index through the
 * thread, limits them where needed, builds the frame and sends it; the result is 0.0 because these
 * blocks act and report nothing. Movements measured in counts go through sendMotion, which also
 * waits for the motor response, while timed ones go through timedRun, which sleeps and then sends
 * zero powers. ActionStyle carries what differs between models, such as port numbering, count
 * factor and pause, so one routine can serve several of them. No state is kept between calls
 * except the constant tune table.
 */
#include "actionroutines.h"

#include "blecommthread.h"
#include "codegen.h"
#include "commonhelper.h"
#include "framefunctions.h"
#include "ledtables.h"
#include "onlinemath.h"
#include "primiargs.h"
#include "protocol.h"
#include "scriptblock.h"

#include <QColor>
#include <QHash>

namespace primitives {

namespace {

constexpr unsigned int kSoundPauseMs = 1000;
constexpr unsigned int kShortestRunMs = 5;
constexpr float kMostTurns = 30.0f;

// Menu options count from 0 and ports from 1, so option 2 is port 3. The thread's menuIndex gives
// -1 for an argument that is absent or not a slot, which comes out here as 0.
int motorPort(const ScriptBlock *p_block, bleCommThread *p_thread, int p_index)
{
    return p_thread->menuIndex(p_block, p_index) + 1;
}

// A fixed port wins over the menu, so two calls for different slots then give the same port.
// Otherwise the base shifts the option: with portBase 1, option 0 is port 1; with portBase 0 it
// would be port 0.
int peripheralPort(const ScriptBlock *p_block, bleCommThread *p_thread, int p_index, const ActionStyle &p_style)
{
    if (p_style.fixedPort != 0)
        return p_style.fixedPort;
    return p_thread->menuIndex(p_block, p_index) + p_style.portBase;
}

// The sleep ends early on a stop request, so a long model pause does not hold up stopping a
// script.
void pause(bleCommThread *p_thread, const ActionStyle &p_style)
{
    if (p_style.pauseMs > 0)
        p_thread->sleepMs(p_style.pauseMs);
}

// The move blocks share one layout: slot 2 is the direction menu, slot 3 the speed and slot 4 the
// amount, which the callers read themselves. Speed is limited to 0..100 because the signs come
// from the direction.
Powers movePowers(const ScriptBlock *p_block, bleCommThread *p_thread)
{
    return directionPowers(p_thread->menuIndex(p_block, 2), limitedArg(p_thread, p_block, 3, 0, 100));
}

// The count is passed whole and again shifted right by 8, so that it spans two frame bytes: for
// 864 (0x360) the second value is 3.
QByteArray distanceFrame(const Powers &p_powers, int p_counts)
{
    return commandFrame(protocol::CmdDistance, {1, p_powers.port1, 2, p_powers.port2, p_counts, p_counts >> 8});
}

// Keys are matched exactly as spelled here. Numbers repeat on purpose of the grouping:
// k_satrt_sound and k_police_car are both 1, and primiBuzzer sends a group byte along with the
// number.
const QHash<QString, int> &tuneTable()
{
    // Built once, on the first buzzer block of any script thread.
    static const QHash<QString, int> tunes = {
        {"k_press_key", 0},       {"k_satrt_sound", 1},      {"k_castle_sky", 2},   {"k_turkey_march", 3},
        {"k_where_dad", 4},       {"k_young_pioneer_song", 5}, {"k_happy_new_year", 6}, {"k_happy_birthday", 7},
        {"k_alarm_clock", 8},     {"k_longpress", 9},        {"k_doremi", 10},      {"k_police_car", 1},
        {"k_ambulance", 2},       {"k_fire_engine", 3},
    };
    return tunes;
}

}  // namespace

int tuneNumber(const QString &p_key)
{
    return tuneTable().value(p_key, 0);
}

// The two calls belong together: the thread remembers which transporter took the request and
// getMotorResponse waits on that one. Evaluate block arguments before calling this, since a
// reporter in a slot may send a query of its own.
void sendMotion(bleCommThread *p_thread, const QByteArray &p_frame)
{
    p_thread->sendRequest(protocol::finishFrame(p_frame, true));
    p_thread->getMotorResponse(kMotionTimeoutMs);
}

bool timedRun(bleCommThread *p_thread, int p_portA, int p_powerA, int p_portB, int p_powerB, float p_seconds)
{
    // Single precision, as the block's value: 0.005 s makes exactly 5 ms.
    const unsigned int durationMs = unsigned(limitedFloat(p_seconds, 0.0f, 60.0f) * 1000.0f);
    if (durationMs < kShortestRunMs)
        return false;
    setTwoMotors(p_thread, p_portA, p_powerA, p_portB, p_powerB);
    p_thread->sleepMs(durationMs);
    // Also after a stop request: the motors must not keep running.
    setTwoMotors(p_thread, p_portA, 0, p_portB, 0);
    return true;
}

double primiMotor(const ScriptBlock *p_block, bleCommThread *p_thread, const ActionStyle &p_style)
{
    setMotor(p_thread, motorPort(p_block, p_thread, 0), limitedArg(p_thread, p_block, 1, -100, 100));
    pause(p_thread, p_style);
    return 0.0;
}

// Unlike motorPort, the option is used without adding 1, because option 0 is taken by "all":
// option 3 stops port 3.
double primiStopMotor(const ScriptBlock *p_block, bleCommThread *p_thread, const ActionStyle &p_style)
{
    // The first option means every motor; any other option's index is its port.
    const int option = p_thread->menuIndex(p_block, 0);
    if (option == 0)
        stopMotors(p_thread, p_style.stopAllTimeoutMs);
    else
        setMotor(p_thread, option, 0);
    return 0.0;
}

double primiStopMotorPort(const ScriptBlock *p_block, bleCommThread *p_thread, const ActionStyle &p_style)
{
    setMotor(p_thread, motorPort(p_block, p_thread, 0), 0);
    pause(p_thread, p_style);
    return 0.0;
}

double primiReverseMotor(const ScriptBlock *p_block, bleCommThread *p_thread, const ActionStyle &p_style)
{
    sendCommand(p_thread, commandFrame(protocol::CmdReverse, {motorPort(p_block, p_thread, 0)}));
    pause(p_thread, p_style);
    return 0.0;
}

// With fixed drive ports the two port slots are ignored, but the powers still come from slots 1
// and 3. Each value is read in its own statement so that reporters in the slots run from left to
// right; as arguments of one call their order would be unspecified.
double primiTwoMotors(const ScriptBlock *p_block, bleCommThread *p_thread, const ActionStyle &p_style)
{
    const int portA = p_style.fixedDrivePorts ? 1 : motorPort(p_block, p_thread, 0);
    const int powerA = limitedArg(p_thread, p_block, 1, -100, 100);
    const int portB = p_style.fixedDrivePorts ? 2 : motorPort(p_block, p_thread, 2);
    const int powerB = limitedArg(p_thread, p_block, 3, -100, 100);
    setTwoMotors(p_thread, portA, powerA, portB, powerB);
    pause(p_thread, p_style);
    return 0.0;
}

// All five values are read before the motors start, so a slow reporter in the time slot cannot
// lengthen the run.
double primiTwoMotorsTime(const ScriptBlock *p_block, bleCommThread *p_thread, const ActionStyle &p_style)
{
    const int portA = motorPort(p_block, p_thread, 0);
    const int powerA = limitedArg(p_thread, p_block, 1, -100, 100);
    const int portB = motorPort(p_block, p_thread, 2);
    const int powerB = limitedArg(p_thread, p_block, 3, -100, 100);
    if (timedRun(p_thread, portA, powerA, portB, powerB, p_thread->argValue(p_block, 4)))
        pause(p_thread, p_style);
    return 0.0;
}

double primiMove(const ScriptBlock *p_block, bleCommThread *p_thread, const ActionStyle &p_style)
{
    const Powers powers = movePowers(p_block, p_thread);
    setTwoMotors(p_thread, 1, powers.port1, 2, powers.port2);
    pause(p_thread, p_style);
    return 0.0;
}

double primiMoveTime(const ScriptBlock *p_block, bleCommThread *p_thread, const ActionStyle &p_style)
{
    const Powers powers = movePowers(p_block, p_thread);
    // The drive pair is always ports 1 and 2 here, whatever fixedDrivePorts says; that flag only
    // concerns primiTwoMotors.
    if (timedRun(p_thread, 1, powers.port1, 2, powers.port2, p_thread->argValue(p_block, 4)))
        pause(p_thread, p_style);
    return 0.0;
}

// The distance in slot 4 goes to motionCounts together with the model's count factor. The speed
// limits the powers only; the counts do not depend on it.
double primiMoveDistance(const ScriptBlock *p_block, bleCommThread *p_thread, const ActionStyle &p_style)
{
    const Powers powers = movePowers(p_block, p_thread);
    const int counts = motionCounts(p_thread->argValue(p_block, 4), p_style.countFactor);
    sendMotion(p_thread, distanceFrame(powers, counts));
    pause(p_thread, p_style);
    return 0.0;
}

double primiMoveCycles(const ScriptBlock *p_block, bleCommThread *p_thread, const ActionStyle &p_style)
{
    const Powers powers = movePowers(p_block, p_thread);
    // Limiting the turns before the conversion bounds the count that must fit the two count bytes
    // of the frame.
    const float turns = limitedFloat(p_thread->argValue(p_block, 4), 0.0f, kMostTurns);
    sendMotion(p_thread, distanceFrame(powers, turnCounts(turns, p_style.countFactor)));
    pause(p_thread, p_style);
    return 0.0;
}

// Slots 1 and 3 hold the left and right turns and slot 4 the shared speed. The side with more
// turns runs at full speed and the other in proportion, with the sign of port 2 reversed. At speed
// 50, 2 and 4 turns give powers 25 and -50, while 4 and 2 give 50 and -25.
double primiMoveDoubleCycles(const ScriptBlock *p_block, bleCommThread *p_thread, const ActionStyle &p_style)
{
    const float left = limitedFloat(p_thread->argValue(p_block, 1), 0.0f, kMostTurns);
    const float right = limitedFloat(p_thread->argValue(p_block, 3), 0.0f, kMostTurns);
    const int speed = limitedArg(p_thread, p_block, 4, -100, 100);
    Powers powers;
    // Two zeros must be caught first, or the last branch would divide 0 by 0. Past this check each
    // branch divides by the larger number of turns, which is above zero.
    const bool bothZero = left > -0.00001f && left < 0.00001f && right > -0.00001f && right < 0.00001f;
    if (bothZero) {
        powers = {};
    } else if (right > left) {
        // The wheel with fewer turns goes slower, so both end together.
        powers = {int(float(speed) * left / right), -speed};
    } else {
        powers = {speed, -int(qint8(int(float(speed) * right / left)))};
    }
    const int counts1 = turnCounts(left, p_style.countFactor);
    const int counts2 = turnCounts(right, p_style.countFactor);
    sendMotion(p_thread, commandFrame(protocol::action::CmdDoubleTurns, {1, powers.port1, counts1, counts1 >> 8, 2,
                                                                         powers.port2, counts2, counts2 >> 8}));
    pause(p_thread, p_style);
    return 0.0;
}

double primiStopMove(const ScriptBlock *, bleCommThread *p_thread, const ActionStyle &p_style)
{
    sendCommand(p_thread, commandFrame(protocol::CmdStopDrive, {1, 2}));
    pause(p_thread, p_style);
    return 0.0;
}

double primiMotorDirection(const ScriptBlock *p_block, bleCommThread *p_thread, const ActionStyle &p_style)
{
    const int speed = limitedArg(p_thread, p_block, 1, 0, 100);
    // Option 0 is the negative direction; other options keep the sign. Speed 60 therefore becomes
    // -60 or 60.
    const int power = p_thread->menuIndex(p_block, 2) == 0 ? -speed : speed;
    setMotor(p_thread, motorPort(p_block, p_thread, 0), power);
    pause(p_thread, p_style);
    return 0.0;
}

double primiMotorCycles(const ScriptBlock *p_block, bleCommThread *p_thread, const ActionStyle &p_style)
{
    const int port = motorPort(p_block, p_thread, 0);
    const int power = limitedArg(p_thread, p_block, 1, -100, 100);
    const int counts = turnCounts(p_thread->argValue(p_block, 2), p_style.countFactor);
    sendMotion(p_thread, commandFrame(protocol::CmdMotorTurns, {port, power, counts, counts >> 8}));
    pause(p_thread, p_style);
    return 0.0;
}

double primiElectromagnet(const ScriptBlock *p_block, bleCommThread *p_thread, const ActionStyle &p_style)
{
    const int port = peripheralPort(p_block, p_thread, 0, p_style);
    // The menu lists attract first, while the frame wants 1 for it, so the option is turned round:
    // 0 sends 1 and 1 sends 0.
    const int attract = p_thread->menuIndex(p_block, 1) == 0 ? 1 : 0;
    sendCommand(p_thread, commandFrame(protocol::CmdQuery, {protocol::SubElectromagnet, port, attract}));
    return 0.0;
}

double primiSound(const ScriptBlock *p_block, bleCommThread *p_thread, const ActionStyle &)
{
    const int sound = CodeGen::soundNumber(literalText(p_block, 0), literalText(p_block, 1));
    sendCommand(p_thread, commandFrame(protocol::CmdSound, {sound}));
    // Holds the script for a second after the request, so the next block does not follow at once;
    // a stop request cuts it short.
    p_thread->sleepMs(kSoundPauseMs);
    return 0.0;
}

double primiBuzzer(const ScriptBlock *p_block, bleCommThread *p_thread, const ActionStyle &)
{
    // The "other" tunes share group 1 with the music tunes.
    const int group = p_thread->menuIndex(p_block, 0);
    // Options 0, 1 and 2 become group bytes 1, 2 and 1.
    const int groupByte = group == 2 ? 1 : group + 1;
    sendCommand(p_thread, commandFrame(protocol::CmdBuzzer, {groupByte, tuneNumber(literalText(p_block, 1))}));
    return 0.0;
}

double primiBuzzerNote(const ScriptBlock *p_block, bleCommThread *p_thread, const ActionStyle &)
{
    playNote(p_thread, p_thread->menuIndex(p_block, 0) + 1, p_thread->menuIndex(p_block, 1) + 1);
    return 0.0;
}

// Slot 0 is the emotion and slots 1 and 2 the two ports. Emotions are sent from 1 upwards because
// 0 is what primiLedEmotionOff sends, whose block has no emotion slot and so keeps its ports in
// slots 0 and 1.
double primiLedEmotion(const ScriptBlock *p_block, bleCommThread *p_thread, const ActionStyle &p_style)
{
    setLedEmotion(p_thread, peripheralPort(p_block, p_thread, 1, p_style), peripheralPort(p_block, p_thread, 2, p_style),
                  p_thread->menuIndex(p_block, 0) + 1);
    return 0.0;
}

double primiLedEmotionOff(const ScriptBlock *p_block, bleCommThread *p_thread, const ActionStyle &p_style)
{
    setLedEmotion(p_thread, peripheralPort(p_block, p_thread, 0, p_style), peripheralPort(p_block, p_thread, 1, p_style),
                  0);
    return 0.0;
}

double primiLedSymbol(const ScriptBlock *p_block, bleCommThread *p_thread, const ActionStyle &p_style)
{
    // Text that is not a number converts to 0, which makes the same frame as primiLedOff.
    const int symbol = literalText(p_block, 0).trimmed().toInt();
    sendCommand(p_thread,
                commandFrame(protocol::CmdLedSymbol, {peripheralPort(p_block, p_thread, 1, p_style), symbol}));
    return 0.0;
}

double primiLedSymbolRows(const ScriptBlock *p_block, bleCommThread *p_thread, const ActionStyle &p_style)
{
    const LedSymbolEntry entry = ledSymbolEntry(literalText(p_block, 0));
    // An entry without rows sends nothing, so the display keeps what it showed.
    if (entry.rows.isEmpty())
        return 0.0;
    setLedPattern(peripheralPort(p_block, p_thread, 1, p_style), patternRows(entry.rows), p_thread);
    return 0.0;
}

// The slot text itself holds the pattern, so it goes straight to patternRows without the table
// lookup of primiLedSymbolRows.
double primiLedCustom(const ScriptBlock *p_block, bleCommThread *p_thread, const ActionStyle &p_style)
{
    setLedPattern(peripheralPort(p_block, p_thread, 1, p_style), patternRows(literalText(p_block, 0)), p_thread);
    return 0.0;
}

double primiLedOff(const ScriptBlock *p_block, bleCommThread *p_thread, const ActionStyle &p_style)
{
    sendCommand(p_thread, commandFrame(protocol::CmdLedSymbol, {peripheralPort(p_block, p_thread, 0, p_style), 0}));
    return 0.0;
}

double primiLightRgb(const ScriptBlock *p_block, bleCommThread *p_thread, const ActionStyle &p_style)
{
    setRgbLight(p_thread, peripheralPort(p_block, p_thread, 0, p_style), intArg(p_thread, p_block, 1),
                intArg(p_thread, p_block, 2), intArg(p_thread, p_block, 3));
    return 0.0;
}

double primiLight9Color(const ScriptBlock *p_block, bleCommThread *p_thread, const ActionStyle &p_style)
{
    // An unreadable colour is invalid and reads as black: the light goes off.
    const QColor colour = CommonHelper::colorFromHex(literalText(p_block, 1));
    setRgbLight(p_thread, peripheralPort(p_block, p_thread, 0, p_style), colour.red(), colour.green(), colour.blue());
    return 0.0;
}

// There is no separate off command: black, 0 for all three colours, switches the light off.
double primiLightOff(const ScriptBlock *p_block, bleCommThread *p_thread, const ActionStyle &p_style)
{
    setRgbLight(p_thread, peripheralPort(p_block, p_thread, 0, p_style), 0, 0, 0);
    return 0.0;
}

}  // namespace primitives

/*
 * Turns the blocks with ids 176 to 187, 189 and 190 into command frames and sensor queries for one
 * model. The script thread calls the stored routine with the block; the routine reads its
 * arguments through that thread and sends through it as well. Plain commands are wrapped so that a
 * pause follows them, while the timed move and the two ultrasonic reporters are stored bare, since
 * they pause themselves or return a value. No routine keeps state from one block to the next.
 */
#include "d4primis.h"

#include "blecommthread.h"
#include "codegen.h"
#include "commonhelper.h"
#include "framefunctions.h"
#include "primiargs.h"
#include "protocol.h"
#include "scriptblock.h"

#include <QDebug>
#include <QHash>

namespace primitives {

namespace {

constexpr int kExtensionPort = 3;
constexpr unsigned int kCommandPauseMs = 200;
constexpr unsigned int kSoundPauseMs = 1000;
constexpr double kD4CountFactor = 3.0555555555555554;

// Directions as the action family's, with a signed speed: a negative one reverses the move.
Powers movePowers(const ScriptBlock *p_block, bleCommThread *p_thread)
{
    return directionPowers(p_thread->menuIndex(p_block, 0), limitedArg(p_thread, p_block, 1, -100, 100));
}

// Menu positions count from 0 and motor ports from 1, so index 0 gives port 1.
int motorPort(const ScriptBlock *p_block, bleCommThread *p_thread, int p_index)
{
    return p_thread->menuIndex(p_block, p_index) + 1;
}

// Every command of this model is followed by a pause on the script thread.
PrimitiveFn paused(void (*p_command)(const ScriptBlock *, bleCommThread *), unsigned int p_pauseMs = kCommandPauseMs)
{
    // Captures by value: the entry is called long after this function has returned. The commands
    // return nothing, so the entry supplies the 0.0 the table's signature asks for.
    return [=](const ScriptBlock *p_block, bleCommThread *p_thread) {
        p_command(p_block, p_thread);
        p_thread->sleepMs(p_pauseMs);
        return 0.0;
    };
}

// Sends no stop: ports 1 and 2 keep these powers until another command changes them.
void move(const ScriptBlock *p_block, bleCommThread *p_thread)
{
    const Powers powers = movePowers(p_block, p_thread);
    setTwoMotors(p_thread, 1, powers.port1, 2, powers.port2);
}

// Stored without the pause wrapper, because a zero duration must return without sending or
// pausing.
double primiMoveTime(const ScriptBlock *p_block, bleCommThread *p_thread)
{
    const Powers powers = movePowers(p_block, p_thread);
    // Whole seconds: 1.9 s runs one second, anything under a second nothing.
    const unsigned int durationMs = unsigned(limited(p_thread->argValue(p_block, 2), 0, 60)) * 1000;
    // The duration is a multiple of 1000, so only 0 ends here: 0.5 s is cut to 0. Motors already
    // running are left as they are.
    if (durationMs < 5)
        return 0.0;
    setTwoMotors(p_thread, 1, powers.port1, 2, powers.port2);
    p_thread->sleepMs(durationMs);
    // Ends the move; without these zero powers both motors would run on after the sleep.
    setTwoMotors(p_thread, 1, 0, 2, 0);
    p_thread->sleepMs(kCommandPauseMs);
    return 0.0;
}

void moveDistance(const ScriptBlock *p_block, bleCommThread *p_thread)
{
    const Powers powers = movePowers(p_block, p_thread);
    // The count enters the frame twice, as itself and shifted right by 8, to carry its higher
    // bits: for 300 the shifted value is 1.
    const int counts = motionCounts(p_thread->argValue(p_block, 2), kD4CountFactor);
    // No motion wait on this model: only the pause follows.
    sendCommand(p_thread, commandFrame(protocol::CmdDistance, {1, powers.port1, 2, powers.port2, counts, counts >> 8}));
}

void stopMove(const ScriptBlock *, bleCommThread *p_thread)
{
    // Names only the drive ports 1 and 2; the extension port has its own stop block.
    sendCommand(p_thread, commandFrame(protocol::CmdStopDrive, {1, 2}));
}

void motor(const ScriptBlock *p_block, bleCommThread *p_thread)
{
    setMotor(p_thread, motorPort(p_block, p_thread, 0), limitedArg(p_thread, p_block, 1, -100, 100));
}

// Arguments alternate port and power. Powers of 50 and 50 are sent as 50 and -50.
void twoMotors(const ScriptBlock *p_block, bleCommThread *p_thread)
{
    // The second motor is mounted mirrored: its power is negated.
    setTwoMotors(p_thread, motorPort(p_block, p_thread, 0), limitedArg(p_thread, p_block, 1, -100, 100),
                 motorPort(p_block, p_thread, 2), -limitedArg(p_thread, p_block, 3, -100, 100));
}

void stopMotorPort(const ScriptBlock *p_block, bleCommThread *p_thread)
{
    setMotor(p_thread, motorPort(p_block, p_thread, 0), 0);
}

// The port is fixed, so the block's first argument is already the power.
void extMotor(const ScriptBlock *p_block, bleCommThread *p_thread)
{
    setMotor(p_thread, kExtensionPort, limitedArg(p_thread, p_block, 0, -100, 100));
}

void stopExtMotor(const ScriptBlock *, bleCommThread *p_thread)
{
    setMotor(p_thread, kExtensionPort, 0);
}

// Keys match exactly, including upper case: "#FF0000" gives 1, while "#ff0000" or a colour outside
// the list gives 0.
int mainLightCode(const QString &p_colour)
{
    static const QHash<QString, int> codes = {
        {"#FF0000", 1}, {"#00FF00", 2}, {"#0000FF", 3}, {"#FFFFFF", 4}, {"#FFFF00", 6},
        {"#FF00FF", 7}, {"#00FFFF", 8}, {"#FFA500", 9}, {"#000000", 10},
    };
    return codes.value(p_colour, 0);
}

void mainLight(const ScriptBlock *p_block, bleCommThread *p_thread)
{
    const int code = mainLightCode(p_thread->argText(p_block, 0));
    qDebug() << "primiMainLightd4" << code;
    sendCommand(p_thread, commandFrame(protocol::d4::CmdLight, {code}));
}

void playSound(const ScriptBlock *p_block, bleCommThread *p_thread)
{
    const int sound = CodeGen::soundNumberPiano7(literalText(p_block, 0), literalText(p_block, 1));
    sendCommand(p_thread, commandFrame(protocol::CmdSound, {sound}));
}

void ultrasonicLight(const ScriptBlock *p_block, bleCommThread *p_thread)
{
    // Shares the light command with the main light, whose codes end at 10; index 0 sends 11, and
    // every other index 12.
    sendCommand(p_thread, commandFrame(protocol::d4::CmdLight, {p_thread->menuIndex(p_block, 0) == 0 ? 11 : 12}));
}

double ultrasonicDistance(const ScriptBlock *, bleCommThread *p_thread)
{
    // Port 0 and no echo check: the model has one ultrasonic sensor.
    const QByteArray reply = queryReply(p_thread, protocol::SubUltrasonic, 0);
    if (reply.isEmpty()) {
        qDebug() << "ultrasonic_distance empty";
        return 0.0;
    }
    // Bytes 5 and 6 are read below, so a reply needs at least seven bytes.
    if (reply.size() < 7)
        return 0.0;
    // Low byte first: 0x2C then 0x01 gives 300. The signed cast turns 0xFFFF into -1.
    const int distance = qint16(quint16(quint8(reply[5]) | quint8(reply[6]) << 8));
    qDebug() << "ultrasonic_distance " << distance;
    CommonHelper::dumpBytes(reinterpret_cast<const unsigned char *>(reply.constData()), reply.size());
    return distance;
}

// The limit is inclusive: 29 gives 1, 30 gives 0. A missing or short reply reads as 0 and
// therefore also gives 1.
double primiUltrasonicObstacle(const ScriptBlock *p_block, bleCommThread *p_thread)
{
    return ultrasonicDistance(p_block, p_thread) <= 29 ? 1.0 : 0.0;
}

}  // namespace

d4Primis::d4Primis(QObject *p_parent) : Primitives(p_parent) {}

void d4Primis::registerPrimitives()
{
    registerRows(rows());
}

// Built on the first call and kept for the life of the process, so the returned reference stays
// valid. Id 188 has no row.
const QVector<FamilyRow> &d4Primis::rows()
{
    static const QVector<FamilyRow> table = {
        {"primiMove", {176}, paused(move)},
        {"primiMoveTime", {177}, primiMoveTime},
        {"primiMoveDistance", {178}, paused(moveDistance)},
        {"primiStopMove", {179}, paused(stopMove)},
        {"primiMotor", {180}, paused(motor)},
        {"primiTwoMotors", {181}, paused(twoMotors)},
        {"primiStopMotorPort", {182}, paused(stopMotorPort)},
        {"primiExtMotor", {183}, paused(extMotor)},
        {"primiStopExtMotor", {184}, paused(stopExtMotor)},
        {"primiMainLightd4", {185}, paused(mainLight)},
        {"primiPlaySound", {186}, paused(playSound, kSoundPauseMs)},
        {"primiUltrasonicLight", {187}, paused(ultrasonicLight)},
        {"ultrasonic_distance", {189}, ultrasonicDistance},
        {"primiUltrasonicObstacle", {190}, primiUltrasonicObstacle},
    };
    return table;
}

}  // namespace primitives

/*
 * Sends line-patrol requests and blocks the script until the robot reports completion or the wait
 * times out. The four public functions differ in sub-command and time and share one sender; both
 * the table entries registered here and the icon blocks call them.
 */
#include "patrolprimis.h"

#include "blecommthread.h"
#include "commonhelper.h"
#include "framefunctions.h"
#include "onlinemath.h"
#include "primitivetable.h"
#include "protocol.h"

#include <QDebug>

namespace primitives {

namespace {

void patrol(const char *p_name, int p_subCommand, int p_speed, int p_timeMs, bleCommThread *p_thread)
{
    // The time travels low byte first: 1500 ms is 0x05DC and goes out as DC 05. The longest time,
    // 60000 ms, still fits the two bytes.
    const QByteArray frame = protocol::finishFrame(
        commandFrame(protocol::CmdPatrol, {p_subCommand, CommonHelper::clamp0To100(p_speed), p_timeMs & 0xFF,
                                           (p_timeMs >> 8) & 0xFF}),
        true);
    p_thread->sendRequest(frame);
    qDebug() << (QString::fromLatin1(p_name) + QStringLiteral(" send :")) << frame.toHex();
    const QByteArray reply = p_thread->getMotorResponse(kMotionTimeoutMs);
    qDebug() << (QString::fromLatin1(p_name) + QStringLiteral(" response :")) << reply.toHex();
}

int speedOf(const ScriptBlock *p_block, bleCommThread *p_thread)
{
    return online::truncToInt(p_thread->argValue(p_block, 0));
}

}  // namespace

void patrolInterroad_zippa(int p_speed, bleCommThread *p_thread)
{
    patrol("patrolInterroad_zippa", 1, p_speed, 0, p_thread);
}

void patrolTime_zippa(int p_speed, float p_seconds, bleCommThread *p_thread)
{
    // NaN is replaced first because it fails the comparisons qBound relies on.
    const float seconds = qBound(0.0f, std::isnan(p_seconds) ? 0.0f : p_seconds, 60.0f);
    patrol("patrolTime_zippa", 2, p_speed, int(seconds * 1000.0f), p_thread);
}

void patrolTurnleft_zippa(int p_speed, bleCommThread *p_thread)
{
    patrol("patrolTurnleft_zippa", 3, p_speed, 0, p_thread);
}

void patrolTurnright_zippa(int p_speed, bleCommThread *p_thread)
{
    patrol("patrolTurnright_zippa", 4, p_speed, 0, p_thread);
}

PatrolPrimis::PatrolPrimis(QObject *p_parent) : Primitives(p_parent) {}

void PatrolPrimis::registerPrimitives()
{
    PrimitiveTable.insert(719, [](const ScriptBlock *p_block, bleCommThread *p_thread) {
        patrolInterroad_zippa(speedOf(p_block, p_thread), p_thread);
        return 0.0;
    });
    PrimitiveTable.insert(720, [](const ScriptBlock *p_block, bleCommThread *p_thread) {
        // A request with zero speed and time goes out first. The block's arguments are evaluated
        // only after that exchange has ended.
        patrolTime_zippa(0, 0.0f, p_thread);
        patrolTime_zippa(speedOf(p_block, p_thread), p_thread->argValue(p_block, 1), p_thread);
        return 0.0;
    });
    PrimitiveTable.insert(721, [](const ScriptBlock *p_block, bleCommThread *p_thread) {
        patrolTurnleft_zippa(speedOf(p_block, p_thread), p_thread);
        return 0.0;
    });
    PrimitiveTable.insert(722, [](const ScriptBlock *p_block, bleCommThread *p_thread) {
        patrolTurnright_zippa(speedOf(p_block, p_thread), p_thread);
        return 0.0;
    });
}

}  // namespace primitives

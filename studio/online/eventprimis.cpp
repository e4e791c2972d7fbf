/*
 * Runs the blocks below a hat, once for a start hat and repeatedly for an event hat until the
 * thread is asked to stop. Notice hats register an observer that writes the latest event into a
 * locked state, which the script thread polls. Sensor hats query their sensor on each turn
 * instead. The body runs on the same thread as the waiting loop, so the condition is not looked at
 * again until the body has ended.
 */
#include "eventprimis.h"

#include "blecommthread.h"
#include "framefunctions.h"
#include "notificationcenter.h"
#include "primitivetable.h"
#include "scriptblock.h"

#include <QDebug>
#include <QMutex>
#include <QThread>

#include <memory>

namespace primitives {

namespace {

// Lean and LeanEx listen to the same event; only LeanEx accepts the two x directions.
enum class Notice { Lean, LeanEx, Shake, Volume };

// What the observer hands over to the waiting hat.
struct NoticeState
{
    // Guards all the fields below, which the observer writes and the hat's loop reads.
    QMutex mutex;
    float x = 0.0f;
    float y = 0.0f;
    float value = 0.0f;
    // Set by the observer and cleared by the hat. Only the latest notice is kept, so several
    // between two looks count as one.
    bool fresh = false;
};

bool leanHolds(int p_option, float p_x, float p_y, bool p_extended)
{
    switch (p_option) {
    case 0: return p_y <= -3.0f;
    case 1: return p_y >= 3.0f;
    case 2: return p_extended && p_x <= -3.0f;
    case 3: return p_extended && p_x >= 3.0f;
    default: return false;
    }
}

QString noticeName(Notice p_notice)
{
    switch (p_notice) {
    case Notice::Shake: return notification::sDeviceShakeEventId;
    case Notice::Volume: return notification::sDeviceVolumeEventId;
    default: return notification::sDeviceLeanEventId;
    }
}

double startHat(const ScriptBlock *p_hat, bleCommThread *p_thread)
{
    p_thread->runBlocks(p_hat->next);
    return 0.0;
}

double noticeHat(Notice p_notice, const ScriptBlock *p_hat, bleCommThread *p_thread)
{
    // With nothing to run, the hat ends before an observer is registered.
    if (!p_hat->next)
        return 0.0;
    // Shared with the callback, which holds its own reference, so the state lives as long as
    // either side needs it.
    auto state = std::make_shared<NoticeState>();
    notification::NotificationCenter *center = notification::NotificationCenter::instance();
    notification::Observer *observer =
        center->addObserver(noticeName(p_notice), [state, p_notice](const notification::Event &p_event) {
            if (p_notice == Notice::Lean || p_notice == Notice::LeanEx)
                qDebug() << "NotificationCenter sDeviceLeanEventId 1" << p_event.m_name << p_event.m_params;
            else if (p_notice == Notice::Shake)
                qDebug() << "primiDeviceShake NotificationCenter " << QThread::currentThreadId();
            // Values and flag change under one lock, so the loop cannot pair x from one event with
            // y from another.
            QMutexLocker locker(&state->mutex);
            state->x = p_event.m_params.value(QStringLiteral("x")).toFloat();
            state->y = p_event.m_params.value(QStringLiteral("y")).toFloat();
            state->value = p_event.m_params.value(QStringLiteral("value")).toFloat();
            state->fresh = true;
        });
    while (!p_thread->stopRequested()) {
        float x, y, value;
        bool fresh;
        {
            // Copies the values and releases the lock before the body runs, so the observer is not
            // held up by a long script.
            QMutexLocker locker(&state->mutex);
            x = state->x;
            y = state->y;
            value = state->value;
            fresh = state->fresh;
            // A lean or volume notice is used up here, so one arriving during the body is handled
            // on the next turn. A shake stays marked until its body ends.
            if (p_notice != Notice::Shake)
                state->fresh = false;
        }
        if (!fresh) {
            // Gives up the processor briefly instead of spinning while no notice is waiting.
            p_thread->sleepMs(1);
            continue;
        }
        if (p_notice == Notice::Shake) {
            qDebug() << "primiDeviceShake " << QThread::currentThreadId();
            p_thread->runBlocks(p_hat->next);
            // Shakes during the run are dropped.
            QMutexLocker locker(&state->mutex);
            state->fresh = false;
            continue;
        }
        // Menu and threshold are read again for each notice, so a threshold held in a variable
        // follows its changes.
        const int option = p_thread->menuIndex(p_hat, 0);
        bool holds = false;
        if (p_notice == Notice::Volume) {
            const float threshold = p_thread->argValue(p_hat, 1);
            // Both comparisons are strict: a volume of 50 against a threshold of 50 runs nothing.
            holds = (option == 0 && value < threshold) || (option == 1 && value > threshold);
            qDebug() << "DoVolumChangSignal " << value << threshold << option;
        } else {
            holds = leanHolds(option, x, y, p_notice == Notice::LeanEx);
        }
        if (holds)
            p_thread->runBlocks(p_hat->next);
    }
    center->removeObserver(observer);
    return 0.0;
}

double pollHat(double (*p_query)(bleCommThread *, int), int p_portOffset, bool p_logObstacle,
               const ScriptBlock *p_hat, bleCommThread *p_thread)
{
    if (!p_hat->next)
        return 0.0;
    // Tests the present state, not a change: while the sensor keeps reporting true, the body runs
    // again and again.
    while (!p_thread->stopRequested()) {
        const double result = p_query(p_thread, p_thread->menuIndex(p_hat, 0) + p_portOffset);
        if (p_logObstacle)
            qDebug() << "checkUltrasonicObstacle " << result;
        // Queries answer with a double; 1.0 counts as true and 0.0 as false.
        if (result > 0.5)
            p_thread->runBlocks(p_hat->next);
    }
    return 0.0;
}

PrimitiveFn notice(Notice p_notice)
{
    return [=](const ScriptBlock *p_hat, bleCommThread *p_thread) { return noticeHat(p_notice, p_hat, p_thread); };
}

PrimitiveFn poll(double (*p_query)(bleCommThread *, int), int p_portOffset)
{
    // Decided once at registration, so the loop only tests a flag.
    const bool logObstacle = p_query == isUltrasonicObstacle;
    return [=](const ScriptBlock *p_hat, bleCommThread *p_thread) {
        return pollHat(p_query, p_portOffset, logObstacle, p_hat, p_thread);
    };
}

}  // namespace

EventPrimis::EventPrimis(QObject *p_parent) : Primitives(p_parent) {}

void EventPrimis::registerPrimitives()
{
    // The offset is added to the menu index: index 0 asks for port 1 with offset 1, and port 3
    // with offset 3.
    const QMap<int, PrimitiveFn> entries = {
        {0, startHat},
        {1300, startHat},
        {1301, notice(Notice::Lean)},
        {1302, notice(Notice::LeanEx)},
        {1303, notice(Notice::Shake)},
        {1304, notice(Notice::Volume)},
        {1305, poll(isTouchPressed, 1)},
        {1306, poll(isInfraredObstacle, 1)},
        {1307, poll(isUltrasonicObstacle, 1)},
        {1308, poll(isTouchPressed, 1)},
        {1309, poll(isInfraredObstacle, 1)},
        {1310, poll(isUltrasonicObstacle, 1)},
        {1311, poll(isTouchPressed, 3)},
        {1312, poll(isInfraredObstacle, 3)},
        {1313, poll(isUltrasonicObstacle, 3)},
    };
    for (auto entry = entries.cbegin(); entry != entries.cend(); ++entry)
        PrimitiveTable.insert(entry.key(), entry.value());
}

}  // namespace primitives

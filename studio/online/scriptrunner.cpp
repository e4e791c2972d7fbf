#include "scriptrunner.h"

#include "blecommthread.h"
#include "commchannelinstance.h"
#include "commonhelper.h"
#include "scriptprogram.h"
#include "transporter.h"

#include <QDeadlineTimer>
#include <QDebug>

ScriptRunner::ScriptRunner(QObject *p_parent) : QObject(p_parent) {}

ScriptRunner::~ScriptRunner()
{
    const QList<bleCommThread *> all = m_threads + m_lingering;
    for (bleCommThread *thread : all)
        thread->requestStop();
    QDeadlineTimer deadline(5000);
    for (bleCommThread *thread : all) {
        disconnect(thread, nullptr, this, nullptr);
        // A thread that does not end cannot be deleted; it is left behind.
        if (thread->wait(deadline))
            delete thread;
    }
}

QSet<int> ScriptRunner::startHatIds(int p_controllerType)
{
    QSet<int> ids = {0, 2306, 2458, 2459, 2460};
    for (int id = 1301; id <= 1315; ++id)
        ids.insert(id);
    if (p_controllerType == 19)
        ids.insert(1300);
    return ids;
}

int ScriptRunner::runProgram(const std::shared_ptr<const ScriptProgram> &p_program)
{
    if (!p_program)
        return 0;
    // Built for every run: the controller type may have changed since the last one.
    const QSet<int> hats = startHatIds(CommonHelper::instance()->controllerType());
    // Choose the link and its transporter here, on the GUI thread, not on a script thread.
    CommChannelInstance::instance();
    Transporter::instance();
    int started = 0;
    for (const ScriptBlock *top : p_program->tops()) {
        if (!hats.contains(top->id))
            continue;
        const bool wasIdle = m_threads.isEmpty();
        if (wasIdle)
            bleCommThread::resetGlobals();
        auto *thread = new bleCommThread;
        thread->setEventTarget(m_eventTarget);
        m_threads.append(thread);
        watch(thread);
        connect(thread, &bleCommThread::scriptAborted, this, &ScriptRunner::scriptMessage, Qt::QueuedConnection);
        thread->startScript(p_program, top);
        ++started;
        if (wasIdle)
            emit runStatusChanged(true);
    }
    return started;
}

void ScriptRunner::watch(bleCommThread *p_thread)
{
    QPointer<bleCommThread> guarded(p_thread);
    connect(p_thread, &QThread::finished, this, [this, guarded] {
        if (guarded)
            onThreadEnd(guarded);
    }, Qt::QueuedConnection);
}

void ScriptRunner::stopRun(int p_waitMs)
{
    const QList<bleCommThread *> stopping = m_threads;
    // Every flag first: a thread queued behind another's request must not start a new one.
    for (bleCommThread *thread : stopping)
        thread->requestStop();
    QDeadlineTimer deadline(p_waitMs);
    for (bleCommThread *thread : stopping) {
        if (!thread->wait(deadline))
            qWarning() << "ScriptRunner::stopRun: a script thread is still ending";
    }
    m_threads.clear();
    m_lingering.append(stopping);
    if (!stopping.isEmpty())
        emit runStatusChanged(false);
    if (CommChannelInstance::instance()->isConnected()) {
        auto *sender = new bleCommThread;
        m_lingering.append(sender);
        watch(sender);
        sender->startStopAll(kStopAllDelayMs);
    }
}

void ScriptRunner::onThreadEnd(bleCommThread *p_thread)
{
    // finished() comes just before the thread's last steps, and deleting a QThread that is
    // still running aborts the program: wait out those steps first.
    p_thread->wait();
    // Deleted only once finished, whichever list holds it.
    if (m_threads.removeAll(p_thread) > 0) {
        p_thread->deleteLater();
        if (m_threads.isEmpty())
            emit runStatusChanged(false);
        return;
    }
    if (m_lingering.removeAll(p_thread) > 0)
        p_thread->deleteLater();
}

#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>

#include <memory>

class bleCommThread;
class ScriptProgram;
struct ScriptBlock;

// The online run of the canvas: one interpreter thread per start hat of a
// program snapshot, stopped together. Lives on the GUI thread.
class ScriptRunner : public QObject
{
    Q_OBJECT
public:
    // How long stopRun waits for all threads together before it lets the rest finish on their own.
    static constexpr int kStopWaitMs = 1000;
    static constexpr unsigned int kStopAllDelayMs = 100;

    explicit ScriptRunner(QObject *p_parent = nullptr);
    ~ScriptRunner() override;

    // The block ids of the hats that start a script, for this controller type.
    static QSet<int> startHatIds(int p_controllerType);

    // Starts a thread for every top of the program whose hat is a start hat; the
    // number started. Variables and timer reset when no thread was running.
    int runProgram(const std::shared_ptr<const ScriptProgram> &p_program);
    // Asks every thread to stop, then waits for them together (bounded); threads
    // still running are left to end on their own and deleted only then.
    // When the link is open the robot gets the stop-all request afterwards.
    void stopRun(int p_waitMs = kStopWaitMs);

    bool isRunning() const { return !m_threads.isEmpty(); }
    QList<bleCommThread *> threads() const { return m_threads; }
    int threadCount() const { return m_threads.size(); }
    // Threads stopped but not yet finished, and the stop-all sender.
    int lingeringCount() const { return m_lingering.size(); }

    // The object the show-value and chart events go to (the canvas).
    void setEventTarget(QObject *p_target) { m_eventTarget = p_target; }

signals:
    void runStatusChanged(bool p_isRunning);
    // A script stopped itself with a message for the user.
    void scriptMessage(const QString &p_message);

private:
    void onThreadEnd(bleCommThread *p_thread);
    void watch(bleCommThread *p_thread);

    QList<bleCommThread *> m_threads;
    QList<bleCommThread *> m_lingering;
    QPointer<QObject> m_eventTarget;
};

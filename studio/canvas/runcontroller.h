#pragma once

#include <QObject>
#include <QSet>
#include <QString>

class ScriptRunner;
struct Program;

// The online run of the program the canvas shows: a copy of the program taken at the
// start, one interpreter thread per script under a start hat, and the block ids of
// the runs whose values may still come back.
class RunController : public QObject
{
    Q_OBJECT
public:
    // p_eventTarget receives the values the scripts post, on the GUI thread.
    explicit RunController(QObject *p_eventTarget, QObject *p_parent = nullptr);
    // The threads end (bounded wait) before the controller goes.
    ~RunController() override;

    void run(const Program &p_program, int p_controllerType);
    // Stops every thread (bounded wait) and, when the link is open, the robot.
    void stop();
    bool isRunning() const;
    ScriptRunner *runner() const { return m_runner; }

    // Whether a value posted under this block id comes from a run of this controller.
    bool ran(const QString &p_blockId) const;
    // The program is gone (cleared, replaced): no value of an earlier run is taken any more.
    void forgetRuns() { m_runIds.clear(); }

signals:
    void runStatusChanged(bool p_isRunning);
    void scriptMessage(const QString &p_text);

private:
    ScriptRunner *m_runner = nullptr;
    QSet<QString> m_runIds;
};

/*
 * Starts and stops runs through one ScriptRunner, whose signals it passes on, and remembers which
 * block ids were in them. A value that comes back later is matched against those ids with ran().
 */
#include "runcontroller.h"

#include "program.h"
#include "scriptrunner.h"
#include "scriptsnapshot.h"

RunController::RunController(QObject *p_eventTarget, QObject *p_parent)
    : QObject(p_parent), m_runner(new ScriptRunner(this))
{
    m_runner->setEventTarget(p_eventTarget);
    connect(m_runner, &ScriptRunner::runStatusChanged, this, &RunController::runStatusChanged);
    connect(m_runner, &ScriptRunner::scriptMessage, this, &RunController::scriptMessage);
}

RunController::~RunController()
{
    // Deleted here rather than as a child object, while the controller's own members still exist.
    delete m_runner;
    m_runner = nullptr;
}

void RunController::run(const Program &p_program, int p_controllerType)
{
    // Built for every run: the controller type may have changed since the last one.
    const QSet<int> hats = ScriptRunner::startHatIds(p_controllerType);
    // Ids of a run still going are kept: with {a, b} running, a start with {b, c} leaves {a, b,
    // c}, but {b, c} when idle.
    if (!m_runner->isRunning())
        m_runIds.clear();
    for (const ProgramBlock *block : p_program.allBlocks())
        m_runIds.insert(block->id);
    m_runner->runProgram(ScriptSnapshot::build(p_program, hats));
}

void RunController::stop()
{
    // The ids stay, so values already posted are still recognised.
    m_runner->stopRun();
}

bool RunController::isRunning() const
{
    return m_runner->isRunning();
}

bool RunController::ran(const QString &p_blockId) const
{
    return !p_blockId.isEmpty() && m_runIds.contains(p_blockId);
}

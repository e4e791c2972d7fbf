/*
 * Runs make as a child process for one kept request and relays its end as signals. The order is
 * keepRequest(), plan(), start(); after the end come collectErrorOutput() or addMotionImage(),
 * which relies on the image path plan() stored. The output text is shared by these steps: plan()
 * clears it, failures replace it and make's errors are added to it.
 */
#include "buildrun.h"

#include "buildpaths.h"

#include <QDebug>
#include <QFile>

namespace {
constexpr int kKillWaitMs = 30000;
}

BuildRun::BuildRun(QObject *p_parent)
    : QObject(p_parent)
{
    m_process.setProgram(BuildPaths::makeProgram());
    m_process.setWorkingDirectory(BuildPaths::buildTreeRoot());
    connect(&m_process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), this, &BuildRun::finished);
    connect(&m_process, &QProcess::errorOccurred, this, &BuildRun::errorOccurred);
}

BuildRun::~BuildRun()
{
    // Comes first because killing the process makes it emit signals, which must not be relayed
    // from an object being destroyed.
    m_process.disconnect(this);
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished(kKillWaitMs);
    }
}

void BuildRun::keepRequest(const QString &p_name, const QString &p_code, int p_taskCount)
{
    m_name = p_name;
    m_code = p_code;
    m_taskCount = p_taskCount;
}

BuildJob::Refusal BuildRun::refuse(const QString &p_name, int p_taskCount)
{
    const BuildJob::Refusal refusal = BuildJob::check(p_name, p_taskCount);
    // The name is not logged: it may come from a project file and hold anything.
    if (refusal == BuildJob::Refusal::ProgramName)
        m_output = QStringLiteral("program name refused");
    else if (refusal == BuildJob::Refusal::TaskCount)
        m_output = QStringLiteral("task count %1 refused").arg(p_taskCount);
    // An accepted request leaves the earlier output untouched.
    if (refusal != BuildJob::Refusal::None)
        qCritical() << "compile error " << m_output;
    return refusal;
}

BuildPlan BuildRun::plan()
{
    const BuildPlan plan = BuildJob::plan(m_name, m_taskCount);
    m_programSlot = plan.programSlot;
    m_imagePath = plan.imagePath;
    m_output.clear();
    return plan;
}

bool BuildRun::start(const BuildPlan &p_plan)
{
    // An unwritten program or a stale image must never reach the controller.
    QString error;
    if (!BuildJob::writeCode(p_plan.folder, m_code, &error)) {
        m_output = error;
        qCritical() << "compile error " << m_output;
        return false;
    }
    QFile::remove(p_plan.imagePath);

    // Only logged: starting an empty program makes QProcess report FailedToStart through
    // errorOccurred, so the caller learns of it there although this returns true.
    if (p_plan.program.isEmpty())
        qWarning() << "make is not on the PATH";
    qInfo() << "make" << p_plan.arguments;
    m_process.setProgram(p_plan.program);
    m_process.setWorkingDirectory(p_plan.workingDirectory);
    m_process.setArguments(p_plan.arguments);
    // Keeps make's normal output out of what collectErrorOutput() reads.
    m_process.setProcessChannelMode(QProcess::SeparateChannels);
    m_process.start(QIODevice::ReadWrite);
    return true;
}

void BuildRun::collectErrorOutput()
{
    m_output += QString::fromUtf8(m_process.readAllStandardError());
}

bool BuildRun::addMotionImage(const QByteArray &p_motion, int p_type)
{
    QString error;
    if (BuildJob::writeMotionImage(m_imagePath, p_motion, p_type, &error))
        return true;
    m_output = error;
    return false;
}

void BuildRun::stop()
{
    // Not undone later, so this object relays nothing from a further start().
    m_process.disconnect(this);
    // A process still starting is waited for, so that the next test finds it running and ends it.
    if (m_process.state() == QProcess::Starting)
        m_process.waitForStarted(kKillWaitMs);
    if (m_process.state() == QProcess::Running) {
        m_process.kill();
        m_process.waitForFinished(kKillWaitMs);
    }
}

#pragma once

#include "buildjob.h"

#include <QObject>
#include <QProcess>
#include <QString>

// One make run of a download: the request (kept for a build a check defers), its plan,
// the child process and what make said. The dialog shows what this reports.
class BuildRun : public QObject
{
    Q_OBJECT
public:
    explicit BuildRun(QObject *p_parent = nullptr);
    ~BuildRun() override;

    void keepRequest(const QString &p_name, const QString &p_code, int p_taskCount);
    QString name() const { return m_name; }
    QString code() const { return m_code; }
    int taskCount() const { return m_taskCount; }

    // A request whose name or task count must not reach make; the output says why.
    BuildJob::Refusal refuse(const QString &p_name, int p_taskCount);
    // Plans the kept request: the image path and slot, and a cleared output.
    BuildPlan plan();
    // Writes user_main.c, drops a stale image and starts make; false (the output says why)
    // when the program could not be written.
    bool start(const BuildPlan &p_plan);
    // Adds make's error output after a failed or crashed run.
    void collectErrorOutput();
    // Puts the motion image into the built image; false (the output says why) on failure.
    bool addMotionImage(const QByteArray &p_motion, int p_type);
    void setOutput(const QString &p_output) { m_output = p_output; }

    QString output() const { return m_output; }
    QString imagePath() const { return m_imagePath; }
    int programSlot() const { return m_programSlot; }
    QStringList compileErrors() const { return BuildJob::compileErrors(m_output); }
    QStringList toolErrors() const { return BuildJob::toolErrors(m_output); }

    // Ends a running make without reporting its end (the dialog is closing).
    void stop();

signals:
    void finished(int p_exitCode, QProcess::ExitStatus p_exitStatus);
    void errorOccurred(QProcess::ProcessError p_error);

private:
    QString m_name;
    QString m_code;
    int m_taskCount = 0;
    QString m_output;
    QString m_imagePath;
    int m_programSlot = 0;
    QProcess m_process;
};

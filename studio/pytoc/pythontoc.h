#pragma once

#include "translatorbase.h"

#include <QMap>
#include <QProcess>

// The line-based translator: a stand-alone interpreter checks the syntax
// ("-m py_compile"), then text rules turn the program line by line into C.
class pythonToC : public TranslatorBase
{
    Q_OBJECT

public:
    explicit pythonToC(QObject *p_parent = nullptr);
    ~pythonToC() override;

    void translate() override;
    // The text rules alone, on m_code; ends with endSignal(0).
    void translateText();

    static QString interpreterPath();
    void setInterpreter(const QString &p_program) { m_process.setProgram(p_program); }

public slots:
    void OnProcessEnd(int exitCode, QProcess::ExitStatus exitStatus);
    void OnReadError();
    void OnProcessError(QProcess::ProcessError error);

private:
    QString rewriteLine(QString p_line);
    QString assignmentPass(const QString &p_main);
    QString printLine(const QString &p_line) const;
    QString formatItem(const QString &p_argument) const;

    QProcess m_process;
    QMap<QString, int> m_vars;
    int m_exitCode = 0;
    bool m_running = false;
};

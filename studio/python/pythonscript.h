#pragma once

#include "kflashprogresswrapper.h"

#include <QByteArray>
#include <QObject>
#include <QString>

// The process-wide embedded Python interpreter. It runs the studio's scripts from the
// "python" folder of the application folder ("pytoc.py" for the Python-to-C
// conversion, "kflashwrapper.py" for flashing the vision module) on the calling (GUI)
// thread and captures what Python writes to standard output and standard error.
class PythonScript : public QObject, public KFlashProgressWrapper::Listener
{
    Q_OBJECT

public:
    static PythonScript *instance();
    static void createInstance();
    static void destroyInstance();

    // The folder holding "python/"; empty means the executable's folder. Tests set it.
    static QString applicationFolder();
    static void setApplicationFolder(const QString &p_folder);
    static QString scriptFolder();

    void init();
    bool isReady() const { return m_ready; }

    // Syntax check of a Python file; nothing of it runs. A report lands in stdErrBuffer.
    bool compileSource(const QString &p_pyFile);
    // Calls convert(p_pyFile) of "pytoc.py"; p_errorText gets the script's error text.
    bool pytocConvert(const QString &p_pyFile, QString &p_errorText);

    void onProgress(int p_total, int p_iteration) override;

    // Output since the last clear (UTF-8).
    QByteArray stdOutBuffer;
    QByteArray stdErrBuffer;

public slots:
    void pytoc(const QString &p_pyFile);
    void kFlashDownload(const QString &p_portName, int p_baudrate, const QString &p_fileName);
    void onPythonStdOut(const QString &p_text);
    void onPythonStdErr(const QString &p_text);

signals:
    void kFlashProgress(int p_value);
    void kFlashFinished(bool p_ret);
    void pytocFinished(bool p_ret, const QString &p_errosg);

private:
    PythonScript() = default;
    void clearBuffers();

    bool m_ready = false;
};

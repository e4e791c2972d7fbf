#pragma once

#include <QElapsedTimer>
#include <QProcess>
#include <QStringList>

// The simulated vision module (controller-sim --vision-module) as its own process on
// a pseudo-terminal, storing the images it takes in a folder.
class VisionModuleProcess : public QObject
{
public:
    bool start(const QString &p_folder, const QStringList &p_extraArgs = {})
    {
        connect(&m_process, &QProcess::readyReadStandardOutput, this, [this] { readLines(); });
        m_process.start(QStringLiteral(CONTROLLER_SIM),
                        QStringList{"--serial", "--vision-module", "--slots", p_folder} + p_extraArgs);
        if (!m_process.waitForStarted(5000))
            return false;
        QElapsedTimer clock;
        clock.start();
        while (m_serialPath.isEmpty() && clock.elapsed() < 5000) {
            m_process.waitForReadyRead(100);
            readLines();
        }
        return !m_serialPath.isEmpty();
    }
    void kill()
    {
        m_process.kill();
        m_process.waitForFinished(5000);
    }
    ~VisionModuleProcess() override { kill(); }

    QString serialPath() const { return m_serialPath; }
    // What the module logged ("header ...", "stored ...", "refused ..."), read so far.
    QStringList events()
    {
        readLines();
        return m_events;
    }

private:
    void readLines()
    {
        while (m_process.canReadLine()) {
            const QString line = QString::fromLocal8Bit(m_process.readLine().trimmed());
            if (line.startsWith("serial "))
                m_serialPath = line.mid(7);
            else if (line.startsWith("kflash "))
                m_events << line.mid(7);
        }
    }

    QProcess m_process;
    QString m_serialPath;
    QStringList m_events;
};

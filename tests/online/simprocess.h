#pragma once

#include <QElapsedTimer>
#include <QList>
#include <QProcess>
#include <QStringList>

// The simulated controller as its own process, listening on an ephemeral port
// and printing every frame it receives.
class SimProcess : public QObject
{
public:
    bool start(const QStringList &p_extraArgs = {"--sensor", "5=2000"})
    {
        connect(&m_process, &QProcess::readyReadStandardOutput, this, [this] { readLines(); });
        m_process.start(QStringLiteral(CONTROLLER_SIM), QStringList{"--tcp", "0", "--log-frames"} + p_extraArgs);
        if (!m_process.waitForStarted(5000))
            return false;
        QElapsedTimer clock;
        clock.start();
        while (m_port == 0 && clock.elapsed() < 5000) {
            m_process.waitForReadyRead(100);
            readLines();
        }
        return m_port != 0;
    }
    void kill()
    {
        m_process.kill();
        m_process.waitForFinished(5000);
    }
    ~SimProcess() override { kill(); }

    quint16 port() const { return m_port; }
    QList<QByteArray> frames() const { return m_frames; }

private:
    void readLines()
    {
        while (m_process.canReadLine()) {
            const QByteArray line = m_process.readLine().trimmed();
            if (line.startsWith("tcp "))
                m_port = quint16(line.mid(4).toUInt());
            else if (line.startsWith("frame "))
                m_frames << QByteArray::fromHex(line.mid(6));
        }
    }

    QProcess m_process;
    quint16 m_port = 0;
    QList<QByteArray> m_frames;
};

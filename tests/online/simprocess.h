#pragma once

#include <QElapsedTimer>
#include <QList>
#include <QProcess>
#include <QStringList>

// The simulated controller as its own process, listening on an ephemeral port
// and logging every frame it receives and sends.
class SimProcess : public QObject
{
public:
    // One line of the simulator's frame log.
    struct Logged
    {
        double ms = 0;           // time on the simulator's clock
        QByteArray direction;    // "in", "out" or "bad"
        QByteArray bytes;
    };

    bool start(const QStringList &p_extraArgs = {"--sensor", "5=2000"})
    {
        return launch(QStringList{"--tcp", "0", "--log-frames"} + p_extraArgs, [this] { return m_port != 0; });
    }
    // With a pseudo-terminal as its serial port instead; received images land in p_slotFolder.
    bool startSerial(const QString &p_slotFolder)
    {
        return launch({"--serial", "--slots", p_slotFolder, "--log-frames"},
                      [this] { return !m_serialPath.isEmpty(); });
    }
    void kill()
    {
        m_process.kill();
        m_process.waitForFinished(5000);
    }
    ~SimProcess() override { kill(); }

    quint16 port() const { return m_port; }
    QString serialPath() const { return m_serialPath; }
    // The frames received, in order.
    QList<QByteArray> frames() const
    {
        QList<QByteArray> frames;
        for (const Logged &logged : m_log) {
            if (logged.direction == "in")
                frames << logged.bytes;
        }
        return frames;
    }
    QList<Logged> log() const { return m_log; }

private:
    template <typename Ready>
    bool launch(const QStringList &p_args, Ready p_ready)
    {
        connect(&m_process, &QProcess::readyReadStandardOutput, this, [this] { readLines(); });
        m_process.start(QStringLiteral(CONTROLLER_SIM), p_args);
        if (!m_process.waitForStarted(5000))
            return false;
        QElapsedTimer clock;
        clock.start();
        while (!p_ready() && clock.elapsed() < 5000) {
            m_process.waitForReadyRead(100);
            readLines();
        }
        return p_ready();
    }

    void readLines()
    {
        while (m_process.canReadLine()) {
            const QByteArray line = m_process.readLine().trimmed();
            if (line.startsWith("tcp "))
                m_port = quint16(line.mid(4).toUInt());
            else if (line.startsWith("serial "))
                m_serialPath = QString::fromLocal8Bit(line.mid(7));
            else if (line.startsWith("frame ")) {
                // frame <ms> <direction> <hex> <note>
                const QList<QByteArray> parts = line.split(' ');
                if (parts.size() >= 4)
                    m_log.append({parts.at(1).toDouble(), parts.at(2), QByteArray::fromHex(parts.at(3))});
            }
        }
    }

    QProcess m_process;
    quint16 m_port = 0;
    QString m_serialPath;
    QList<Logged> m_log;
};

/*
 * Runs the simulator as a child process and parses its standard output. One reader sorts the
 * lines: a "ble " line supplies the address start() waits for, the others are kept for framesIn()
 * to decode. Output is sorted only during those two calls.
 */
#pragma once

#include <QElapsedTimer>
#include <QProcess>
#include <QStringList>

// The simulated controller as its own process, advertising over Bluetooth LE
// in the folder TF_BLE_SIM_DIR names, and logging its frames.
class BleSimProcess
{
public:
    // False if the process does not start or no address arrives within about five seconds.
    bool start(const QString& p_name, const QStringList& p_extraArgs = {})
    {
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(QStringLiteral(TF_CONTROLLER_SIM),
                        QStringList{"--ble", p_name, "--log-frames"} + p_extraArgs);
        if (!m_process.waitForStarted(5000))
            return false;
        QElapsedTimer clock;
        clock.start();
        while (m_address.isEmpty() && clock.elapsed() < 5000) {
            m_process.waitForReadyRead(100);
            readLines();
        }
        return !m_address.isEmpty();
    }
    void kill()
    {
        m_process.kill();
        m_process.waitForFinished(5000);
    }
    ~BleSimProcess() { kill(); }

    QString address() const { return m_address; }
    // The frames the simulator received, in order.
    QList<QByteArray> framesIn()
    {
        readLines();
        QList<QByteArray> frames;
        for (const QByteArray& line : qAsConst(m_lines)) {
            const QList<QByteArray> parts = line.split(' ');
            // "frame 7 in 5a01" yields the bytes 5A 01; shorter lines and other directions are
            // skipped.
            if (parts.size() >= 4 && parts.at(0) == "frame" && parts.at(2) == "in")
                frames << QByteArray::fromHex(parts.at(3));
        }
        return frames;
    }

private:
    void readLines()
    {
        // Collects pending output without blocking, even when no event loop runs.
        m_process.waitForReadyRead(0);
        // An unfinished line stays buffered until a later call.
        while (m_process.canReadLine()) {
            const QByteArray line = m_process.readLine().trimmed();
            if (line.startsWith("ble "))
                m_address = QString::fromLatin1(line.mid(4));
            else
                m_lines << line;
        }
    }

    QProcess m_process;
    QString m_address;
    // Never cleared, so framesIn() returns the whole history each time.
    QList<QByteArray> m_lines;
};

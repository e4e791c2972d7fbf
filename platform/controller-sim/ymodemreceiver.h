#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// The receiving side of YModem batch with CRC-16, as a controller's bootloader
// runs it: fed with bytes, it answers with the bytes to send back.
class YmodemReceiver
{
public:
    enum State { Idle, WaitHeader, WaitData, WaitNextHeader, Done, Failed, Cancelled };

    struct File {
        QString name;
        qint64 size = -1;
        QByteArray data;
    };

    void setRetry(int intervalMs, int maxTries) { m_retryMs = intervalMs; m_maxTries = maxTries; }

    // Starts waiting for block 0; returns the first 'C', or nothing when the
    // first prompt should wait one retry interval (the peer is not listening yet).
    QByteArray start(qint64 nowMs, bool promptNow = true);
    QByteArray feed(const QByteArray& bytes, qint64 nowMs);
    // Re-sends 'C' while waiting for a header and gives up after too long a silence.
    QByteArray poll(qint64 nowMs);

    State state() const { return m_state; }
    bool finished() const { return m_state == Done || m_state == Failed || m_state == Cancelled; }
    const QList<File>& files() const { return m_files; }
    int errors() const { return m_errors; }

private:
    QByteArray handleBlock(bool& needMore);
    QByteArray handleHeader(const QByteArray& data);
    QByteArray fail();

    State m_state = Idle;
    QByteArray m_buffer;
    QList<File> m_files;
    File m_current;
    unsigned char m_expected = 0;
    int m_eotCount = 0;
    int m_cancelCount = 0;
    int m_errors = 0;
    int m_tries = 0;
    qint64 m_lastActivity = 0;
    qint64 m_lastPrompt = 0;
    int m_retryMs = 1000;
    int m_maxTries = 30;
};

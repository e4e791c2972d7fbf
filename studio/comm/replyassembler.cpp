/*
 * Gathers chunks in a locked buffer and hands them on as one reply once the buffer stops growing
 * between two timer expiries. Each chunk restarts the timer, so a lone chunk is delivered after
 * about 40 ms: the first expiry notes its size, the second finds it unchanged.
 */
#include "replyassembler.h"

#include <QDebug>

namespace {
constexpr int kSilenceMs = 20;
}

ReplyAssembler::ReplyAssembler(Done done, bool logTimeouts, QObject* parent)
    : QObject(parent), m_done(std::move(done)), m_logTimeouts(logTimeouts), m_timer(this)
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &ReplyAssembler::onTimeout);
}

void ReplyAssembler::append(const QByteArray& data)
{
    {
        QMutexLocker locker(&m_lock);
        m_buffer.append(data);
    }
    m_timer.start(kSilenceMs);
}

void ReplyAssembler::reset()
{
    QMutexLocker locker(&m_lock);
    m_buffer.clear();
    m_lastSeen = 0;
}

void ReplyAssembler::onTimeout()
{
    QByteArray reply;
    {
        QMutexLocker locker(&m_lock);
        if (m_logTimeouts)
            qDebug() << "SerialPort::onReadTimerTimeout 1 " << m_buffer.toHex();
        // Happens when reset emptied the buffer while the timer was still running.
        if (m_buffer.isEmpty())
            return;
        if (m_buffer.size() != m_lastSeen) {
            m_lastSeen = m_buffer.size();
            m_timer.start(kSilenceMs);
            return;
        }
        reply = m_buffer;
        m_buffer.clear();
        m_lastSeen = 0;
    }
    if (m_logTimeouts)
        qDebug() << "SerialPort::onReadTimerTimeout 2 " << reply.toHex();
    // Called with the lock released, so the callback may call reset without deadlocking.
    m_done(reply);
}

/*
 * Sends one HID command and then runs either the reply or the time-out callback, whichever comes
 * first, while cancel() runs neither. A running timer marks a pending request, and a new send()
 * replaces the one before it.
 */
#include "hidreplywait.h"

#include "hidcommuncation.h"

HidReplyWait::HidReplyWait(QObject *p_parent) : QObject(p_parent)
{
    m_timer.setSingleShot(true);
    m_timer.setInterval(kReplyTimeoutMs);
    connect(&m_timer, &QTimer::timeout, this, &HidReplyWait::onTimeout);
}

bool HidReplyWait::send(const QByteArray &p_payload, std::function<void()> p_onReply,
                        std::function<void()> p_onTimeout)
{
    hidCommuncation *hid = hidCommuncation::instance();
    if (!hid)
        return false;
    cancel();
    m_onReply = std::move(p_onReply);
    m_onTimeout = std::move(p_onTimeout);
    // Connected, with the timer running, before the command goes out, so that a quick reply is not
    // missed.
    m_connection = connect(hid, &hidCommuncation::recvDataSignal, this, &HidReplyWait::onReport, Qt::QueuedConnection);
    m_timer.start();
    hid->sendCommand(reinterpret_cast<const unsigned char *>(p_payload.constData()), p_payload.size(), true,
                     nullptr, nullptr);
    return true;
}

QByteArray HidReplyWait::lastReport()
{
    QByteArray report(65, '\0');
    if (hidCommuncation *hid = hidCommuncation::instance())
        hid->lastReport(reinterpret_cast<unsigned char *>(report.data()));
    return report;
}

void HidReplyWait::cancel()
{
    disconnect(m_connection);
    m_timer.stop();
}

void HidReplyWait::onReport()
{
    // A report already queued is still delivered after a disconnect; the stopped timer shows that
    // nobody waits for it.
    if (!m_timer.isActive())
        return;
    cancel();
    if (auto reply = std::move(m_onReply))
        reply();
}

void HidReplyWait::onTimeout()
{
    disconnect(m_connection);
    if (auto timeout = std::move(m_onTimeout))
        timeout();
}

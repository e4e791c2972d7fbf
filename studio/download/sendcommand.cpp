/*
 * Pairs one HID command with a single-shot timer, so that whichever comes first, answer or
 * time-out, ends the wait.
 */
#include "sendcommand.h"

#include "hidcommuncation.h"

SendCommand::SendCommand(QObject *p_parent) : QObject(p_parent)
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &SendCommand::onTimeout);
}

void SendCommand::send(const QByteArray &p_payload, int p_timeoutMs)
{
    hidCommuncation *hid = hidCommuncation::instance();
    // Started before the null test, so a missing HID object still ends in a time-out instead of
    // silence.
    m_timer.start(p_timeoutMs);
    if (!hid)
        return;
    m_link = connect(hid, &hidCommuncation::recvDataSignal, this, &SendCommand::onCommandResponse);
    hid->sendCommand(reinterpret_cast<const unsigned char *>(p_payload.constData()), p_payload.size(), true,
                     nullptr, nullptr);
}

// Timer and link are cleared before the signal, so later HID data cannot complete this command
// twice.
void SendCommand::finish(int p_error)
{
    m_timer.stop();
    disconnect(m_link);
    emit sendCompleted(p_error);
}

void SendCommand::onCommandResponse()
{
    // A reply queued before the time-out but delivered after it is not a second answer.
    if (!m_timer.isActive())
        return;
    finish(0);
}

void SendCommand::onTimeout()
{
    finish(1);
}

#pragma once

#include "sendcommand.h"

#include <QByteArray>

// One HID query at a time, answered within the given time; the receiver reads the
// answer with hidCommuncation::lastReport and drops the query when it is done.
class ControllerQuery
{
public:
    ControllerQuery(QObject *p_owner, int p_timeoutMs) : m_owner(p_owner), m_timeoutMs(p_timeoutMs) {}
    ControllerQuery(const ControllerQuery &) = delete;
    ControllerQuery &operator=(const ControllerQuery &) = delete;

    // p_done gets 1 on time-out.
    template<class Receiver>
    void ask(const QByteArray &p_payload, Receiver *p_receiver, void (Receiver::*p_done)(int))
    {
        m_command = new SendCommand(m_owner);
        QObject::connect(m_command, &SendCommand::sendCompleted, p_receiver, p_done);
        m_command->send(p_payload, m_timeoutMs);
    }
    void drop()
    {
        if (m_command) {
            m_command->deleteLater();
            m_command = nullptr;
        }
    }

private:
    QObject *m_owner;
    int m_timeoutMs;
    SendCommand *m_command = nullptr;
};

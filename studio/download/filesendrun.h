#pragma once

#include "ymodemsender.h"

#include <QString>

// The serial file send of a download or an upgrade (YModem); one at a time, released
// by its receiver when it has reported.
class FileSendRun
{
public:
    explicit FileSendRun(QObject *p_owner) : m_owner(p_owner) {}
    FileSendRun(const FileSendRun &) = delete;
    FileSendRun &operator=(const FileSendRun &) = delete;

    template<class Receiver>
    void start(const QString &p_path, int p_kind, int p_slot, Receiver *p_receiver,
               void (Receiver::*p_completed)(bool, QString), void (Receiver::*p_progress)(int))
    {
        auto *sender = new YModemSender(m_owner);
        m_sender = sender;
        QObject::connect(sender, &BaseFileSender::completed, p_receiver, p_completed);
        QObject::connect(sender, &BaseFileSender::progress, p_receiver, p_progress);
        sender->start(p_path, p_kind, p_slot);
    }
    void release()
    {
        if (m_sender) {
            m_sender->deleteLater();
            m_sender = nullptr;
        }
    }

private:
    QObject *m_owner;
    BaseFileSender *m_sender = nullptr;
};

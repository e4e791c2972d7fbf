#pragma once

#include "upgrade.h"

#include <QList>

// One firmware-version request to the controller through the upgrade step; its answer
// goes to the slot given for the step that asked, and the links go once it is answered.
class VersionRequest
{
public:
    explicit VersionRequest(Upgrade &p_upgrade) : m_upgrade(p_upgrade) {}
    VersionRequest(const VersionRequest &) = delete;
    VersionRequest &operator=(const VersionRequest &) = delete;

    template<class Receiver>
    void ask(Receiver *p_receiver, void (Receiver::*p_connected)(bool), void (Receiver::*p_response)(QString))
    {
        release();
        m_links << QObject::connect(&m_upgrade, &Upgrade::checkConnectCompleted, p_receiver, p_connected);
        m_links << QObject::connect(&m_upgrade, &Upgrade::versionResponse, p_receiver, p_response);
        m_upgrade.requestVersion(true);
    }
    void release()
    {
        for (const QMetaObject::Connection &link : qAsConst(m_links))
            QObject::disconnect(link);
        m_links.clear();
    }

private:
    Upgrade &m_upgrade;
    QList<QMetaObject::Connection> m_links;
};

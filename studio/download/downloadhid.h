#pragma once

#include "downloadbase.h"
#include "hidconnecting.h"

#include <QMetaObject>

// Sends a file over HID once the device has opened.
class DownloadHid : public DownloadBase
{
    Q_OBJECT
public:
    explicit DownloadHid(QObject *p_parent = nullptr, int p_interval = 1000, int p_tries = 60);

    void start() override;
    void sendFile() override;

private slots:
    void onConnectCompleted(bool p_success);
    void onSendFileCompleted(bool p_success);

private:
    HidConnecting m_poll;
    QMetaObject::Connection m_link;
};

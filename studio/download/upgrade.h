#pragma once

#include "downloadhid.h"
#include "hidconnecting.h"

#include <QMetaObject>
#include <QObject>
#include <QTimer>

// Asks the controller for its firmware version and owns the firmware file step.
class Upgrade : public QObject
{
    Q_OBJECT
public:
    // How long the version answer may take before the query counts as failed.
    static constexpr int kVersionTimeoutMs = 2000;

    explicit Upgrade(QObject *p_parent = nullptr, int p_interval = 1000, int p_tries = 60);

    void setFirmware(const QString &p_label, const QString &p_path);
    void requestVersion(bool p_connectFirst);
    DownloadHid *firmwareStep() { return &m_firmware; }
    void setVersionTimeout(int p_ms) { m_versionTimer.setInterval(p_ms); }

signals:
    void versionResponse(QString p_version);
    // Reports failures only: no device, or no valid answer in time.
    void checkConnectCompleted(bool p_success);
    void upgradeConnectCompleted(bool p_success);
    void upgradeDownloadCompleted(bool p_success);

private slots:
    void onCheckConnectCompleted(bool p_success);
    void onVersionResponse();
    void onVersionTimeout();

private:
    DownloadHid m_firmware;
    HidConnecting m_check;
    QTimer m_versionTimer;
    QMetaObject::Connection m_link;
};

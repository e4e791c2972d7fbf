/*
 * Runs the firmware transfer and, separately, the query for the controller's version. The
 * transfer's signals are passed on from DownloadHid. A version query optionally polls for the
 * device, sends the request and waits for a report; success arrives as versionResponse, while a
 * failed connection and a time-out both arrive as checkConnectCompleted(false).
 */
#include "upgrade.h"

#include "controllerreply.h"
#include "hidcommuncation.h"

#include <QDebug>

Upgrade::Upgrade(QObject *p_parent, int p_interval, int p_tries)
    : QObject(p_parent), m_firmware(this, p_interval, p_tries), m_check(this, p_interval, p_tries)
{
    m_versionTimer.setSingleShot(true);
    m_versionTimer.setInterval(kVersionTimeoutMs);
    connect(&m_firmware, &DownloadBase::connectCompleted, this, &Upgrade::upgradeConnectCompleted);
    connect(&m_firmware, &DownloadBase::downloadCompleted, this, &Upgrade::upgradeDownloadCompleted);
    connect(&m_check, &HidConnecting::connectCompleted, this, &Upgrade::onCheckConnectCompleted);
    connect(&m_versionTimer, &QTimer::timeout, this, &Upgrade::onVersionTimeout);
}

void Upgrade::setFirmware(const QString &p_label, const QString &p_path)
{
    m_firmware.setFile(p_label, p_path, 1, 0);
}

// Without the poll the request goes out on the handle as it is, so the device should already be
// open.
void Upgrade::requestVersion(bool p_connectFirst)
{
    if (p_connectFirst)
        m_check.start();
    else
        onCheckConnectCompleted(true);
}

void Upgrade::onCheckConnectCompleted(bool p_success)
{
    hidCommuncation *hid = hidCommuncation::instance();
    if (!p_success || !hid) {
        emit checkConnectCompleted(false);
        return;
    }
    // Removes the link of an unanswered earlier request; otherwise one report would call the slot
    // twice.
    disconnect(m_link);
    m_link = connect(hid, &hidCommuncation::recvDataSignal, this, &Upgrade::onVersionResponse);
    static const unsigned char payload[] = {0x04, 0x00};
    hid->sendCommand(payload, 2, true, nullptr, nullptr);
    m_versionTimer.start();
}

void Upgrade::onVersionResponse()
{
    disconnect(m_link);
    // A report delivered after the time-out is ignored, since the failure has already been
    // announced.
    if (!m_versionTimer.isActive())
        return;
    unsigned char report[ControllerReply::kReportSize] = {};
    hidCommuncation::instance()->lastReport(report);
    QString version;
    // A report that fails the checks is dropped; the time-out then ends the query.
    if (ControllerReply::firmwareVersion(report, &version)) {
        // Stopped only for a valid version, so a success is not followed by the time-out's failure
        // signal.
        m_versionTimer.stop();
        emit versionResponse(version);
    }
}

void Upgrade::onVersionTimeout()
{
    disconnect(m_link);
    qWarning() << "no firmware version answer within" << m_versionTimer.interval() << "ms";
    emit checkConnectCompleted(false);
}

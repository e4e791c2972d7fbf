/*
 * Opens the controller's HID device by polling, then sends the stored file and reports the result
 * through the base class signals.
 */
#include "downloadhid.h"

#include "hidcommuncation.h"

DownloadHid::DownloadHid(QObject *p_parent, int p_interval, int p_tries)
    : DownloadBase(p_parent), m_poll(this, p_interval, p_tries)
{
    // Connected before the own slot, so listeners hear connectCompleted before the sending starts.
    connect(&m_poll, &HidConnecting::connectCompleted, this, &DownloadBase::connectCompleted);
    connect(&m_poll, &HidConnecting::connectCompleted, this, &DownloadHid::onConnectCompleted);
}

void DownloadHid::start()
{
    m_poll.start();
}

void DownloadHid::onConnectCompleted(bool p_success)
{
    if (p_success)
        sendFile();
}

void DownloadHid::sendFile()
{
    hidCommuncation *hid = hidCommuncation::instance();
    if (!hid) {
        emit downloadCompleted(false);
        return;
    }
    // Linked for one transfer only, because the HID object is shared and its later completions
    // belong to other senders.
    m_link = connect(hid, &hidCommuncation::sendFileCompleted, this, &DownloadHid::onSendFileCompleted);
    hid->sendFile(m_path, m_fileType, m_flag);
}

void DownloadHid::onSendFileCompleted(bool p_success)
{
    disconnect(m_link);
    emit downloadCompleted(p_success);
}

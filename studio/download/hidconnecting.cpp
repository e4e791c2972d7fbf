/*
 * Retries opening the HID device on a repeating timer and reports the outcome once per start.
 */
#include "hidconnecting.h"

#include "hidcommuncation.h"

HidConnecting::HidConnecting(QObject *p_parent, int p_interval, int p_tries) : QObject(p_parent), m_tries(p_tries)
{
    m_timer.setInterval(p_interval);
    connect(&m_timer, &QTimer::timeout, this, &HidConnecting::onConnectTimeout);
}

void HidConnecting::start()
{
    if (hidCommuncation *hid = hidCommuncation::instance())
        hid->close();
    m_count = 0;
    m_timer.start();
}

void HidConnecting::stop()
{
    m_timer.stop();
}

void HidConnecting::onConnectTimeout()
{
    ++m_count;
    // With 60 tries the 61st tick reports the failure, without another attempt.
    if (m_count > m_tries) {
        m_timer.stop();
        emit connectCompleted(false);
        return;
    }
    hidCommuncation *hid = hidCommuncation::instance();
    if (hid && hid->open()) {
        // Stopped before the signal, so a receiver that calls start again keeps its new timer.
        m_timer.stop();
        emit connectCompleted(true);
    }
}

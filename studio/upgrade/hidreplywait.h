#pragma once

#include <QByteArray>
#include <QObject>
#include <QTimer>

#include <functional>

// One HID request of a settings dialog: the reply slot is connected to the link's
// report signal just before sending and taken off when the reply comes, or when
// none came in time (then the time-out runs), so a late report cannot reach it.
class HidReplyWait : public QObject
{
    Q_OBJECT
public:
    static constexpr int kReplyTimeoutMs = 2000;

    explicit HidReplyWait(QObject *p_parent);

    // False without a HID link.
    bool send(const QByteArray &p_payload, std::function<void()> p_onReply, std::function<void()> p_onTimeout);
    // The 65-byte report of the reply that was just signalled.
    static QByteArray lastReport();
    bool isWaiting() const { return m_timer.isActive(); }
    void cancel();

private:
    void onReport();
    void onTimeout();

    QTimer m_timer;
    QMetaObject::Connection m_connection;
    std::function<void()> m_onReply;
    std::function<void()> m_onTimeout;
};

#pragma once

#include <QByteArray>
#include <QMetaObject>
#include <QObject>
#include <QTimer>

// Sends one HID command and reports whether any answer came before the time-out;
// the receiver reads the answer with hidCommuncation::lastReport.
class SendCommand : public QObject
{
    Q_OBJECT
public:
    explicit SendCommand(QObject *p_parent = nullptr);

    void send(const QByteArray &p_payload, int p_timeoutMs);

signals:
    // 0 an answer arrived, 1 time-out.
    void sendCompleted(int p_error);

private slots:
    void onCommandResponse();
    void onTimeout();

private:
    void finish(int p_error);

    QTimer m_timer;
    QMetaObject::Connection m_link;
};

#pragma once

#include <QObject>
#include <QTimer>

// Waits until the controller's HID device opens: one attempt per tick, a fresh
// handle each time, failure after the given number of tries.
class HidConnecting : public QObject
{
    Q_OBJECT
public:
    HidConnecting(QObject *p_parent, int p_interval, int p_tries);

    void start();
    void stop();
    bool isActive() const { return m_timer.isActive(); }

signals:
    void connectCompleted(bool p_success);

private slots:
    void onConnectTimeout();

private:
    QTimer m_timer;
    int m_count = 0;
    int m_tries;
};

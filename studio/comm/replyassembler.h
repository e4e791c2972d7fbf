#pragma once

#include <QByteArray>
#include <QMutex>
#include <QObject>
#include <QTimer>

#include <functional>

// Joins the chunks of a reply from a stream link: the reply is complete after
// one full 20 ms period in which nothing arrived, counted from a timer expiry.
class ReplyAssembler : public QObject
{
    Q_OBJECT
public:
    using Done = std::function<void(const QByteArray&)>;
    ReplyAssembler(Done done, bool logTimeouts, QObject* parent);

    // Runs on the owner's thread.
    void append(const QByteArray& data);
    // Any thread: forget what has been gathered.
    void reset();

private:
    void onTimeout();

    Done m_done;
    bool m_logTimeouts;
    QTimer m_timer;
    QMutex m_lock;
    QByteArray m_buffer;
    int m_lastSeen = 0;
};

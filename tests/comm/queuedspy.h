#pragma once

#include <QDeadlineTimer>
#include <QList>
#include <QObject>
#include <QTest>
#include <QVariant>

// Records a signal on the test's thread, whichever thread emits it. QSignalSpy appends
// from the emitting thread, which races with the test reading it when a worker emits.
// Reads see an emission once the test's event loop ran (QTRY_*, wait()).
class QueuedSpy : public QObject, public QList<QVariantList>
{
public:
    template <typename Sender, typename Owner, typename... Args>
    QueuedSpy(Sender *p_sender, void (Owner::*p_signal)(Args...))
    {
        connect(
            p_sender, p_signal, this,
            [this](Args... p_args) { append(QVariantList{QVariant::fromValue(p_args)...}); },
            Qt::QueuedConnection);
    }

    // Runs the event loop until one more emission arrived or the time is up.
    bool wait(int p_timeoutMs = 5000)
    {
        const int before = size();
        const QDeadlineTimer deadline(p_timeoutMs);
        while (size() == before && !deadline.hasExpired())
            QTest::qWait(10);
        return size() > before;
    }
};

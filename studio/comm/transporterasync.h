#pragma once

#include <QByteArray>
#include <QMutex>
#include <QObject>
#include <QSet>

#include <cstdint>

class QThread;

// Runs request/reply exchanges on a thread shared by all asynchronous
// transporters and hands each reply back by signal.
class TransporterAsync : public QObject
{
    Q_OBJECT
public:
    TransporterAsync();
    ~TransporterAsync() override;

    static TransporterAsync* instance();
    // Cancels waiting exchanges, ends the shared thread within timeoutMs and
    // frees it; a thread that does not end in time is left, not destroyed.
    static bool shutdown(int timeoutMs);

    void request(const QByteArray& frame, int timeoutMs);

signals:
    void received(QByteArray reply);

public slots:
    void sendRequest(uint64_t id, int timeout);

private:
    static QThread* sharedThread();

    QMutex m_lock;
    QSet<QByteArray*> m_outstanding;
};

#pragma once

#include <QMutex>
#include <QStringList>
#include <QThread>
#include <QWaitCondition>

#include <memory>

class PortListSource;

// Hot-plug where the system sends no device-change messages: lists the serial
// ports periodically on this thread and reports ports that came or went. The
// ports present at the first scan are the baseline and are not reported.
class PortScanner : public QThread
{
    Q_OBJECT
public:
    static constexpr int kIntervalMs = 1000;

    explicit PortScanner(std::unique_ptr<PortListSource> p_source, int p_intervalMs = kIntervalMs,
                         QObject *p_parent = nullptr);
    // Stops the scan and waits for the thread.
    ~PortScanner() override;

signals:
    // Emitted on the scanner thread; receivers on other threads get them queued.
    void added(QString name);
    void removed(QString name);

protected:
    void run() override;

private:
    void scanOnce(QStringList &p_known);

    std::unique_ptr<PortListSource> m_source;
    int m_intervalMs;
    QMutex m_wakeLock;
    QWaitCondition m_wake;
    bool m_stopping = false;
};

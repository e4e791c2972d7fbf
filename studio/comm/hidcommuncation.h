#pragma once

#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QThread>
#include <QWaitCondition>

#include <functional>
#include <memory>

class HidDevice;
class QRunnable;

// The USB HID link. All device I/O runs as queued jobs, one at a time, on this thread.
class hidCommuncation : public QThread
{
    Q_OBJECT
public:
    using Callback = std::function<void(const QByteArray&, void*)>;

    // Takes the device; none means the hidapi device.
    static void createInstance(HidDevice* device = nullptr);
    static void destroyInstance();
    static hidCommuncation* instance();

    bool open();
    bool close();
    bool isDevicePresent();
    bool isConnected();
    void sendCommand(const unsigned char* payload, int length, bool notify, Callback callback, void* context);
    // The reply to this payload's own command; empty when none came within timeoutMs.
    QByteArray request(const QByteArray& payload, int timeoutMs);
    void lastReport(unsigned char* report);
    void sendFile(const QString& path, int fileType, int flag);

signals:
    void recvDataSignal();
    void sendFileCompleted(bool p_success);

protected:
    void run() override;

private:
    explicit hidCommuncation(HidDevice* device);
    ~hidCommuncation() override;

    void queueJob(std::function<void()> job);
    bool writeFrame(const QByteArray& frame);
    bool readReply();
    bool deviceUsable();
    void runCommand(const QByteArray& frame, bool notify, const Callback& callback, void* context);
    bool runFile(const QString& path, int fileType, int flag);

    std::unique_ptr<HidDevice> m_device;
    QMutex m_ioLock;
    QMutex m_replyLock;
    QWaitCondition m_replyReady;
    QMutex m_jobLock;
    QWaitCondition m_jobAvailable;
    QList<QRunnable*> m_jobs;
    bool m_running = false;
    mutable QMutex m_inputLock;
    unsigned char m_lastInput[65] = {};
    QByteArray m_lastReply;
};

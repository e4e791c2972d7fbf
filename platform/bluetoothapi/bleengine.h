#pragma once

#include "bluetoothapi.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>

#include <atomic>

class BleLink;
class BluezScanner;
class QThread;
class SimScanner;

// The library's one engine: it lives on a thread of its own, where the links
// and scanners run; the entry points reach it by queued calls from any thread.
class BleEngine : public QObject
{
    Q_OBJECT
public:
    static BleEngine* create();
    // Stops everything, after which no callback runs, and frees the engine.
    static void destroy(BleEngine* engine);

    void startScan(int btType, BleScanCallback callback);
    void stopScan();
    void connectTo(const QString& address, BleStateCallback state, BleReceiveCallback receive);
    void send(const QByteArray& bytes);
    void read();
    void disconnectLink();
    bool isConnected() const { return m_connected.load(); }

private:
    BleEngine() = default;
    void openLink(const QString& address, BleStateCallback state, BleReceiveCallback receive, quint64 generation);
    void onOpened(BleLink* link, bool ok, quint64 generation);
    void onLost(BleLink* link);
    void dropLink(bool reportPending);
    void shutdownHere();
    void report(bool state);

    QThread* m_thread = nullptr;
    SimScanner* m_simScanner = nullptr;
    BluezScanner* m_bluezScanner = nullptr;
    BleScanCallback m_scanCallback = nullptr;
    BleLink* m_link = nullptr;
    bool m_pending = false;
    BleStateCallback m_stateCallback = nullptr;
    BleReceiveCallback m_receiveCallback = nullptr;
    // Every connect and disconnect request starts a new generation: an outcome of an older one is void.
    std::atomic<quint64> m_generation{0};
    std::atomic<bool> m_connected{false};
};

// One device link of a back-end, living on the engine's thread.
class BleLink : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    virtual void open(const QString& address) = 0;
    virtual void write(const QByteArray& bytes) = 0;
    virtual void read() = 0;

signals:
    void opened(bool ok);
    void lost();
    void data(QByteArray bytes);
};

// Writes a line through the host's log callback, when one is set.
void bleLog(const QString& text);

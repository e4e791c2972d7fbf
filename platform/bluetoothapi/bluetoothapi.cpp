/*
 * Forwards the C entry points to one engine, kept in a global behind a mutex. initialise_impl
 * creates it and uninitialize_impl takes it away; in between, requests only queue work, and
 * results come back through the callbacks. Without an engine, calls do nothing or return a failure
 * value.
 */
#include "bluetoothapi.h"

#include "bleengine.h"

#include <QByteArray>
#include <QMutex>

#include <atomic>

namespace {

// Atomic because bleLog() also runs on the engine's thread while the host may be swapping the
// callback.
std::atomic<BleLogCallback> g_log{nullptr};
QMutex g_engineLock;
BleEngine* g_engine = nullptr;

BleEngine* engine()
{
    QMutexLocker locker(&g_engineLock);
    return g_engine;
}

}  // namespace

void bleLog(const QString& text)
{
    const QByteArray bytes = text.toUtf8().left(0xFFFF);
    if (BleLogCallback callback = g_log.load())
        callback(bytes.constData(), uint32_t(bytes.size()));
}

int initialise_impl(void)
{
    QMutexLocker locker(&g_engineLock);
    if (!g_engine)
        g_engine = BleEngine::create();
    return 0;
}

void uninitialize_impl(void)
{
    BleEngine* engine = nullptr;
    {
        // Only the pointer is taken under the lock. destroy() waits for the engine's thread, and a
        // callback running there may itself call an entry point that needs this lock.
        QMutexLocker locker(&g_engineLock);
        engine = g_engine;
        g_engine = nullptr;
    }
    BleEngine::destroy(engine);
}

void set_loger(BleLogCallback callback)
{
    g_log = callback;
}

void start_observer_impl(int btType, BleScanCallback callback)
{
    if (BleEngine* current = engine())
        current->startScan(btType, callback);
}

void stop_observer_impl(void)
{
    if (BleEngine* current = engine())
        current->stopScan();
}

int connectToDevice(const char* address, int length, BleStateCallback state, BleReceiveCallback receive)
{
    BleEngine* current = engine();
    if (!current)
        return -1;
    // What cannot be an address still gets its one outcome: not connected.
    if (!address || length < 0 || length > 64) {
        current->connectTo(QString(), state, receive);
        return -1;
    }
    current->connectTo(QString::fromUtf8(address, length), state, receive);
    return 0;
}

int sendMessage(const char* data, int length)
{
    BleEngine* current = engine();
    if (!current || !data || length <= 0 || length > 0xFFFF)
        return -1;
    // The bytes are copied, so the caller may reuse its buffer at once; 0 means queued, not
    // delivered.
    current->send(QByteArray(data, length));
    return 0;
}

void disconnectToDevice(void)
{
    if (BleEngine* current = engine())
        current->disconnectLink();
}

bool isConnected(void)
{
    BleEngine* current = engine();
    return current && current->isConnected();
}

int readValue(void)
{
    BleEngine* current = engine();
    if (!current)
        return -1;
    current->read();
    return 0;
}

/*
 * Runs scans and at most one device link on a dedicated thread and reports to the host through
 * plain callbacks. Requests may come from other threads, so their work is posted to the engine's
 * thread, where the scanners, the link and the callback pointers are used. A connect request goes
 * through connectTo and openLink and ends in onOpened or onLost. The generation counter is raised
 * in the caller's thread at once, which voids requests still waiting in the queue.
 */
#include "bleengine.h"

#include "bluezlink.h"
#include "bluezscanner.h"
#include "simlink.h"
#include "simscanner.h"

#include <QThread>

BleEngine* BleEngine::create()
{
    auto* engine = new BleEngine;
    engine->m_thread = new QThread;
    engine->m_thread->setObjectName(QStringLiteral("BluetoothAPI"));
    engine->moveToThread(engine->m_thread);
    engine->m_thread->start();
    // The scanners are children of the engine, so they have to be built on its thread; blocking
    // here means they exist before any request can be queued.
    QMetaObject::invokeMethod(engine, [engine] {
        engine->m_simScanner = new SimScanner(engine);
        engine->m_bluezScanner = new BluezScanner(engine);
        auto found = [engine](const QString& address, const QString& name, int rssi) {
            if (!engine->m_scanCallback)
                return;
            const QByteArray bytes = address.toUtf8();
            engine->m_scanCallback(bytes.constData(), uint32_t(bytes.size()),
                                   reinterpret_cast<const char16_t*>(name.utf16()), uint32_t(name.size()), rssi);
        };
        connect(engine->m_simScanner, &SimScanner::found, engine, found);
        connect(engine->m_bluezScanner, &BluezScanner::found, engine, found);
    }, Qt::BlockingQueuedConnection);
    return engine;
}

void BleEngine::destroy(BleEngine* engine)
{
    if (!engine)
        return;
    // The link and the scanners must go on the thread they live on, before it stops. This blocking
    // call would deadlock on the engine's own thread, so a host callback must not lead here.
    QMetaObject::invokeMethod(engine, [engine] { engine->shutdownHere(); }, Qt::BlockingQueuedConnection);
    QThread* thread = engine->m_thread;
    thread->quit();
    thread->wait();
    delete engine;
    delete thread;
}

void BleEngine::shutdownHere()
{
    m_scanCallback = nullptr;
    m_stateCallback = nullptr;
    m_receiveCallback = nullptr;
    m_pending = false;
    m_connected = false;
    delete m_link;
    m_link = nullptr;
    delete m_simScanner;
    delete m_bluezScanner;
    m_simScanner = nullptr;
    m_bluezScanner = nullptr;
}

void BleEngine::startScan(int btType, BleScanCallback callback)
{
    QMetaObject::invokeMethod(this, [this, btType, callback] {
        bleLog(QStringLiteral("scan started, kind %1").arg(btType));
        m_scanCallback = callback;
        m_simScanner->start();
        m_bluezScanner->start();
    }, Qt::QueuedConnection);
}

void BleEngine::stopScan()
{
    QMetaObject::invokeMethod(this, [this] {
        m_scanCallback = nullptr;
        m_simScanner->stop();
        m_bluezScanner->stop();
    }, Qt::QueuedConnection);
}

void BleEngine::connectTo(const QString& address, BleStateCallback state, BleReceiveCallback receive)
{
    const quint64 generation = ++m_generation;
    QMetaObject::invokeMethod(this, [=] { openLink(address, state, receive, generation); }, Qt::QueuedConnection);
}

void BleEngine::openLink(const QString& address, BleStateCallback state, BleReceiveCallback receive,
                         quint64 generation)
{
    // Runs before the new callbacks are stored, so an attempt still pending reports false through
    // its own state callback.
    dropLink(true);
    // A link that was up is gone with it: until the new one opens, nothing is connected.
    m_connected = false;
    m_stateCallback = state;
    m_receiveCallback = receive;
    // Two quick connects take generations 1 and 2; when the first one runs the counter is already
    // 2, so it reports false and opens nothing.
    if (generation != m_generation.load()) {
        report(false);
        return;
    }
    BleLink* link = nullptr;
    if (m_simScanner->knows(address))
        link = new SimLink(this);
    else if (m_bluezScanner->knows(address))
        link = new BluezLink(m_bluezScanner->device(address), this);
    if (!link) {
        bleLog(QStringLiteral("connect: no device %1 was seen").arg(address));
        report(false);
        return;
    }
    bleLog(QStringLiteral("connect %1").arg(address));
    m_link = link;
    m_pending = true;
    connect(link, &BleLink::opened, this, [this, link, generation](bool ok) { onOpened(link, ok, generation); });
    connect(link, &BleLink::lost, this, [this, link] { onLost(link); });
    connect(link, &BleLink::data, this, [this, link](const QByteArray& bytes) {
        if (link == m_link && m_connected.load() && m_receiveCallback)
            m_receiveCallback(bytes.constData(), uint32_t(bytes.size()));
    });
    link->open(address);
}

void BleEngine::onOpened(BleLink* link, bool ok, quint64 generation)
{
    if (link != m_link || !m_pending)
        return;
    m_pending = false;
    // A disconnect during opening moves the counter, say from 3 to 4, so even a successful open of
    // 3 is dropped and reported as false.
    if (!ok || generation != m_generation.load()) {
        dropLink(false);
        report(false);
        return;
    }
    m_connected = true;
    report(true);
}

void BleEngine::onLost(BleLink* link)
{
    if (link != m_link)
        return;
    const bool wasPending = m_pending;
    // disconnectLink() has already cleared the flag when the host asked for the end, so such a
    // loss stays silent.
    const bool wasUp = m_connected.exchange(false);
    dropLink(false);
    if (wasPending || wasUp) {
        bleLog(QStringLiteral("link lost"));
        report(false);
    }
}

void BleEngine::dropLink(bool reportPending)
{
    const bool pending = m_pending;
    m_pending = false;
    if (m_link) {
        // onOpened() and onLost() come here from a signal of this very link, so it cannot be
        // deleted on the spot; cutting its connections first keeps late signals out.
        m_link->disconnect(this);
        m_link->deleteLater();
        m_link = nullptr;
    }
    if (pending && reportPending)
        report(false);
}

void BleEngine::report(bool state)
{
    if (m_stateCallback)
        m_stateCallback(state ? 1u : 0u);
}

void BleEngine::send(const QByteArray& bytes)
{
    QMetaObject::invokeMethod(this, [this, bytes] {
        // Checked when the queued call runs, not when send() was called: bytes that find no open
        // link are dropped silently.
        if (m_link && m_connected.load())
            m_link->write(bytes);
    }, Qt::QueuedConnection);
}

void BleEngine::read()
{
    QMetaObject::invokeMethod(this, [this] {
        if (m_link && m_connected.load())
            m_link->read();
    }, Qt::QueuedConnection);
}

void BleEngine::disconnectLink()
{
    // The new state holds at once; the link itself closes on the engine's thread.
    ++m_generation;
    m_connected = false;
    // Only an attempt still opening gets a report of false; a link that was up closes without one.
    QMetaObject::invokeMethod(this, [this] { dropLink(true); }, Qt::QueuedConnection);
}

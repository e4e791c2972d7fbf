/*
 * Runs one Bluetooth backend behind a single object that lives on its own thread. Requests are
 * passed straight to the backend on the caller's thread, while the backend's signals come back
 * through slots on the Bluetooth thread, which stop the connect timer, keep device names and pass
 * the signals on. createInstance() must run before instance() is used, and destroyInstance() ends
 * the thread before it deletes the backend.
 */
#include "bluetoothinstance.h"

#include "bluetoothlink.h"
#include "bluetoothwinrt.h"

#include <QDebug>
#include <QMutex>
#include <QThread>
#include <QTimer>

namespace {
// Held while the instance is created or destroyed, so two callers can't build two of them.
QMutex g_lock;
BluetoothInstance* g_instance = nullptr;
}  // namespace

void BluetoothInstance::createInstance()
{
    createInstance(nullptr);
}

// The new instance owns the backend and deletes it at the end. If an instance already exists, the
// call returns and the argument stays with the caller.
void BluetoothInstance::createInstance(BluetoothBase* backend)
{
    QMutexLocker locker(&g_lock);
    if (g_instance)
        return;
    auto* created = new BluetoothInstance;
    created->m_connectTimer = new QTimer(created);
    created->m_connectTimer->setSingleShot(true);
    // A coarse timer may end up to 5% early; the limit is a promise to the user.
    created->m_connectTimer->setTimerType(Qt::PreciseTimer);
    connect(created->m_connectTimer, &QTimer::timeout, created, &BluetoothInstance::onConnectingTimeout);
    created->m_thread = new QThread;
    created->m_thread->setObjectName(QStringLiteral("Bluetooth"));
    created->m_thread->start(QThread::InheritPriority);
    created->m_thread->setPriority(QThread::HighPriority);
    // The timer is a child of the object and moves along with it; from here on it has to be
    // started and stopped on that thread.
    created->moveToThread(created->m_thread);
    g_instance = created;

    created->m_backend = backend ? backend : new BluetoothWinRT;
    // Qt moves an object to another thread only if it has no parent, so a backend must be given
    // without one.
    created->m_backend->moveToThread(created->m_thread);
    connect(created->m_backend, &BluetoothBase::discoveryDevice, created, &BluetoothInstance::onDiscoveryDevice);
    connect(created->m_backend, &BluetoothBase::received, created, &BluetoothBase::received);
    connect(created->m_backend, &BluetoothBase::connectStateChanged, created,
            &BluetoothInstance::onConnectStateChanged);
    connect(created->m_backend, &BluetoothBase::otaProgress, created, &BluetoothBase::otaProgress);
    connect(created->m_backend, &BluetoothBase::otaFinished, created, &BluetoothBase::otaFinished);
    BluetoothLink::setCurrent(created);
}

void BluetoothInstance::destroyInstance()
{
    QMutexLocker locker(&g_lock);
    if (!g_instance)
        return;
    // Unregistered before the delete, so that a later BluetoothLink::current() gets null and not a
    // dying object.
    BluetoothLink::setCurrent(nullptr);
    delete g_instance;
    g_instance = nullptr;
}

BluetoothInstance* BluetoothInstance::instance()
{
    return g_instance;
}

BluetoothInstance::~BluetoothInstance()
{
    if (m_thread) {
        // The timer belongs to the Bluetooth thread: stopped there, while that thread still runs.
        if (m_thread->isRunning() && QThread::currentThread() != m_thread)
            QMetaObject::invokeMethod(m_connectTimer, &QTimer::stop, Qt::BlockingQueuedConnection);
        qDebug() << "BluetoothInstance thread quit";
        // quit() just asks the event loop to end; wait() makes sure that no slot is still running
        // when the thread object and the backend are deleted.
        m_thread->quit();
        m_thread->wait();
        delete m_thread;
        m_thread = nullptr;
    }
    if (m_backend) {
        delete m_backend;
        m_backend = nullptr;
        qDebug() << "BluetoothInstance thread delete ble";
    }
}

bool BluetoothInstance::isBluetoothOn()
{
    return m_backend->isBluetoothOn();
}

void BluetoothInstance::sendMessage(const QByteArray& bytes)
{
    qDebug() << "BluetoothInstance::sendMessage";
    m_backend->sendMessage(bytes);
}

void BluetoothInstance::readResponse()
{
    m_backend->readResponse();
}

void BluetoothInstance::connectToDevice(const QString& devId)
{
    // Recorded on the caller's thread before the request goes on; the timer
    // belongs to the Bluetooth thread and is started there, queued ahead of the
    // connect itself: a library that reports the outcome at once, inside the
    // connect call, then stops a timer that is already running.
    {
        QMutexLocker locker(&m_deviceIdLock);
        m_deviceId = devId;
    }
    // m_btType is read inside the queued call, after a startScan() queued earlier has set it. Type
    // 1 gets 2 seconds to connect, other types 4.
    QMetaObject::invokeMethod(this, [this] { m_connectTimer->start(m_btType == 1 ? 2000 : 4000); },
                              Qt::QueuedConnection);
    m_backend->connectToDevice(devId);
}

void BluetoothInstance::disconnectDevice()
{
    m_backend->disconnectDevice();
}

bool BluetoothInstance::isConnected()
{
    return m_backend->isConnected();
}

void BluetoothInstance::startScan(int btType)
{
    // Set on the Bluetooth thread, where connectToDevice() also reads it, so it needs no lock.
    QMetaObject::invokeMethod(this, [this, btType] { m_btType = btType; }, Qt::QueuedConnection);
    m_backend->startScan(btType);
}

void BluetoothInstance::stopScan()
{
    m_backend->stopScan();
}

QString BluetoothInstance::deviceId()
{
    QMutexLocker locker(&m_deviceIdLock);
    return m_deviceId;
}

void BluetoothInstance::onDiscoveryDevice(QString p_devId, QString p_name, int p_rssi)
{
    // Touched by slots on the Bluetooth thread alone, hence no lock. A device found again replaces
    // its earlier name.
    m_deviceNames.insert(p_devId, p_name);
    emit discoveryDevice(p_devId, p_name, p_rssi);
}

// Any reported state, connected or not, ends the time limit. A connected device whose stored name
// has exactly one dot is also announced by the part behind it: "abc.x1" emits "x1", while "abc"
// and "a.b.c" emit nothing.
void BluetoothInstance::onConnectStateChanged(bool p_state)
{
    m_connectTimer->stop();
    emit connectStateChanged(p_state);
    QString deviceId;
    {
        QMutexLocker locker(&m_deviceIdLock);
        deviceId = m_deviceId;
    }
    if (!p_state || !m_deviceNames.contains(deviceId))
        return;
    const QString name = m_deviceNames.value(deviceId);
    if (!name.contains(QLatin1Char('.')))
        return;
    const QStringList parts = name.split(QLatin1Char('.'));
    if (parts.size() == 2)
        emit serviceOTAStateChanged(parts.at(1));
}

// The limit ran out without a state report, so the attempt is dropped through the backend.
void BluetoothInstance::onConnectingTimeout()
{
    qDebug() << "===========BluetoothInstance::onConnectingTimeout===============";
    disconnectDevice();
}

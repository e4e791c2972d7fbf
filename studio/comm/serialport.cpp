/*
 * Runs the serial port's work on the thread this object lives on and lets callers on other threads
 * wait for the outcome. Opening, closing and writing each create a shared result, run directly or
 * as a queued call, and then wait with a time limit. The result also tells the worker whether its
 * caller has given up, so that late work is dropped or undone. The current port sits in an atomic
 * pointer that closing callers can empty at once, while the port object itself is closed on the
 * worker. Incoming bytes leave through a signal as they arrive, not joined into replies.
 */
#include "serialport.h"

#include "commonhelper.h"
#include "simannounce.h"

#include <QCoreApplication>
#include <QMutex>
#include <QSerialPort>
#include <QSerialPortInfo>
#include <QThread>

namespace {

// Guards the name and rate below, which the static getters may read from other threads.
QMutex g_nameLock;
QString g_portName;
int g_baudRate = 0;

void remember(const QString& name, int rate)
{
    QMutexLocker locker(&g_nameLock);
    g_portName = name;
    g_baudRate = rate;
}

}  // namespace

SerialPort* SerialPort::instance()
{
    // Created once, even when threads race for the first call, and not destroyed at exit.
    static SerialPort* port = new SerialPort;
    return port;
}

SerialPort::SerialPort()
{
    // Queued calls of slots with these pointer parameters need the types registered by name.
    qRegisterMetaType<QByteArray*>("QByteArray*");
    qRegisterMetaType<QSerialPort*>("QSerialPort*");
    m_clock.start();
    // Without a worker at this moment the object stays on the thread that first asked for it.
    if (QThread* worker = CommonHelper::instance()->m_workerThread)
        moveToThread(worker);
}

QStringList SerialPort::portNames()
{
    QStringList names;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts())
        names << info.portName();
    // After the system's ports, the pseudo-terminals of simulated controllers of this user.
    return names + simannounce::serialPorts();
}

QString SerialPort::portName()
{
    QMutexLocker locker(&g_nameLock);
    return g_portName;
}

int SerialPort::baudRate()
{
    QMutexLocker locker(&g_nameLock);
    return g_baudRate;
}

// Decides between a direct and a queued call. Queuing from the own thread and then waiting would
// block the very thread that has to do the work.
bool SerialPort::onOwnThread() const
{
    return QThread::currentThread() == thread();
}

bool SerialPort::isOpen() const
{
    return m_open.load();
}

bool SerialPort::openPort(const QString& name, int baudRate, int timeoutMs)
{
    qInfo() << "SerialPort openPort " << name << baudRate;
    auto result = CallResult::create();
    // Cleared before the work is queued, so that lastOpenDenied does not report an earlier
    // attempt.
    m_denied = false;
    if (onOwnThread())
        openOnThread(name, baudRate, result);
    else
        QMetaObject::invokeMethod(this, [this, name, baudRate, result] { openOnThread(name, baudRate, result); },
                                  Qt::QueuedConnection);
    bool ok = false;
    const bool done = result->wait(timeoutMs, &ok);
    // Stored before the signal, so a directly connected slot already reads the new name.
    remember(name, baudRate);
    emit connectStateChanged(done && ok);
    if (done)
        return ok;
    // A timeout clears the name, while an open that failed in time keeps it for a later retry.
    remember(QString(), 0);
    return false;
}

// Nobody waits for this result; unlike openPort, this neither stores the name nor emits
// connectStateChanged.
void SerialPort::threadOpenPort(QString portName, int baudrate)
{
    openOnThread(portName, baudrate, CallResult::create());
}

void SerialPort::openOnThread(const QString& name, int baudrate, const CallResult::Ptr& result)
{
    qInfo() << "SerialPort threadOpenPort ";
    if (result->abandoned())
        return;
    // A new open replaces the port that is open now.
    m_open = false;
    // Whoever swaps the pointer out is the one to close that port, so a closePort at the same time
    // gets null instead of the same port.
    if (QSerialPort* old = m_port.exchange(nullptr)) {
        old->close();
        old->deleteLater();
    }
    auto* port = new QSerialPort(name, this);
    port->setBaudRate(baudrate, QSerialPort::AllDirections);
    const bool ok = port->open(QIODevice::ReadWrite);
    // Set before the caller is woken, which reads it at once.
    m_denied = !ok && port->error() == QSerialPort::PermissionError;
    if (!ok) {
        qWarning() << "threadOpenPort failed " << port->errorString();
        // A port that failed to open stays remembered so that writes fail cleanly.
        m_port.store(port);
        if (!result->finish(false))
            forget(port);
        return;
    }
    connect(port, &QSerialPort::readyRead, this, &SerialPort::onReadyRead);
    port->clear(QSerialPort::AllDirections);
    port->flush();
    qInfo().noquote() << "open SerialPort: "
                      << "\n portName: " << port->portName() << "\n baudRate: " << port->baudRate()
                      << "\n dataBits: " << port->dataBits() << "\n parity: " << port->parity()
                      << "\n stopBits: " << port->stopBits() << "\n flowControl: " << port->flowControl();
    // Published before the caller is woken, so that its next write finds the port.
    m_port.store(port);
    m_open = true;
    if (result->finish(true))
        return;
    // The caller gave up waiting: it was told the open failed, so undo it.
    qWarning() << "SerialPort open finished after its caller gave up; closing " << name;
    forget(port);
}

// Empties m_port just when it still holds this port; if a closePort has already taken it out, the
// shared state is left as that call set it.
void SerialPort::forget(QSerialPort* port)
{
    QSerialPort* expected = port;
    if (m_port.compare_exchange_strong(expected, nullptr))
        m_open = false;
    port->close();
    port->deleteLater();
}

void SerialPort::closePort()
{
    // Taken out before the close is queued, so writes that start or run from here on find no port
    // and fail.
    QSerialPort* port = m_port.exchange(nullptr);
    m_open = false;
    auto result = CallResult::create();
    if (onOwnThread())
        closeOnThread(port, result);
    else
        QMetaObject::invokeMethod(this, [this, port, result] { closeOnThread(port, result); },
                                  Qt::QueuedConnection);
    // Gives up after a second; the queued close still runs later, and the signal is sent either
    // way.
    result->wait(1000, nullptr);
    emit connectStateChanged(false);
}

// Closes the given port but leaves m_port and m_open as they are.
void SerialPort::threadClosePort(QSerialPort* port)
{
    closeOnThread(port, CallResult::create());
}

void SerialPort::closeOnThread(QSerialPort* port, const CallResult::Ptr& result)
{
    if (port) {
        if (port->isOpen()) {
            qInfo() << "threadClosePort close  ";
            port->close();
        }
        port->deleteLater();
    }
    result->finish(true);
}

// The same limit applies to the caller's wait and to the worker's wait for the bytes to go out.
// The queued call holds its own copy of the data.
bool SerialPort::write(const QByteArray& data, int timeoutMs)
{
    if (!m_port.load())
        return false;
    auto result = CallResult::create();
    if (onOwnThread())
        writeOnThread(data, timeoutMs, result);
    else
        QMetaObject::invokeMethod(this, [this, data, timeoutMs, result] { writeOnThread(data, timeoutMs, result); },
                                  Qt::QueuedConnection);
    bool ok = false;
    return result->wait(timeoutMs, &ok) && ok;
}

void SerialPort::threadwrite(QByteArray* data, int timeout)
{
    const QByteArray bytes = data ? *data : QByteArray();
    // This slot owns the array it is given; null counts as empty data.
    delete data;
    writeOnThread(bytes, timeout, CallResult::create());
}

void SerialPort::writeOnThread(const QByteArray& data, int timeout, const CallResult::Ptr& result)
{
    // A write whose caller has already been told it failed must not go out late.
    if (result->abandoned())
        return;
    // Read again here, because the port may have been closed or replaced while the write was
    // queued.
    QSerialPort* port = m_port.load();
    if (!port || !port->isOpen()) {
        result->finish(false);
        return;
    }
    const qint64 written = port->write(data);
    if (written == -1 || written != data.size()) {
        qWarning() << " SerialPort::threadwrite write failed " << port->errorString();
        result->finish(false);
        return;
    }
    if (port->waitForBytesWritten(timeout)) {
        if (port->error() != QSerialPort::NoError)
            qWarning() << "SerialPort write error" << port->errorString() << "\n error" << port->error();
        result->finish(true);
    } else {
        qWarning() << " SerialPort::threadwrite waitForBytesWritten failed " << port->errorString()
                   << port->error();
        result->finish(false);
    }
}

void SerialPort::onReadyRead()
{
    auto* port = qobject_cast<QSerialPort*>(sender());
    // sender() is null when the slot is called directly and not by a port's signal.
    if (!port)
        port = m_port.load();
    if (!port)
        return;
    const QByteArray data = port->readAll();
    if (!data.isEmpty())
        emit received(data);
}

/*
 * Runs a TCP client socket on the shared worker thread, if there is one, and lets other threads
 * use it. Connecting is asynchronous: threadLink() starts it, and the socket's signals later
 * update m_connected and tell the listeners. write() and unlink() called from another thread block
 * until the channel's thread has done the work, so that thread must be running its event loop. The
 * target address and port are shared by all channels under their own lock and read afresh for each
 * attempt.
 */
#include "commchanneltcp.h"

#include "commonhelper.h"

#include <QDebug>
#include <QElapsedTimer>
#include <QMutex>
#include <QNetworkInterface>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>

namespace {

QMutex g_hostLock;
QHostAddress g_host;
quint16 g_port = 0;

constexpr int kConnectWaitMs = 30000;
constexpr int kLinkPollMs = 3000;

}  // namespace

// The socket is a child of the channel so that moveToThread() takes it along; a socket left behind
// would be used from the wrong thread.
CommChannelTCP::CommChannelTCP() : m_socket(new QTcpSocket(this))
{
    qDebug() << "CommChannelTCP::CommChannelTCP" << QThread::currentThread();
    connect(m_socket, &QTcpSocket::readyRead, this, &CommChannelTCP::onReadyRead);
    connect(m_socket, &QTcpSocket::connected, this, &CommChannelTCP::onConnected);
    connect(m_socket, &QTcpSocket::disconnected, this, &CommChannelTCP::onDisconnected);
    // Moved before the first connect so that no caller's thread waits for it.
    if (QThread* worker = CommonHelper::instance()->m_workerThread)
        moveToThread(worker);
    QMetaObject::invokeMethod(this, "threadLink", Qt::QueuedConnection);
}

CommChannelTCP::~CommChannelTCP()
{
    m_socket->disconnectFromHost();
    m_socket->close();
}

QHostAddress CommChannelTCP::localAddress()
{
    for (const QHostAddress& address : QNetworkInterface::allAddresses()) {
        if (address.protocol() == QAbstractSocket::IPv4Protocol && address != QHostAddress(QHostAddress::LocalHost))
            return address;
    }
    return {};
}

void CommChannelTCP::setHostAddress(const QHostAddress& address)
{
    QMutexLocker locker(&g_hostLock);
    g_host = address;
}

QHostAddress CommChannelTCP::hostAddress()
{
    QMutexLocker locker(&g_hostLock);
    return g_host;
}

void CommChannelTCP::setHostPort(quint16 port)
{
    QMutexLocker locker(&g_hostLock);
    g_port = port;
}

quint16 CommChannelTCP::hostPort()
{
    QMutexLocker locker(&g_hostLock);
    return g_port ? g_port : kPort;
}

void CommChannelTCP::link()
{
    qDebug() << "void CommChannelTCP::link()" << QThread::currentThread();
    if (thread() == QThread::currentThread()) {
        threadLink();
        return;
    }
    QMetaObject::invokeMethod(this, "threadLink", Qt::QueuedConnection);
    QElapsedTimer clock;
    clock.start();
    // Polls the atomic flag that onConnected() sets on the channel's thread. Running out of time
    // does not cancel the attempt, so callers must ask isConnected() for the outcome.
    while (!m_connected && clock.elapsed() < kLinkPollMs)
        QThread::msleep(10);
}

void CommChannelTCP::threadLink()
{
    QHostAddress address = hostAddress();
    if (address.isNull())
        address = localAddress();
    if (address.isNull())
        return;
    if (m_socket->state() == QAbstractSocket::ConnectedState)
        return;
    // Drops an attempt still under way, since connectToHost() needs an unconnected socket.
    m_socket->abort();
    const quint16 port = hostPort();
    m_socket->connectToHost(address, port, QIODevice::ReadWrite);
    // Never waited for here: the thread is shared with the serial port and with
    // every write. An attempt still pending after the time-out is given up.
    const int attempt = ++m_attempt;
    // The number ties each timer to its own attempt. If attempt 2 replaces attempt 1 after 20 s,
    // the first timer fires 10 s later, sees 2 in m_attempt and leaves the newer attempt alone.
    QTimer::singleShot(kConnectWaitMs, this, [this, attempt] {
        if (attempt == m_attempt && m_socket->state() != QAbstractSocket::ConnectedState
            && m_socket->state() != QAbstractSocket::UnconnectedState)
            m_socket->abort();
    });
    qDebug() << "void CommChannelTCP::threadLink()"
             << "TCP:" << address.toString() << port;
}

void CommChannelTCP::unlink()
{
    if (thread() != QThread::currentThread()) {
        QMetaObject::invokeMethod(this, "unlink", Qt::BlockingQueuedConnection);
        return;
    }
    // Bytes still waiting are sent before the socket closes, so m_connected may stay true until
    // onDisconnected() runs.
    m_socket->disconnectFromHost();
}

bool CommChannelTCP::isConnected()
{
    return m_socket && m_connected;
}

qint64 CommChannelTCP::write(const QByteArray& data)
{
    // The socket may only be used on its own thread.
    if (thread() != QThread::currentThread()) {
        qint64 written = -1;
        // Blocking keeps the local result alive while the lambda fills it in by reference.
        QMetaObject::invokeMethod(this, [this, &written, data] { written = writeNow(data); },
                                  Qt::BlockingQueuedConnection);
        return written;
    }
    return writeNow(data);
}

qint64 CommChannelTCP::writeNow(const QByteArray& data)
{
    const qint64 written = m_socket->write(data);
    // Hand the bytes to the system now, not when the event loop next runs.
    m_socket->flush();
    return written;
}

void CommChannelTCP::onReadyRead()
{
    // A chunk is whatever has arrived so far: it may hold part of a frame or several, and
    // listeners must find the boundaries.
    const QByteArray data = m_socket->readAll();
    if (!data.isEmpty())
        emit received(data);
}

void CommChannelTCP::onConnected()
{
    // Each command frame leaves in its own segment, never held back for an acknowledgement.
    m_socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    m_connected = true;
    qDebug() << "void CommChannelTCP::onConnected()" << " socket connected";
    emit connectStateChanged(true);
}

void CommChannelTCP::onDisconnected()
{
    m_connected = false;
    qDebug() << "void CommChannelTCP::onDisconnected()" << " socket disconnected";
    emit connectStateChanged(false);
}

bool CommChannelTCP::lowDelay() const
{
    return m_socket->socketOption(QAbstractSocket::LowDelayOption).toInt() == 1;
}

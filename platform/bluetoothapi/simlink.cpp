/*
 * Runs one link to a simulated device over a local socket. open() checks the address and folder,
 * starts a timer and connects; onReadyRead() keeps the link down until a Services message names a
 * controller service. Timeout, socket error, disconnect, a device without a controller service and
 * a malformed stream all end in fail(), which reports opened(false) or lost() depending on whether
 * the link had come up.
 */
#include "simlink.h"

namespace {
constexpr int kServiceWaitMs = 2000;
// A write without response carries at most 20 bytes at the default MTU.
constexpr int kChunk = 20;
}

SimLink::SimLink(QObject* parent) : BleLink(parent), m_socket(this), m_serviceWait(this)
{
    m_serviceWait.setSingleShot(true);
    connect(&m_serviceWait, &QTimer::timeout, this, [this] {
        bleLog(QStringLiteral("device named no service in time"));
        fail();
    });
    connect(&m_socket, &QLocalSocket::readyRead, this, &SimLink::onReadyRead);
    connect(&m_socket, &QLocalSocket::disconnected, this, &SimLink::fail);
    connect(&m_socket, &QLocalSocket::errorOccurred, this, [this] { fail(); });
}

SimLink::~SimLink()
{
    // The socket outlives the timer and closes as it goes: its last signals must not reach us.
    m_socket.disconnect(this);
}

void SimLink::open(const QString& address)
{
    const QString dir = localadvert::folder();
    if (!localadvert::isAddress(address) || !localadvert::folderIsPrivate(dir)) {
        // Queued, so the caller hears opened(false) after open() has returned and not from inside
        // it.
        QMetaObject::invokeMethod(this, [this] { fail(); }, Qt::QueuedConnection);
        return;
    }
    m_serviceWait.start(kServiceWaitMs);
    m_socket.connectToServer(localadvert::socketPath(dir, address));
}

void SimLink::fail()
{
    m_serviceWait.stop();
    // Detach before aborting: abort() can raise disconnected, which would enter fail() again and
    // report the failure twice.
    m_socket.disconnect(this);
    m_socket.abort();
    if (m_up)
        emit lost();
    else
        emit opened(false);
    m_up = false;
}

void SimLink::onReadyRead()
{
    m_reader.append(m_socket.readAll());
    char type = 0;
    QByteArray payload;
    // One readyRead can bring several messages, so take them until none is complete.
    while (m_reader.take(type, payload)) {
        if (type == localadvert::Services && !m_up) {
            m_serviceWait.stop();
            const QStringList offered = QString::fromUtf8(payload).toLower().split(QLatin1Char(','));
            bool controller = false;
            for (const QString& service : localadvert::controllerServices())
                controller = controller || offered.contains(service);
            if (!controller) {
                bleLog(QStringLiteral("device offers no controller service: %1").arg(QString::fromUtf8(payload)));
                fail();
                return;
            }
            m_up = true;
            emit opened(true);
        } else if ((type == localadvert::Notify || type == localadvert::Value) && m_up) {
            // A Value answers read() and frees it for the next request, even with an empty
            // payload; a Notify does not.
            if (type == localadvert::Value)
                m_readPending = false;
            if (!payload.isEmpty())
                emit data(payload);
        }
    }
    if (m_reader.broken()) {
        bleLog(QStringLiteral("device sent a malformed message"));
        fail();
    }
}

void SimLink::write(const QByteArray& bytes)
{
    // 45 bytes go out as messages of 20, 20 and 5; an empty array sends none.
    for (int at = 0; at < bytes.size(); at += kChunk)
        m_socket.write(localadvert::message(localadvert::Write, bytes.mid(at, kChunk)));
    m_socket.flush();
}

void SimLink::read()
{
    // One read at a time, as over the air: a host that asks again before the
    // answer came gets that answer.
    if (m_readPending)
        return;
    m_readPending = true;
    m_socket.write(localadvert::message(localadvert::Read, QByteArray()));
    m_socket.flush();
}

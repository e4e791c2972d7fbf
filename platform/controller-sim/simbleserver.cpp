/*
 * Serves the simulated controller to local programs as a Bluetooth LE device, over a local socket
 * that an advert file points to. advertise() makes the address, listens and then writes the
 * advert. Each accepted socket gets a SimBleConnection, which feeds written messages to its own
 * SimSession and sends the replies back as notifications. All sessions share one ControllerSim.
 */
#include "simbleserver.h"

#include "controllersim.h"
#include "localadvert.h"
#include "protocol.h"
#include "simsession.h"

#include <QCoreApplication>
#include <QLocalServer>
#include <QLocalSocket>
#include <QRandomGenerator>

namespace {

// One connected host: its messages in, the session's replies out.
class SimBleConnection : public QObject
{
public:
    SimBleConnection(ControllerSim* controller, QLocalSocket* socket, const QString& services, bool motionAcks,
                     QObject* parent)
        : QObject(parent), m_socket(socket), m_motionAcks(motionAcks)
    {
        // Moves the socket from the server to this object, so that both are deleted together.
        socket->setParent(this);
        m_session = new SimSession(controller, [this](const QByteArray& bytes) { notify(bytes); }, this);
        m_session->setCloser([this] { close(); });
        connect(socket, &QLocalSocket::readyRead, this, [this] { onReadyRead(); });
        connect(socket, &QLocalSocket::disconnected, this, [this] { close(); });
        socket->write(localadvert::message(localadvert::Services, services.toUtf8()));
        socket->flush();
    }

private:
    void onReadyRead()
    {
        m_reader.append(m_socket->readAll());
        char type = 0;
        QByteArray payload;
        // One read may bring several messages or only part of one; the reader keeps the rest for
        // the next call. A message may also close the connection while the loop runs, which is
        // fine because close() defers the deletion.
        while (m_reader.take(type, payload)) {
            if (type == localadvert::Write) {
                // Must come before feed(), or a reply made at once would reach the host ahead of
                // the acknowledgement.
                acknowledgeMotion(payload);
                m_session->feed(payload);
            } else if (type == localadvert::Read) {
                send(localadvert::Value, m_value);
            }
        }
        if (m_reader.broken())
            close();
    }
    // Controllers of types 10 to 13 first acknowledge a motion under its sequence
    // with byte 3 = 0, and report its end later in the usual reply.
    void acknowledgeMotion(const QByteArray& frame)
    {
        // checkFrame() comes first so that bytes 2 and 18 are read only from a valid frame.
        if (!m_motionAcks || protocol::checkFrame(frame) != protocol::FrameCheck::Ok
            || ControllerSim::motionMs(frame) <= 0)
            return;
        QByteArray ack = protocol::makeFrame(quint8(frame[2]));
        ack[18] = frame[18];
        notify(protocol::finishFrame(ack, false));
    }
    // Each reply is one notification and becomes the readable value.
    void notify(const QByteArray& bytes)
    {
        m_value = bytes;
        send(localadvert::Notify, bytes);
    }
    void send(char type, const QByteArray& payload)
    {
        if (!m_socket)
            return;
        m_socket->write(localadvert::message(type, payload));
        m_socket->flush();
    }
    void close()
    {
        // Can be reached from the socket, the session or a broken message, so the second call must
        // do nothing. Clearing m_socket first also silences later replies, and disconnecting keeps
        // abort() from calling back here.
        if (!m_socket)
            return;
        QLocalSocket* socket = m_socket;
        m_socket = nullptr;
        socket->disconnect(this);
        socket->abort();
        deleteLater();
    }

    QLocalSocket* m_socket;
    SimSession* m_session;
    localadvert::MessageReader m_reader;
    QByteArray m_value;
    bool m_motionAcks;
};

}  // namespace

SimBleServer::SimBleServer(ControllerSim* controller, QObject* parent)
    : QObject(parent), m_controller(controller), m_server(new QLocalServer(this))
{
    connect(m_server, &QLocalServer::newConnection, this, &SimBleServer::onNewConnection);
}

SimBleServer::~SimBleServer()
{
    if (!m_address.isEmpty())
        QFile::remove(localadvert::advertPath(m_folder, m_address));
}

bool SimBleServer::advertise(const QString& name, int rssi, const QString& services, bool motionAcks)
{
    m_motionAcks = motionAcks;
    m_folder = localadvert::folder();
    if (!localadvert::makeFolder(m_folder))
        return false;
    // A random static address: the two top bits set.
    QStringList bytes;
    // For example a first byte of 0x05 becomes 0xC5.
    for (int index = 0; index < 6; ++index) {
        int value = int(QRandomGenerator::global()->bounded(256));
        if (index == 0)
            value |= 0xC0;
        bytes << QStringLiteral("%1").arg(value, 2, 16, QLatin1Char('0')).toUpper();
    }
    m_address = bytes.join(QLatin1Char(':'));
    m_services = services;
    const QString path = localadvert::socketPath(m_folder, m_address);
    // A socket file left at this path would make listen() fail.
    QLocalServer::removeServer(path);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(path))
        return false;
    // Written last, so a host that finds the advert can already connect.
    return localadvert::writeAdvert(m_folder, {m_address, name, rssi, QCoreApplication::applicationPid()});
}

void SimBleServer::onNewConnection()
{
    while (QLocalSocket* socket = m_server->nextPendingConnection())
        new SimBleConnection(m_controller, socket, m_services, m_motionAcks, this);
}

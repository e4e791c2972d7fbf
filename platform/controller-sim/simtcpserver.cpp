#include "simtcpserver.h"

#include "controllersim.h"
#include "simsession.h"

#include <QTcpServer>
#include <QTcpSocket>

SimTcpServer::SimTcpServer(ControllerSim* controller, QObject* parent)
    : QObject(parent), m_controller(controller), m_server(new QTcpServer(this))
{
    connect(m_server, &QTcpServer::newConnection, this, &SimTcpServer::onNewConnection);
}

quint16 SimTcpServer::listen(const QHostAddress& address, quint16 port)
{
    if (!m_server->listen(address, port))
        return 0;
    return m_server->serverPort();
}

quint16 SimTcpServer::port() const
{
    return m_server->serverPort();
}

void SimTcpServer::onNewConnection()
{
    while (QTcpSocket* socket = m_server->nextPendingConnection()) {
        ++m_sessions;
        // Replies leave at once, each in its own segment, as a controller's would.
        socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        auto* session = new SimSession(m_controller, [socket](const QByteArray& bytes) {
            socket->write(bytes);
            socket->flush();
        }, socket);
        session->setCloser([socket] { socket->disconnectFromHost(); });
        connect(socket, &QTcpSocket::readyRead, session, [socket, session] { session->feed(socket->readAll()); });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }
}

/*
 * Accepts TCP connections through a QTcpServer subclass that passes on the bare descriptor where
 * Qt would build a QTcpSocket, leaving the connection object to read the socket itself.
 */
#include "simtcpserver.h"

#include "controllersim.h"
#include "simtcpconnection.h"

#include <QTcpServer>

#include <functional>

namespace {

// Hands each accepted socket over as a bare descriptor.
class Listener : public QTcpServer
{
public:
    Listener(std::function<void(qintptr)> accepted, QObject* parent)
        : QTcpServer(parent), m_accepted(std::move(accepted))
    {
    }

protected:
    void incomingConnection(qintptr descriptor) override { m_accepted(descriptor); }

private:
    std::function<void(qintptr)> m_accepted;
};

}  // namespace

SimTcpServer::SimTcpServer(ControllerSim* controller, QObject* parent)
    : QObject(parent), m_controller(controller),
      m_server(new Listener([this](qintptr descriptor) { onNewConnection(descriptor); }, this))
{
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

void SimTcpServer::onNewConnection(qintptr descriptor)
{
    // Counts connections accepted so far; it does not go down when one closes.
    ++m_sessions;
    // A connection deletes itself on closing; the parent takes care of those still open when the
    // server is destroyed.
    new SimTcpConnection(m_controller, int(descriptor), this);
}

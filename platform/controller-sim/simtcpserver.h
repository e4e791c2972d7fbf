#pragma once

#include <QHostAddress>
#include <QObject>

class ControllerSim;
class QTcpServer;

// Serves the command frames of the simulated controller over TCP.
class SimTcpServer : public QObject
{
    Q_OBJECT
public:
    SimTcpServer(ControllerSim* controller, QObject* parent = nullptr);

    // Port 0 takes an ephemeral port; the port bound, 0 on failure.
    quint16 listen(const QHostAddress& address, quint16 port);
    quint16 port() const;
    int sessions() const { return m_sessions; }

private:
    void onNewConnection(qintptr descriptor);

    ControllerSim* m_controller;
    QTcpServer* m_server;
    int m_sessions = 0;
};

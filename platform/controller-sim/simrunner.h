#pragma once

#include "controllersim.h"

#include <QHostAddress>
#include <QString>

class QThread;
class SimPty;
class SimTcpServer;

// Runs the simulated controller's links on a thread of their own, so that a
// test can block in a request on its own thread while the controller answers.
class SimRunner
{
public:
    SimRunner();
    ~SimRunner();

    ControllerSim& controller() { return m_controller; }

    // 0 takes an ephemeral port; returns the port bound, 0 on failure.
    quint16 startTcp(quint16 port = 0, const QHostAddress& address = QHostAddress::LocalHost);
    // Returns the slave path of the pseudo-terminal, empty on failure.
    QString startSerial();
    // Makes the serial side receive a YModem batch now (files stored under their names).
    void startSerialYmodem();
    // Whether the serial side is in a YModem download.
    bool serialInYmodem() const;

private:
    template <typename F>
    void onThread(F function);

    ControllerSim m_controller;
    QThread* m_thread;
    SimTcpServer* m_tcp = nullptr;
    SimPty* m_pty = nullptr;
};

#pragma once

#include <QObject>
#include <QString>

class ControllerSim;
class QLocalServer;

// Advertises the simulated controller as a Bluetooth LE device to BluetoothAPI
// (a local socket and an advert file in the library's folder) and serves its
// command frames there: writes in, replies as notifications and as the
// readable value.
class SimBleServer : public QObject
{
    Q_OBJECT
public:
    SimBleServer(ControllerSim* controller, QObject* parent = nullptr);
    ~SimBleServer() override;

    // False when the folder is not private or the socket cannot listen.
    // motionAcks: acknowledge motions before their end, as types 10 to 13 do.
    bool advertise(const QString& name, int rssi, const QString& services, bool motionAcks);
    QString address() const { return m_address; }

private:
    void onNewConnection();

    ControllerSim* m_controller;
    QLocalServer* m_server;
    QString m_address;
    QString m_services;
    QString m_folder;
    bool m_motionAcks = false;
};

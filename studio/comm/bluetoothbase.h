/*
 * Gives every backend one set of calls and signals. Requests return no outcome; results arrive
 * through signals such as connectStateChanged, so a caller connects to those before it asks.
 */
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

// The operations and signals of every Bluetooth LE backend.
class BluetoothBase : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    virtual bool isBluetoothOn() = 0;
    virtual void sendMessage(const QByteArray& bytes) = 0;
    virtual void readResponse() = 0;
    virtual void connectToDevice(const QString& devId) = 0;
    virtual void disconnectDevice() = 0;
    virtual bool isConnected() = 0;
    // btType goes to the backend as given; BluetoothInstance also picks its connect time limit by
    // it.
    virtual void startScan(int btType) = 0;
    virtual void stopScan() = 0;

signals:
    void discoveryDevice(QString p_devId, QString p_name, int p_rssi);
    void received(QByteArray data);
    void connectStateChanged(bool p_state);
    void otaProgress(int p_progress);
    void otaFinished(int p_errorId);
};

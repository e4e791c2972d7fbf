#pragma once

#include "bluetoothbase.h"

#include <QMap>
#include <QMutex>

class QThread;
class QTimer;

// The process-wide Bluetooth LE object on its own thread "Bluetooth": forwards
// to its backend, ends a connect that gets no answer in time, remembers the
// names of the devices found and spots a controller in its upgrade service.
class BluetoothInstance : public BluetoothBase
{
    Q_OBJECT
public:
    static void createInstance();
    static void destroyInstance();
    static BluetoothInstance* instance();
    // Tests give their own backend; null makes the library backend.
    static void createInstance(BluetoothBase* backend);

    ~BluetoothInstance() override;

    bool isBluetoothOn() override;
    void sendMessage(const QByteArray& bytes) override;
    void readResponse() override;
    void connectToDevice(const QString& devId) override;
    void disconnectDevice() override;
    bool isConnected() override;
    void startScan(int btType) override;
    void stopScan() override;
    // The device last asked to connect; empty until one is.
    QString deviceId();

signals:
    void serviceOTAStateChanged(QString p_deviceType);

private slots:
    void onDiscoveryDevice(QString p_devId, QString p_name, int p_rssi);
    void onConnectStateChanged(bool p_state);
    void onConnectingTimeout();

private:
    BluetoothInstance() = default;

    BluetoothBase* m_backend = nullptr;
    QMutex m_deviceIdLock;
    QString m_deviceId;
    QThread* m_thread = nullptr;
    QTimer* m_connectTimer = nullptr;
    QMap<QString, QString> m_deviceNames;
    int m_btType = 0;
};

#pragma once

#include "bleengine.h"

#include <QBluetoothDeviceInfo>
#include <QLowEnergyCharacteristic>
#include <QPointer>

class QLowEnergyController;
class QLowEnergyService;

// A link to a real controller through BlueZ: one of the two controller
// services, its write characteristic and its notifying one.
class BluezLink : public BleLink
{
    Q_OBJECT
public:
    BluezLink(const QBluetoothDeviceInfo& device, QObject* parent = nullptr);
    ~BluezLink() override;
    void open(const QString& address) override;
    void write(const QByteArray& bytes) override;
    void read() override;

private:
    void onServicesDiscovered();
    void onServiceState();
    void fail();

    QBluetoothDeviceInfo m_device;
    QLowEnergyController* m_controller = nullptr;
    QPointer<QLowEnergyService> m_service;
    QLowEnergyCharacteristic m_write;
    QLowEnergyCharacteristic m_notify;
    bool m_up = false;
};

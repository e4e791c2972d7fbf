#include "bluezscanner.h"

#include "bleengine.h"

#include <QBluetoothDeviceDiscoveryAgent>
#include <QBluetoothLocalDevice>

BluezScanner::BluezScanner(QObject* parent) : QObject(parent) {}

void BluezScanner::start()
{
    // Asked once: without a running BlueZ the question itself logs a warning.
    if (!m_adapterChecked) {
        m_adapterChecked = true;
        m_hasAdapter = !QBluetoothLocalDevice::allDevices().isEmpty();
    }
    if (!m_hasAdapter)
        return;
    if (!m_agent) {
        m_agent = new QBluetoothDeviceDiscoveryAgent(this);
        m_agent->setLowEnergyDiscoveryTimeout(5000);
        connect(m_agent, &QBluetoothDeviceDiscoveryAgent::deviceDiscovered, this, &BluezScanner::report);
        connect(m_agent, &QBluetoothDeviceDiscoveryAgent::deviceUpdated, this,
                [this](const QBluetoothDeviceInfo& info) { report(info); });
        // A scan runs until it is stopped: each round of discovery is followed by the next.
        connect(m_agent, &QBluetoothDeviceDiscoveryAgent::finished, this, [this] {
            if (m_scanning)
                m_agent->start(QBluetoothDeviceDiscoveryAgent::LowEnergyMethod);
        });
        connect(m_agent, QOverload<QBluetoothDeviceDiscoveryAgent::Error>::of(&QBluetoothDeviceDiscoveryAgent::error),
                this, [this] { bleLog(QStringLiteral("BlueZ scan: ") + m_agent->errorString()); });
    }
    m_scanning = true;
    if (!m_agent->isActive())
        m_agent->start(QBluetoothDeviceDiscoveryAgent::LowEnergyMethod);
}

void BluezScanner::stop()
{
    m_scanning = false;
    if (m_agent && m_agent->isActive())
        m_agent->stop();
}

void BluezScanner::report(const QBluetoothDeviceInfo& info)
{
    if (!(info.coreConfigurations() & QBluetoothDeviceInfo::LowEnergyCoreConfiguration))
        return;
    const QString address = info.address().toString();
    m_seen.insert(address, info);
    // The host's scale runs up from 0 with nearness: -45 dBm reads 55.
    const int rssi = qBound(0, 100 + int(info.rssi()), 100);
    emit found(address, info.name(), rssi);
}

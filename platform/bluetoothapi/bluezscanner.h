/*
 * Announces devices while a scan runs and remembers each one's info by address, so that a link can
 * be opened from it later, even after the scan has stopped.
 */
#pragma once

#include <QBluetoothDeviceInfo>
#include <QMap>
#include <QObject>

class QBluetoothDeviceDiscoveryAgent;

// Finds Bluetooth LE devices through BlueZ; does nothing on a PC without an adapter.
class BluezScanner : public QObject
{
    Q_OBJECT
public:
    explicit BluezScanner(QObject* parent = nullptr);
    void start();
    void stop();
    bool knows(const QString& address) const { return m_seen.contains(address); }
    // An address not seen gives an empty info, so ask knows() first.
    QBluetoothDeviceInfo device(const QString& address) const { return m_seen.value(address); }

signals:
    void found(QString address, QString name, int rssi);

private:
    void report(const QBluetoothDeviceInfo& info);

    QBluetoothDeviceDiscoveryAgent* m_agent = nullptr;
    QMap<QString, QBluetoothDeviceInfo> m_seen;
    bool m_scanning = false;
    bool m_adapterChecked = false;
    bool m_hasAdapter = false;
};

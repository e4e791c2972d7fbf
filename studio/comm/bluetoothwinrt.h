#pragma once

#include "bluetoothbase.h"

class QLibrary;

// The Bluetooth LE backend over the BluetoothAPI library, whose entry points are
// bound by name at run time. A missing library or entry point leaves the
// operations that need it doing nothing.
class BluetoothWinRT : public BluetoothBase
{
    Q_OBJECT
public:
    static constexpr int kConnectEvent = 1119;

    explicit BluetoothWinRT(QObject* parent = nullptr);
    ~BluetoothWinRT() override;

    // Where the library is looked for; empty: "BluetoothAPI" beside the program, then by name.
    static void setLibraryPath(const QString& path);

    bool isBluetoothOn() override;
    void sendMessage(const QByteArray& bytes) override;
    void readResponse() override;
    void connectToDevice(const QString& devId) override;
    void disconnectDevice() override;
    bool isConnected() override;
    void startScan(int btType) override;
    void stopScan() override;

protected:
    bool event(QEvent* event) override;

private:
    bool load();
    void connectToDeviceInternal(const QString& devId);

    QLibrary* m_library;
};

#pragma once

class BluetoothBase;

// Where the links find the process-wide Bluetooth object. Until one is
// registered, Bluetooth requests fail at once (no reply, not connected).
class BluetoothLink
{
public:
    static BluetoothBase* current();
    static void setCurrent(BluetoothBase* bluetooth);
};

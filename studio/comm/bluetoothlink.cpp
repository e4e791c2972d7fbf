/*
 * Publishes the current Bluetooth object in an atomic pointer; a thread that reads it sees the
 * set-up done before setCurrent().
 */
#include "bluetoothlink.h"

#include <atomic>

namespace {
std::atomic<BluetoothBase*> g_bluetooth{nullptr};
}

BluetoothBase* BluetoothLink::current()
{
    return g_bluetooth.load(std::memory_order_acquire);
}

void BluetoothLink::setCurrent(BluetoothBase* bluetooth)
{
    g_bluetooth.store(bluetooth, std::memory_order_release);
}

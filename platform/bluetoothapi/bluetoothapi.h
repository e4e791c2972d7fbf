#pragma once

// The ten entry points of BluetoothAPI. Lengths of texts and data are 16-bit
// counts passed in 32-bit arguments; device names are UTF-16.
#include <stdint.h>

#if defined(BLUETOOTHAPI_BUILD)
#define BLUETOOTHAPI_EXPORT __attribute__((visibility("default")))
#else
#define BLUETOOTHAPI_EXPORT
#endif

#ifdef __cplusplus
extern "C" {
#endif

typedef void (*BleLogCallback)(const char* text, uint32_t length);
typedef void (*BleScanCallback)(const char* address, uint32_t addressLength, const char16_t* name,
                                uint32_t nameLength, int rssi);
// The low byte of the argument is the state.
typedef void (*BleStateCallback)(uint32_t connected);
typedef void (*BleReceiveCallback)(const char* data, uint32_t length);

BLUETOOTHAPI_EXPORT int initialise_impl(void);
BLUETOOTHAPI_EXPORT void uninitialize_impl(void);
BLUETOOTHAPI_EXPORT void set_loger(BleLogCallback callback);
BLUETOOTHAPI_EXPORT void start_observer_impl(int btType, BleScanCallback callback);
BLUETOOTHAPI_EXPORT void stop_observer_impl(void);
BLUETOOTHAPI_EXPORT int connectToDevice(const char* address, int length, BleStateCallback state,
                                        BleReceiveCallback receive);
BLUETOOTHAPI_EXPORT int sendMessage(const char* data, int length);
BLUETOOTHAPI_EXPORT void disconnectToDevice(void);
BLUETOOTHAPI_EXPORT bool isConnected(void);
BLUETOOTHAPI_EXPORT int readValue(void);

#ifdef __cplusplus
}
#endif

#pragma once

#include <cstdint>

// Layout of the Windows messages the serial hot-plug listener reads, so that the
// listener builds (and is tested) where the Windows headers are absent.
namespace devicebroadcast {

constexpr uint32_t kDeviceChange = 0x0219;
constexpr uintptr_t kDeviceArrival = 0x8000;
constexpr uintptr_t kDeviceQueryRemove = 0x8001;
constexpr uintptr_t kDeviceRemovePending = 0x8003;
constexpr uintptr_t kDeviceRemoveComplete = 0x8004;
constexpr uint32_t kDeviceTypeVolume = 2;
constexpr uint32_t kDeviceTypePort = 3;
constexpr uint32_t kDeviceTypeInterface = 5;

struct Point {
    int32_t x;
    int32_t y;
};

// MSG
struct Message {
    void* hwnd;
    uint32_t message;
    uintptr_t wParam;
    intptr_t lParam;
    uint32_t time;
    Point pt;
};

// DEV_BROADCAST_HDR
struct Header {
    uint32_t size;
    uint32_t deviceType;
    uint32_t reserved;
};

// DEV_BROADCAST_PORT: the header, then the port name in UTF-16, zero-terminated.
struct Port {
    Header header;
    char16_t name[1];
};

}  // namespace devicebroadcast

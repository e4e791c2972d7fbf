#pragma once

#include <cstddef>

// The few USB HID operations the HID link needs, so that tests can put an
// in-process device in place of the real library.
class HidDevice
{
public:
    virtual ~HidDevice() = default;

    virtual bool init() { return true; }
    virtual void exit() {}
    // A device with these ids can be enumerated.
    virtual bool isPresent(unsigned short vendorId, unsigned short productId) = 0;
    // Opens (or reopens) the first device with these ids.
    virtual bool open(unsigned short vendorId, unsigned short productId) = 0;
    virtual void close() = 0;
    virtual bool isOpen() const = 0;
    // The library reports an error for the open handle.
    virtual bool hasError() = 0;
    // Both return the byte count, 0 for nothing read in time, -1 on error.
    virtual int write(const unsigned char* data, std::size_t length) = 0;
    virtual int readTimeout(unsigned char* data, std::size_t length, int milliseconds) = 0;
};

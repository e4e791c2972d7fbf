/*
 * Declares the hidapi-backed device, naming the library's handle type only by forward declaration
 * so that includers do not need hidapi.h.
 */
#pragma once

#include "hiddevice.h"

#include <atomic>

struct hid_device_;

// HidDevice on top of hidapi.
class HidApiDevice : public HidDevice
{
public:
    ~HidApiDevice() override;

    bool init() override;
    void exit() override;
    bool isPresent(unsigned short vendorId, unsigned short productId) override;
    bool open(unsigned short vendorId, unsigned short productId) override;
    void close() override;
    bool isOpen() const override;
    bool hasError() override;
    int write(const unsigned char* data, std::size_t length) override;
    int readTimeout(unsigned char* data, std::size_t length, int milliseconds) override;

private:
    // Null means closed. Atomic because isOpen() may be asked from one thread while another opens
    // or closes.
    std::atomic<hid_device_*> m_handle{nullptr};
};

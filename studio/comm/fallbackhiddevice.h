#pragma once

#include "hiddevice.h"

#include <atomic>
#include <memory>

// The USB device when there is one, else a stand-in (the simulated controller): each open
// tries the real device first, so a controller plugged in wins over the simulator, and what
// is sent to it is untouched.
class FallbackHidDevice : public HidDevice
{
public:
    FallbackHidDevice(std::unique_ptr<HidDevice> real, std::unique_ptr<HidDevice> standIn);
    ~FallbackHidDevice() override;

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
    std::unique_ptr<HidDevice> m_real;
    std::unique_ptr<HidDevice> m_standIn;
    std::atomic<HidDevice*> m_active{nullptr};
};

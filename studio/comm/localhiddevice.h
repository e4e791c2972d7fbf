#pragma once

#include "hiddevice.h"

#include <QByteArray>

#include <atomic>

// A simulated HID controller in another process of this user, reached over the local
// socket it announces (simannounce). Each report travels as a 16-bit little-endian length
// and its bytes, the output reports exactly as they would go to the USB device.
class LocalHidDevice : public HidDevice
{
public:
    static constexpr int kMaxMessage = 128;

    ~LocalHidDevice() override;

    bool isPresent(unsigned short vendorId, unsigned short productId) override;
    bool open(unsigned short vendorId, unsigned short productId) override;
    void close() override;
    bool isOpen() const override;
    bool hasError() override;
    int write(const unsigned char* data, std::size_t length) override;
    int readTimeout(unsigned char* data, std::size_t length, int milliseconds) override;

private:
    bool takeMessage(QByteArray& message);

    std::atomic<int> m_socket{-1};
    std::atomic<bool> m_broken{false};
    QByteArray m_buffer;
};

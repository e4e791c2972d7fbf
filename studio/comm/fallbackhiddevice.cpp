#include "fallbackhiddevice.h"

FallbackHidDevice::FallbackHidDevice(std::unique_ptr<HidDevice> real, std::unique_ptr<HidDevice> standIn)
    : m_real(std::move(real)), m_standIn(std::move(standIn))
{
}

FallbackHidDevice::~FallbackHidDevice()
{
    close();
}

bool FallbackHidDevice::init()
{
    const bool real = m_real->init();
    m_standIn->init();
    return real;
}

void FallbackHidDevice::exit()
{
    m_standIn->exit();
    m_real->exit();
}

bool FallbackHidDevice::isPresent(unsigned short vendorId, unsigned short productId)
{
    return m_real->isPresent(vendorId, productId) || m_standIn->isPresent(vendorId, productId);
}

bool FallbackHidDevice::open(unsigned short vendorId, unsigned short productId)
{
    close();
    if (m_real->open(vendorId, productId))
        m_active = m_real.get();
    else if (m_standIn->open(vendorId, productId))
        m_active = m_standIn.get();
    return m_active != nullptr;
}

void FallbackHidDevice::close()
{
    // The exchange lets just one of several concurrent callers close the device, and makes a
    // repeated close harmless.
    if (HidDevice* active = m_active.exchange(nullptr))
        active->close();
}

bool FallbackHidDevice::isOpen() const
{
    const HidDevice* active = m_active;
    return active && active->isOpen();
}

bool FallbackHidDevice::hasError()
{
    HidDevice* active = m_active;
    return !active || active->hasError();
}

int FallbackHidDevice::write(const unsigned char* data, std::size_t length)
{
    HidDevice* active = m_active;
    return active ? active->write(data, length) : -1;
}

int FallbackHidDevice::readTimeout(unsigned char* data, std::size_t length, int milliseconds)
{
    HidDevice* active = m_active;
    return active ? active->readTimeout(data, length, milliseconds) : -1;
}

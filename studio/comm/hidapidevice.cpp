/*
 * Passes the device operations on to hidapi. One atomic handle, null while nothing is open, links
 * them: open() replaces it, close() gives it up, and reads and writes without it return -1.
 */
#include "hidapidevice.h"

#include <hidapi.h>

#include <cwchar>

HidApiDevice::~HidApiDevice()
{
    close();
}

bool HidApiDevice::init()
{
    return hid_init() == 0;
}

void HidApiDevice::exit()
{
    hid_exit();
}

bool HidApiDevice::isPresent(unsigned short vendorId, unsigned short productId)
{
    hid_device_info* devices = hid_enumerate(vendorId, productId);
    const bool present = devices != nullptr;
    hid_free_enumeration(devices);
    return present;
}

bool HidApiDevice::open(unsigned short vendorId, unsigned short productId)
{
    close();
    m_handle = hid_open(vendorId, productId, nullptr);
    return m_handle != nullptr;
}

void HidApiDevice::close()
{
    // The exchange gives the handle to a single caller, so a second close, such as the
    // destructor's after an explicit one, finds null and cannot free it twice.
    if (hid_device* handle = m_handle.exchange(nullptr))
        hid_close(handle);
}

bool HidApiDevice::isOpen() const
{
    return m_handle != nullptr;
}

bool HidApiDevice::hasError()
{
    // A closed device counts as failed, so callers need no separate test before they stop reading.
    if (!m_handle)
        return true;
    const wchar_t* error = hid_error(m_handle);
    // Some back-ends report "Success" instead of no text.
    return error && *error && std::wcscmp(error, L"Success") != 0;
}

int HidApiDevice::write(const unsigned char* data, std::size_t length)
{
    return m_handle ? hid_write(m_handle, data, length) : -1;
}

int HidApiDevice::readTimeout(unsigned char* data, std::size_t length, int milliseconds)
{
    return m_handle ? hid_read_timeout(m_handle, data, length, milliseconds) : -1;
}

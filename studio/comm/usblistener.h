#pragma once

#include "usblistenerbase.h"

#include <QAbstractNativeEventFilter>

#include <memory>

class PortListSource;
class PortScanner;

// Turns the system's device-change broadcasts about serial ports into signals.
class USBListener : public USBListenerBase, public QAbstractNativeEventFilter
{
    Q_OBJECT
public:
    static USBListener* install(QObject* parent);
    static USBListener* instance();

    bool nativeEventFilter(const QByteArray& eventType, void* message, long* result) override;

    // Where no device-change messages come (Linux, macOS), the ports are scanned
    // instead; this replaces the source of that scan (the system's port list by default).
    void scanPorts(std::unique_ptr<PortListSource> source, int intervalMs);

private:
    explicit USBListener(QObject* parent);
    ~USBListener() override;

    std::unique_ptr<PortScanner> m_scanner;
};

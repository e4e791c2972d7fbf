#pragma once

#include "usblistenerbase.h"

#include <QAbstractNativeEventFilter>

// Turns the system's device-change broadcasts about serial ports into signals.
class USBListener : public USBListenerBase, public QAbstractNativeEventFilter
{
    Q_OBJECT
public:
    static USBListener* install(QObject* parent);
    static USBListener* instance();

    bool nativeEventFilter(const QByteArray& eventType, void* message, long* result) override;

private:
    explicit USBListener(QObject* parent);
    ~USBListener() override;
};

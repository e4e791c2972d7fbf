/*
 * Reports serial ports that come and go through the added and removed signals. On Windows the
 * native event filter picks port arrivals and removals out of the device-change messages;
 * elsewhere a scanner thread works from a port list source and its signals are passed on.
 * install() creates the listener and registers the filter, and instance() returns it until it is
 * destroyed.
 */
#include "usblistener.h"

#include "devicebroadcast.h"
#include "portscanner.h"
#include "systemportlist.h"

#include <QCoreApplication>
#include <QPointer>

namespace {

QPointer<USBListener> g_listener;

// The port name of a port broadcast, read no further than the broadcast's own size.
QString portName(const devicebroadcast::Port* port)
{
    const uint32_t size = port->header.size;
    const std::size_t headerSize = sizeof(devicebroadcast::Header);
    std::size_t limit = 0;
    // The size counts the header, and the name is UTF-16: a size 10 bytes past the header allows
    // at most 5 characters. A terminating zero may end the name sooner.
    if (size > headerSize)
        limit = (size - headerSize) / sizeof(char16_t);
    else
        limit = 256;  // sizes of 0 are seen from some drivers
    std::size_t length = 0;
    while (length < limit && port->name[length] != 0)
        ++length;
    return QString::fromUtf16(port->name, int(length));
}

}  // namespace

USBListener* USBListener::install(QObject* parent)
{
    auto* listener = new USBListener(parent);
    if (QCoreApplication* app = QCoreApplication::instance())
        app->installNativeEventFilter(listener);
    g_listener = listener;
    return listener;
}

USBListener* USBListener::instance()
{
    return g_listener.data();
}

USBListener::USBListener(QObject* parent) : USBListenerBase(parent)
{
#ifndef Q_OS_WIN
    scanPorts(std::make_unique<SystemPortList>(), PortScanner::kIntervalMs);
#endif
}

void USBListener::scanPorts(std::unique_ptr<PortListSource> source, int intervalMs)
{
    m_scanner.reset();
    m_scanner = std::make_unique<PortScanner>(std::move(source), intervalMs);
    // Queued, so the signals come out on the listener's thread; connected before start() so that
    // no early report is missed.
    connect(m_scanner.get(), &PortScanner::added, this, &USBListenerBase::added, Qt::QueuedConnection);
    connect(m_scanner.get(), &PortScanner::removed, this, &USBListenerBase::removed, Qt::QueuedConnection);
    m_scanner->start(QThread::LowPriority);
}

USBListener::~USBListener()
{
    if (QCoreApplication* app = QCoreApplication::instance())
        app->removeNativeEventFilter(this);
}

// Returns false on every path, so the message still reaches other filters and the application.
bool USBListener::nativeEventFilter(const QByteArray& eventType, void* message, long* result)
{
    Q_UNUSED(result)
    if (!message || (eventType != "windows_generic_MSG" && eventType != "windows_dispatcher_MSG"))
        return false;
    const auto* msg = static_cast<const devicebroadcast::Message*>(message);
    if (msg->message != devicebroadcast::kDeviceChange)
        return false;
    if (msg->wParam != devicebroadcast::kDeviceArrival && msg->wParam != devicebroadcast::kDeviceRemoveComplete)
        return false;
    const auto* header = reinterpret_cast<const devicebroadcast::Header*>(msg->lParam);
    // The device type is checked before the cast to Port, since other types carry different data
    // after the header.
    if (!header || header->deviceType != devicebroadcast::kDeviceTypePort)
        return false;
    const QString name = portName(reinterpret_cast<const devicebroadcast::Port*>(header));
    if (msg->wParam == devicebroadcast::kDeviceArrival)
        emit added(name);
    else
        emit removed(name);
    return false;
}

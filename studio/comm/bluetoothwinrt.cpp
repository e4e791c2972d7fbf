/*
 * Drives Bluetooth LE through the BluetoothAPI library, loaded at run time, so the program also
 * starts without it. Calls go out through the function pointers in g_entry, each tested for null
 * and wrapped in guarded(). Answers come back through plain C callbacks, which find the backend in
 * g_backend and emit its signals. A connect request is posted as an event and so reaches the
 * library from the backend's own thread.
 */
#include "bluetoothwinrt.h"

#include <QCoreApplication>
#include <QDebug>
#include <QEvent>
#include <QLibrary>
#include <QStringList>

#include <atomic>
#include <cstdint>

namespace {

using LogCallback = void (*)(const char*, uint32_t);
using ScanCallback = void (*)(const char*, uint32_t, const char16_t*, uint32_t, int);
using StateCallback = void (*)(uint32_t);
using ReceiveCallback = void (*)(const char*, uint32_t);

// The ten entry points, in the library's table order.
struct EntryPoints
{
    int (*initialise)() = nullptr;
    void (*uninitialize)() = nullptr;
    void (*setLogger)(LogCallback) = nullptr;
    void (*startObserver)(int, ScanCallback) = nullptr;
    void (*stopObserver)() = nullptr;
    int (*connectToDevice)(const char*, int, StateCallback, ReceiveCallback) = nullptr;
    int (*sendMessage)(const char*, int) = nullptr;
    void (*disconnectToDevice)() = nullptr;
    bool (*isConnected)() = nullptr;
    int (*readValue)() = nullptr;
};

// Filled by load() and emptied by the constructor and destructor; a null pointer means the
// operation is skipped.
EntryPoints g_entry;
// The library's callbacks carry no context argument, so this is how they reach the object. Atomic,
// as a callback may come on another thread.
std::atomic<BluetoothWinRT*> g_backend{nullptr};
// True from an accepted connect request until stateCallback(), startScan() or the destructor
// clears it.
std::atomic<bool> g_connecting{false};
QString g_libraryPath;

// Carries the device id to the thread the backend lives on.
class ConnectEvent : public QEvent
{
public:
    explicit ConnectEvent(const QString& devId)
        : QEvent(QEvent::Type(BluetoothWinRT::kConnectEvent)), m_devId(devId)
    {
    }
    QString m_devId;
};

// Lengths arrive as 16-bit counts in 32-bit arguments.
int count16(uint32_t length)
{
    // Keeps the low 16 bits: 0x10005 gives 5.
    return int(length & 0xFFFF);
}

void logCallback(const char* text, uint32_t length)
{
    if (text)
        qWarning().noquote() << "winrt BLE logger: " + QString::fromUtf8(text, count16(length));
}

void scanCallback(const char* address, uint32_t addressLength, const char16_t* name, uint32_t nameLength, int rssi)
{
    // A device without an address or a name isn't reported.
    if (!address || !name || count16(addressLength) == 0 || count16(nameLength) == 0)
        return;
    if (BluetoothWinRT* backend = g_backend.load())
        emit backend->discoveryDevice(QString::fromUtf8(address, count16(addressLength)),
                                      QString::fromUtf16(name, count16(nameLength)), rssi);
}

void stateCallback(uint32_t connected)
{
    // Just the low byte counts as the answer: 1 means connected, while 0x100 means not connected.
    const bool state = (connected & 0xFF) != 0;
    g_connecting = false;
    qWarning() << "winRT::ConnectStateChangedCallback: " << state;
    if (BluetoothWinRT* backend = g_backend.load())
        emit backend->connectStateChanged(state);
}

void receiveCallback(const char* data, uint32_t length)
{
    if (!data)
        return;
    // Copies the data, so receivers on another thread don't depend on the library's buffer after
    // this callback returns.
    const QByteArray bytes(data, count16(length));
    if (BluetoothWinRT* backend = g_backend.load())
        emit backend->received(bytes);
}

// Runs one entry point call; a failure it raises is logged and swallowed.
template <typename Call>
void guarded(const char* failure, Call call)
{
    try {
        call();
    } catch (...) {
        qWarning() << failure;
    }
}

// Takes the pointer type from the field it fills. A name that isn't found leaves the field null
// and is collected for the log.
template <typename T>
void resolve(QLibrary* library, T& entry, const char* name, QStringList& missing)
{
    entry = reinterpret_cast<T>(library->resolve(name));
    if (!entry)
        missing << QLatin1String(name);
}

}  // namespace

// Takes effect for backends built afterwards, since the constructor is what loads the library. An
// empty path brings back the default search.
void BluetoothWinRT::setLibraryPath(const QString& path)
{
    g_libraryPath = path;
}

BluetoothWinRT::BluetoothWinRT(QObject* parent) : BluetoothBase(parent), m_library(new QLibrary(this))
{
    g_entry = EntryPoints();
    // Set before the library is started, so that a callback during initialise already finds the
    // backend.
    g_backend = this;
    if (!load())
        return;
    // The logger goes in first, so that messages from initialise reach the log.
    if (g_entry.setLogger)
        guarded("BluetoothWinRT::InitializeHandler exception", [] { g_entry.setLogger(logCallback); });
    if (g_entry.initialise)
        guarded("BluetoothWinRT::InitializeHandler exception",
                [] { qWarning() << "BluetoothWinRT::InitializeHandler ret" << g_entry.initialise(); });
}

// Stops at the first candidate that loads, with the program's own folder before the system's
// search. The result says whether the library was loaded, not whether it is complete: missing
// entry points are logged and still give true.
bool BluetoothWinRT::load()
{
    QStringList candidates;
    if (!g_libraryPath.isEmpty())
        candidates << g_libraryPath;
    else
        candidates << QCoreApplication::applicationDirPath() + QStringLiteral("/BluetoothAPI")
                   << QStringLiteral("BluetoothAPI");
    for (const QString& candidate : qAsConst(candidates)) {
        m_library->setFileName(candidate);
        if (m_library->load())
            break;
    }
    // Without the library every operation does nothing; say so once.
    if (!m_library->isLoaded()) {
        qWarning() << "BluetoothWinRT BluetoothAPI not loaded, Bluetooth LE is off:" << m_library->errorString();
        return false;
    }
    QStringList missing;
    resolve(m_library, g_entry.initialise, "initialise_impl", missing);
    resolve(m_library, g_entry.uninitialize, "uninitialize_impl", missing);
    resolve(m_library, g_entry.setLogger, "set_loger", missing);
    resolve(m_library, g_entry.startObserver, "start_observer_impl", missing);
    resolve(m_library, g_entry.stopObserver, "stop_observer_impl", missing);
    resolve(m_library, g_entry.connectToDevice, "connectToDevice", missing);
    resolve(m_library, g_entry.sendMessage, "sendMessage", missing);
    resolve(m_library, g_entry.disconnectToDevice, "disconnectToDevice", missing);
    resolve(m_library, g_entry.isConnected, "isConnected", missing);
    resolve(m_library, g_entry.readValue, "readValue", missing);
    if (!g_entry.initialise)
        qWarning() << "BluetoothWinRT BluetoothAPI load failed; missing:" << missing.join(QStringLiteral(", "));
    else if (!missing.isEmpty())
        qWarning() << "BluetoothWinRT BluetoothAPI lacks" << missing.join(QStringLiteral(", "))
                   << "; those operations do nothing";
    return true;
}

// Disconnects before shutting the library down, and empties g_entry after that because both steps
// need it.
BluetoothWinRT::~BluetoothWinRT()
{
    if (g_entry.disconnectToDevice)
        guarded("BluetoothWinRT::disconnectDevice exception", [] { g_entry.disconnectToDevice(); });
    if (g_entry.uninitialize)
        guarded("BluetoothWinRT::uninitialize exception", [] { g_entry.uninitialize(); });
    g_entry = EntryPoints();
    BluetoothWinRT* self = this;
    // Clears the pointer only if it still names this object, so a newer backend stays registered.
    // The exchange needs a variable it can write to, hence self.
    g_backend.compare_exchange_strong(self, nullptr);
    g_connecting = false;
}

bool BluetoothWinRT::isBluetoothOn()
{
    return true;
}

void BluetoothWinRT::sendMessage(const QByteArray& bytes)
{
    qDebug() << "BluetoothWinRT::sendMessage " << bytes.toHex();
    if (g_entry.sendMessage)
        guarded("BluetoothWinRT::sendMessage exception",
                [&bytes] { g_entry.sendMessage(bytes.constData(), bytes.size()); });
}

void BluetoothWinRT::readResponse()
{
    if (g_entry.readValue)
        guarded("BluetoothWinRT::readResponse exception", [] { g_entry.readValue(); });
}

void BluetoothWinRT::connectToDevice(const QString& devId)
{
    // One connect at a time, until the library reports a state or a new scan starts.
    bool expected = false;
    if (!g_connecting.compare_exchange_strong(expected, true))
        return;
    // The event queue owns the event and deletes it after delivery. The caller returns at once,
    // before the library has been asked.
    QCoreApplication::postEvent(this, new ConnectEvent(devId));
}

bool BluetoothWinRT::event(QEvent* event)
{
    if (event->type() == QEvent::Type(kConnectEvent)) {
        connectToDeviceInternal(static_cast<ConnectEvent*>(event)->m_devId);
        return true;
    }
    // Other events have to go to the base class, which among other things runs the queued slot
    // calls.
    return BluetoothBase::event(event);
}

void BluetoothWinRT::connectToDeviceInternal(const QString& devId)
{
    qWarning() << " connectToDeviceInternal : " << devId;
    // Kept in a local variable so that the pointer given to the library stays valid throughout the
    // call.
    const QByteArray address = devId.toUtf8();
    if (g_entry.connectToDevice)
        guarded("BluetoothWinRT::connectToDeviceInternal exception", [&address] {
            g_entry.connectToDevice(address.constData(), address.size(), stateCallback, receiveCallback);
        });
}

void BluetoothWinRT::disconnectDevice()
{
    if (g_entry.disconnectToDevice)
        guarded("BluetoothWinRT::disconnectDevice exception", [] { g_entry.disconnectToDevice(); });
    // Reports the state even if the library is absent, so listeners hear back after each request;
    // BluetoothInstance stops its connect timer on it.
    emit connectStateChanged(isConnected());
}

bool BluetoothWinRT::isConnected()
{
    // Stays false if the entry point is missing or the call throws.
    bool connected = false;
    if (g_entry.isConnected)
        guarded("BluetoothWinRT::isConnected exception", [&connected] { connected = g_entry.isConnected(); });
    return connected;
}

void BluetoothWinRT::startScan(int btType)
{
    // Cleared before the library check, so a new scan permits another connect even after one that
    // was never answered.
    g_connecting = false;
    if (!g_entry.startObserver)
        return;
    qWarning() << "BluetoothWinRT::startScan btType" << btType;
    guarded("BluetoothWinRT::startScan exception", [btType] { g_entry.startObserver(btType, scanCallback); });
}

void BluetoothWinRT::stopScan()
{
    if (g_entry.stopObserver)
        guarded("BluetoothWinRT::stopScan exception", [] { g_entry.stopObserver(); });
}

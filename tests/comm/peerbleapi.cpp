// A BluetoothAPI of another maker: it keeps to the entry points' contract and no more.
// It answers at once, on the caller's thread, passes every length with junk in the
// upper 16 bits and the connect state with junk above its low byte, and writes down
// every call it gets for the test to read (peer_calls).
#include <cstdint>
#include <cstring>
#include <mutex>
#include <string>

#define PEER_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

using LogCallback = void (*)(const char*, uint32_t);
using ScanCallback = void (*)(const char*, uint32_t, const char16_t*, uint32_t, int);
using StateCallback = void (*)(uint32_t);
using ReceiveCallback = void (*)(const char*, uint32_t);

std::mutex g_lock;
std::string g_calls;
LogCallback g_log = nullptr;
ReceiveCallback g_receive = nullptr;
bool g_connected = false;

void note(const std::string& call)
{
    std::lock_guard<std::mutex> locker(g_lock);
    g_calls += call + "\n";
}

constexpr uint32_t kJunk = 0x5A5A0000u;

}  // namespace

PEER_EXPORT const char* peer_calls()
{
    std::lock_guard<std::mutex> locker(g_lock);
    static std::string copy;
    copy = g_calls;
    return copy.c_str();
}

PEER_EXPORT void set_loger(LogCallback callback)
{
    note("set_loger");
    g_log = callback;
}

PEER_EXPORT int initialise_impl(void)
{
    note("initialise_impl");
    static const char text[] = "peer up, and more";
    if (g_log)
        g_log(text, kJunk | 7u);
    return 42;
}

PEER_EXPORT void uninitialize_impl(void)
{
    note("uninitialize_impl");
    g_log = nullptr;
}

PEER_EXPORT void start_observer_impl(int btType, ScanCallback callback)
{
    note("start_observer_impl " + std::to_string(btType));
    static const char address[] = "C0:FF:EE:00:00:01";
    static const char16_t name[] = u"Robot.03 and more";
    callback(address, kJunk | 17u, name, kJunk | 8u, 60);
    // A device without a name, and one without an address: neither is a device found.
    callback(address, 17u, name, 0u, 61);
    callback(address, kJunk, name, 8u, 62);
}

PEER_EXPORT void stop_observer_impl(void)
{
    note("stop_observer_impl");
}

PEER_EXPORT int connectToDevice(const char* address, int length, StateCallback state, ReceiveCallback receive)
{
    const bool terminated = address[length] == '\0';
    note("connectToDevice " + std::string(address, size_t(length)) + " " + std::to_string(length)
         + (terminated ? " terminated" : " unterminated"));
    g_receive = receive;
    g_connected = true;
    state(0xABCDEF01u);  // the low byte says: connected
    return 0;
}

PEER_EXPORT int sendMessage(const char* data, int length)
{
    note("sendMessage " + std::to_string(length));
    if (g_connected && g_receive)
        g_receive(data, kJunk | uint32_t(length));
    return 0;
}

PEER_EXPORT void disconnectToDevice(void)
{
    note("disconnectToDevice");
    g_connected = false;
}

PEER_EXPORT bool isConnected(void)
{
    return g_connected;
}

PEER_EXPORT int readValue(void)
{
    note("readValue");
    return 0;
}

/*
 * Exchanges reports with a simulated controller over a Unix stream socket. A stream keeps no
 * message borders, so write() puts a two-byte length before each report, and readTimeout()
 * collects bytes in m_buffer until takeMessage() can cut out a whole one. A failed transfer or an
 * impossible length sets m_broken, which makes reads and writes return -1 until open() succeeds
 * again; isOpen() stays true meanwhile, and hasError() tells the difference.
 */
#include "localhiddevice.h"

#include "hidpacket.h"
#include "simannounce.h"

#include <QDeadlineTimer>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

bool isController(unsigned short vendorId, unsigned short productId)
{
    return vendorId == HidPacket::kVendorId && productId == HidPacket::kProductId;
}

}  // namespace

LocalHidDevice::~LocalHidDevice()
{
    close();
}

bool LocalHidDevice::isPresent(unsigned short vendorId, unsigned short productId)
{
    return isController(vendorId, productId) && !simannounce::liveHidSocket().isEmpty();
}

bool LocalHidDevice::open(unsigned short vendorId, unsigned short productId)
{
    close();
    if (!isController(vendorId, productId))
        return false;
    const QByteArray path = QFile::encodeName(simannounce::liveHidSocket());
    sockaddr_un address{};
    // The path must be shorter than sun_path, so that the zeroed address leaves a terminating null
    // after it.
    if (path.isEmpty() || std::size_t(path.size()) >= sizeof(address.sun_path))
        return false;
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket < 0)
        return false;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.constData(), std::size_t(path.size()));
    if (::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0) {
        ::close(socket);
        return false;
    }
    // Bytes left from an earlier connection would be read as a length. The socket is stored last,
    // so a thread that sees it also sees m_broken reset.
    m_buffer.clear();
    m_broken = false;
    m_socket = socket;
    return true;
}

void LocalHidDevice::close()
{
    const int socket = m_socket.exchange(-1);
    if (socket >= 0)
        ::close(socket);
}

bool LocalHidDevice::isOpen() const
{
    return m_socket >= 0;
}

bool LocalHidDevice::hasError()
{
    return m_socket < 0 || m_broken;
}

int LocalHidDevice::write(const unsigned char* data, std::size_t length)
{
    const int socket = m_socket;
    if (socket < 0 || m_broken || length > std::size_t(kMaxMessage))
        return -1;
    QByteArray message;
    message.append(char(length & 0xFF)).append(char(length >> 8));
    message.append(reinterpret_cast<const char*>(data), int(length));
    int sent = 0;
    // send() may accept only part of the message, and a missing tail would shift all later
    // lengths. MSG_NOSIGNAL turns a vanished peer into an error instead of a SIGPIPE that could
    // end the process.
    while (sent < message.size()) {
        const ssize_t count = ::send(socket, message.constData() + sent, std::size_t(message.size() - sent), MSG_NOSIGNAL);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0) {
            m_broken = true;
            return -1;
        }
        sent += int(count);
    }
    // The prefix is not counted: a 65-byte report puts 67 bytes on the socket and returns 65.
    return int(length);
}

bool LocalHidDevice::takeMessage(QByteArray& message)
{
    if (m_buffer.size() < 2)
        return false;
    // Low byte first: 41 00 means 65, so 67 bytes must be buffered before the message is taken. A
    // length above 128 breaks the connection, as the next message start can no longer be found.
    const int length = quint8(m_buffer[0]) | quint8(m_buffer[1]) << 8;
    if (length > kMaxMessage) {
        m_broken = true;
        return false;
    }
    if (m_buffer.size() < 2 + length)
        return false;
    message = m_buffer.mid(2, length);
    m_buffer.remove(0, 2 + length);
    return true;
}

int LocalHidDevice::readTimeout(unsigned char* data, std::size_t length, int milliseconds)
{
    const int socket = m_socket;
    if (socket < 0 || m_broken)
        return -1;
    QDeadlineTimer deadline(qMax(0, milliseconds));
    QByteArray message;
    // The buffer is tried before polling because one recv() can bring several messages, and poll()
    // does not report bytes already read.
    while (!takeMessage(message)) {
        if (m_broken)
            return -1;
        pollfd wanted{socket, POLLIN, 0};
        // Polling for the remaining time keeps interruptions and partial messages from extending
        // the wait. On a timeout, a partial message stays buffered for the next call.
        const int ready = ::poll(&wanted, 1, int(deadline.remainingTime()));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready < 0) {
            m_broken = true;
            return -1;
        }
        if (ready == 0)
            return 0;
        char bytes[256];
        const ssize_t count = ::recv(socket, bytes, sizeof(bytes), 0);
        if (count < 0 && (errno == EINTR || errno == EAGAIN))
            continue;
        if (count <= 0) {
            // The simulator ended: as a device pulled out.
            m_broken = true;
            return -1;
        }
        m_buffer.append(bytes, int(count));
    }
    // A message longer than the caller's buffer is cut, and the rest is dropped.
    const std::size_t copied = qMin<std::size_t>(length, std::size_t(message.size()));
    std::memcpy(data, message.constData(), copied);
    return int(copied);
}

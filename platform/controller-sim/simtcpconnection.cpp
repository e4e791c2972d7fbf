/*
 * Runs one accepted socket with system calls instead of Qt's socket classes. A notifier starts a
 * loop of non-blocking reads, and each chunk goes to the session with its arrival time; replies
 * come back through write(). The session can also call close() in the middle of feed(), so m_fd is
 * tested again afterwards, -1 meaning closed. Once closed, the object deletes itself through the
 * event loop.
 */
#include "simtcpconnection.h"

#include "controllersim.h"
#include "simsession.h"

#include <QSocketNotifier>
#include <QThread>

#include <cerrno>
#include <ctime>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>
#include <cstring>

namespace {

// One count of nanoseconds: 2 s and 5 ns give 2000000005.
qint64 clockNs(clockid_t clock)
{
    timespec now{};
    ::clock_gettime(clock, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

}  // namespace

SimTcpConnection::SimTcpConnection(ControllerSim* controller, int descriptor, QObject* parent)
    : QObject(parent), m_fd(descriptor)
{
    ::fcntl(m_fd, F_SETFL, ::fcntl(m_fd, F_GETFL) | O_NONBLOCK);
    const int on = 1;
    // Replies leave at once, each in its own segment, as a controller's would.
    ::setsockopt(m_fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    ::setsockopt(m_fd, SOL_SOCKET, SO_TIMESTAMPNS, &on, sizeof on);
    m_session = new SimSession(controller, [this](const QByteArray& bytes) { write(bytes); }, this);
    m_session->setCloser([this] { close(); });
    m_notifier = new QSocketNotifier(m_fd, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &SimTcpConnection::onReadable);
}

SimTcpConnection::~SimTcpConnection()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

void SimTcpConnection::onReadable()
{
    for (;;) {
        char buffer[4096];
        char control[256];
        iovec part{buffer, sizeof buffer};
        // Built anew for each read, because recvmsg() overwrites the control length with what it
        // used.
        msghdr message{};
        message.msg_iov = &part;
        message.msg_iovlen = 1;
        message.msg_control = control;
        message.msg_controllen = sizeof control;
        const ssize_t got = ::recvmsg(m_fd, &message, 0);
        if (got == 0 || (got < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)) {
            close();
            return;
        }
        // Drained or interrupted: the notifier fires again as long as data is waiting.
        if (got < 0)
            return;
        // The system's receive time is on the wall clock; the log runs on the monotonic one.
        qint64 arrival = clockNs(CLOCK_MONOTONIC);
        for (cmsghdr* header = CMSG_FIRSTHDR(&message); header; header = CMSG_NXTHDR(&message, header)) {
            if (header->cmsg_level == SOL_SOCKET && header->cmsg_type == SCM_TIMESTAMPNS) {
                timespec stamp{};
                // Copied bytewise, since the control data need not be aligned for a timespec.
                memcpy(&stamp, CMSG_DATA(header), sizeof stamp);
                const qint64 wall = qint64(stamp.tv_sec) * 1000000000 + stamp.tv_nsec;
                // Takes the chunk's age off the current monotonic time: received 3 ms ago, it gets
                // now minus 3000000 ns. With no timestamp, the time of reading stands.
                arrival -= clockNs(CLOCK_REALTIME) - wall;
            }
        }
        m_session->feed(QByteArray(buffer, int(got)), arrival);
        // The object still exists here even if feed() closed it, as deleteLater() waits for the
        // event loop.
        if (m_fd < 0)
            return;
    }
}

void SimTcpConnection::write(const QByteArray& bytes)
{
    const char* data = bytes.constData();
    qint64 left = bytes.size();
    int stalls = 0;
    while (left > 0 && m_fd >= 0) {
        // MSG_NOSIGNAL makes a send to a closed peer return an error instead of raising SIGPIPE,
        // which would end the process by default.
        const ssize_t written = ::send(m_fd, data, size_t(left), MSG_NOSIGNAL);
        if (written > 0) {
            data += written;
            left -= written;
            stalls = 0;
        } else if (written < 0 && (errno == EAGAIN || errno == EINTR) && ++stalls < 1000) {
            QThread::msleep(1);
        } else {
            return;
        }
    }
}

void SimTcpConnection::close()
{
    if (m_fd < 0)
        return;
    // Disabled while the descriptor is still valid, so it never watches a number that has been
    // reused.
    m_notifier->setEnabled(false);
    ::shutdown(m_fd, SHUT_RDWR);
    ::close(m_fd);
    m_fd = -1;
    // Not a plain delete, because the caller may be the session, a child of this object that is
    // still running.
    deleteLater();
}

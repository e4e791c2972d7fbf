/*
 * Bridges a pseudo-terminal to a controller session. Bytes the host writes to the slave end wake a
 * notifier on the master, are read until none are left, and go to the consumer if one is set,
 * otherwise to the session, whose replies return through writeAll(). The session exists only after
 * open() has succeeded. A descriptor of -1 means closed.
 */
#include "simpty.h"

#include "controllersim.h"
#include "simsession.h"

#include <QSocketNotifier>
#include <QThread>

#include <cerrno>
#include <fcntl.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

SimPty::SimPty(ControllerSim* controller, QObject* parent) : QObject(parent), m_controller(controller) {}

SimPty::~SimPty()
{
    if (m_master >= 0)
        ::close(m_master);
    if (m_slave >= 0)
        ::close(m_slave);
}

bool SimPty::open()
{
    char name[256] = {};
    termios settings{};
    // Without raw mode the terminal would echo input, translate line ends and act on control
    // bytes, which would garble binary frames.
    cfmakeraw(&settings);
    if (::openpty(&m_master, &m_slave, name, &settings, nullptr) != 0)
        return false;
    // Our own slave handle keeps the master readable while the studio closes and reopens the port.
    ::fcntl(m_master, F_SETFL, ::fcntl(m_master, F_GETFL) | O_NONBLOCK);
    m_slavePath = QString::fromLocal8Bit(name);
    m_session = new SimSession(m_controller, [this](const QByteArray& bytes) { writeAll(bytes); }, this);
    m_notifier = new QSocketNotifier(m_master, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &SimPty::onReadable);
    return true;
}

void SimPty::onReadable()
{
    char buffer[4096];
    for (;;) {
        const ssize_t got = ::read(m_master, buffer, sizeof buffer);
        if (got > 0) {
            if (m_consumer)
                m_consumer(QByteArray(buffer, int(got)));
            else
                m_session->feed(QByteArray(buffer, int(got)));
            // The handler just called may have led to hangUp(), so the descriptor is tested before
            // the next read.
            if (m_master < 0)
                return;
            continue;
        }
        break;
    }
}

void SimPty::hangUp()
{
    // Switched off before the close, as the system may give the same descriptor number to another
    // file.
    if (m_notifier)
        m_notifier->setEnabled(false);
    if (m_master >= 0)
        ::close(m_master);
    if (m_slave >= 0)
        ::close(m_slave);
    m_master = m_slave = -1;
}

void SimPty::writeAll(const QByteArray& bytes)
{
    if (m_master < 0)
        return;
    const char* data = bytes.constData();
    qint64 left = bytes.size();
    int stalls = 0;
    while (left > 0) {
        const ssize_t written = ::write(m_master, data, size_t(left));
        if (written > 0) {
            data += written;
            left -= written;
            // Only stalls in a row count, at 1 ms each: a host that takes nothing for about a
            // second loses the remaining bytes.
            stalls = 0;
        } else if (written < 0 && errno == EAGAIN && ++stalls < 1000) {
            QThread::msleep(1);
        } else {
            return;
        }
    }
}

/*
 * Owns a thread with an event loop, on which the serial and TCP links are created, used and
 * deleted. The public calls pass their work to onThread(), which blocks until it is done, so the
 * work can write into the caller's locals by reference. Calling them from the runner's own thread
 * would deadlock.
 */
#include "simrunner.h"

#include "simpty.h"
#include "simsession.h"
#include "simtcpserver.h"

#include <QMetaObject>
#include <QObject>
#include <QSemaphore>
#include <QThread>

SimRunner::SimRunner() : m_thread(new QThread)
{
    m_thread->setObjectName(QStringLiteral("controller-sim"));
    m_thread->start();
}

SimRunner::~SimRunner()
{
    // The links own notifiers and timers, which have to be destroyed on their own thread, so this
    // comes before quit().
    onThread([this] {
        delete m_tcp;
        delete m_pty;
    });
    m_thread->quit();
    m_thread->wait();
    delete m_thread;
}

template <typename F>
void SimRunner::onThread(F function)
{
    QObject context;
    context.moveToThread(m_thread);
    // The blocking call syncs inside Qt, where a thread checker cannot see it; these two
    // semaphores show it the hand-over to the thread and back.
    QSemaphore there;
    QSemaphore back;
    there.release();
    QMetaObject::invokeMethod(
        &context, [&] {
            there.acquire();
            function();
            back.release();
        },
        Qt::BlockingQueuedConnection);
    back.acquire();
}

quint16 SimRunner::startTcp(quint16 port, const QHostAddress& address)
{
    quint16 bound = 0;
    onThread([&] {
        if (!m_tcp)
            m_tcp = new SimTcpServer(&m_controller);
        bound = m_tcp->listen(address, port);
    });
    return bound;
}

QString SimRunner::startSerial()
{
    QString path;
    onThread([&] {
        if (!m_pty) {
            m_pty = new SimPty(&m_controller);
            if (!m_pty->open()) {
                // A failed attempt leaves no object behind, so a later call tries again.
                delete m_pty;
                m_pty = nullptr;
                return;
            }
        }
        path = m_pty->slavePath();
    });
    return path;
}

void SimRunner::startSerialYmodem()
{
    onThread([&] {
        if (m_pty)
            m_pty->session()->startYmodem(-1);
    });
}

bool SimRunner::serialInYmodem() const
{
    bool in = false;
    // Even a plain query must run on the link's thread, and onThread() is not const.
    const_cast<SimRunner*>(this)->onThread([&] { in = m_pty && m_pty->session()->inYmodem(); });
    return in;
}

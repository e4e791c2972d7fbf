/*
 * Queues request frames onto one shared high-priority thread, where each is sent through the
 * current Transporter and its reply is emitted as a signal. A request travels as a heap copy whose
 * address is the id of a queued call, and m_outstanding records the copies still awaiting a reply.
 * The thread starts with the first object constructed and ends through shutdown, which also runs
 * at application exit.
 */
#include "transporterasync.h"

#include "transporter.h"

#include <QCoreApplication>
#include <QDebug>
#include <QThread>

#include <atomic>

namespace {

QMutex g_threadLock;
QThread* g_thread = nullptr;
TransporterAsync* g_instance = nullptr;
std::atomic<bool> g_stopping{false};

constexpr int kExitWaitMs = 3000;

void shutdownAtExit()
{
    TransporterAsync::shutdown(kExitWaitMs);
}

const int g_registered = [] {
    qRegisterMetaType<uint64_t>("uint64_t");
    return 0;
}();

}  // namespace

QThread* TransporterAsync::sharedThread()
{
    QMutexLocker locker(&g_threadLock);
    if (!g_thread) {
        qRegisterMetaType<uint32_t>("uint32_t");
        qRegisterMetaType<uint64_t>("uint64_t");
        g_stopping = false;
        g_thread = new QThread;
        g_thread->setObjectName(QStringLiteral("TransporterAsync"));
        g_thread->start(QThread::InheritPriority);
        g_thread->setPriority(QThread::HighPriority);
        qAddPostRoutine(shutdownAtExit);
    }
    return g_thread;
}

TransporterAsync::TransporterAsync()
{
    moveToThread(sharedThread());
}

TransporterAsync::~TransporterAsync()
{
    // Queued calls to a destroyed object are never delivered, so the copies they would have freed
    // are freed here.
    QMutexLocker locker(&m_lock);
    qDeleteAll(m_outstanding);
}

TransporterAsync* TransporterAsync::instance()
{
    static QMutex lock;
    QMutexLocker locker(&lock);
    if (!g_instance)
        g_instance = new TransporterAsync;
    return g_instance;
}

bool TransporterAsync::shutdown(int timeoutMs)
{
    QMutexLocker locker(&g_threadLock);
    if (!g_thread)
        return true;
    // Set before quit(), which takes effect only once the running slot returns; a slot waiting for
    // a reply would otherwise use up its whole time-out.
    g_stopping = true;
    g_thread->quit();
    if (!g_thread->wait(timeoutMs)) {
        qWarning() << "TransporterAsync thread did not end in time; left running";
        return false;
    }
    delete g_thread;
    g_thread = nullptr;
    return true;
}

void TransporterAsync::request(const QByteArray& frame, int timeoutMs)
{
    auto* copy = new QByteArray(frame);
    {
        QMutexLocker locker(&m_lock);
        m_outstanding.insert(copy);
    }
    QMetaObject::invokeMethod(this, "sendRequest", Qt::QueuedConnection,
                              Q_ARG(uint64_t, reinterpret_cast<uint64_t>(copy)), Q_ARG(int, timeoutMs));
}

void TransporterAsync::sendRequest(uint64_t id, int timeout)
{
    auto* copy = reinterpret_cast<QByteArray*>(id);
    {
        QMutexLocker locker(&m_lock);
        if (!m_outstanding.contains(copy))
            return;
    }
    // Exit cancels a wait in progress, so the thread can end promptly.
    const Transporter::Cancel stopping = [] { return g_stopping.load(); };
    Transporter* transporter = Transporter::instance();
    transporter->sendRequest(*copy, stopping);
    // Called even after a cancelled send, since this releases the turn that sendRequest took;
    // without it later requests would wait forever. A negative time-out becomes 0, not a huge
    // unsigned value.
    const QByteArray reply = transporter->getResponse(unsigned(qMax(0, timeout)), stopping);
    {
        QMutexLocker locker(&m_lock);
        m_outstanding.remove(copy);
    }
    delete copy;
    emit received(reply);
}

/*
 * Compares successive lists of port names on a thread of its own and signals the differences. The
 * last list stays local to run, and the lock covers just the stop flag shared with the destructor.
 */
#include "portscanner.h"

#include "portlistsource.h"

#include <QMutexLocker>

PortScanner::PortScanner(std::unique_ptr<PortListSource> p_source, int p_intervalMs, QObject *p_parent)
    : QThread(p_parent), m_source(std::move(p_source)), m_intervalMs(qMax(1, p_intervalMs))
{
    setObjectName(QStringLiteral("portScanner"));
}

PortScanner::~PortScanner()
{
    {
        // Setting the flag under the lock keeps a stop from slipping between the loop's check and
        // its wait, which would cost a full interval.
        QMutexLocker locker(&m_wakeLock);
        m_stopping = true;
        m_wake.wakeAll();
    }
    wait();
}

void PortScanner::run()
{
    if (!m_source)
        return;
    QStringList known = m_source->portNames();
    QMutexLocker locker(&m_wakeLock);
    while (!m_stopping) {
        m_wake.wait(&m_wakeLock, ulong(m_intervalMs));
        if (m_stopping)
            break;
        // Released while scanning, so that a slow listing does not block the destructor from
        // setting the flag.
        locker.unlock();
        scanOnce(known);
        locker.relock();
    }
}

void PortScanner::scanOnce(QStringList &p_known)
{
    const QStringList now = m_source->portNames();
    // Removals first: a port replaced by another is closed before the new one is offered.
    for (const QString &name : qAsConst(p_known))
        if (!now.contains(name))
            emit removed(name);
    for (const QString &name : now)
        if (!p_known.contains(name))
            emit added(name);
    p_known = now;
}

/*
 * One mutex orders the worker's answer against the caller's time-out, so just one wins: once
 * wait() has given up, finish() returns false.
 */
#include "callresult.h"

#include <QDeadlineTimer>

bool CallResult::finish(bool ok)
{
    QMutexLocker locker(&m_lock);
    if (m_abandoned)
        return false;
    m_done = true;
    m_ok = ok;
    m_doneCondition.wakeAll();
    return true;
}

bool CallResult::abandoned() const
{
    QMutexLocker locker(&m_lock);
    return m_abandoned;
}

bool CallResult::wait(int timeoutMs, bool* ok)
{
    QMutexLocker locker(&m_lock);
    QDeadlineTimer deadline(qMax(0, timeoutMs));
    // The loop absorbs spurious wake-ups, and the fixed deadline keeps them from lengthening the
    // wait.
    while (!m_done) {
        if (!m_doneCondition.wait(&m_lock, deadline))
            break;
    }
    if (!m_done)
        m_abandoned = true;
    if (ok)
        *ok = m_done && m_ok;
    return m_done;
}

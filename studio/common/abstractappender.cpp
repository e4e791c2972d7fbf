/*
 * Drops log records below the threshold and passes the others to append() one at a time.
 */
#include "abstractappender.h"

#include <QMutexLocker>

AbstractAppender::~AbstractAppender() = default;

Logger::Level AbstractAppender::threshold()
{
    QMutexLocker locker(&m_thresholdMutex);
    return m_threshold;
}

void AbstractAppender::setThreshold(const QString &p_level)
{
    setThreshold(Logger::parseLevel(p_level));
}

void AbstractAppender::setThreshold(Logger::Level p_level)
{
    {
        QMutexLocker locker(&m_thresholdMutex);
        m_threshold = p_level;
    }
    // Called after the lock is released: if it reads threshold() in turn, the non-recursive mutex
    // would deadlock.
    Logger::thresholdsChanged();
}

void AbstractAppender::deliver(const QDateTime &p_time, Logger::Level p_level, const char *p_file,
                               int p_line, const char *p_function, const QString &p_category,
                               const QString &p_message)
{
    if (p_level < threshold())
        return;
    // Held during append(), so records from several threads do not mix.
    QMutexLocker locker(&m_writeMutex);
    append(p_time, p_level, p_file, p_line, p_function, p_category, p_message);
}

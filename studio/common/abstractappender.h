/*
 * Base for log outputs: deliver() filters by level, then calls the subclass under a lock.
 */
#pragma once

#include "logger.h"

#include <QDateTime>
#include <QMutex>
#include <QString>

// Threshold test and serialised output; subclasses write the record.
class AbstractAppender
{
public:
    virtual ~AbstractAppender();

    Logger::Level threshold();
    void setThreshold(const QString &p_level);
    void setThreshold(Logger::Level p_level);

    void deliver(const QDateTime &p_time, Logger::Level p_level, const char *p_file, int p_line,
                 const char *p_function, const QString &p_category, const QString &p_message);

protected:
    // Runs with m_writeMutex held, so an override that logs to this same appender would deadlock.
    virtual void append(const QDateTime &p_time, Logger::Level p_level, const char *p_file,
                        int p_line, const char *p_function, const QString &p_category,
                        const QString &p_message) = 0;

private:
    QMutex m_writeMutex;
    Logger::Level m_threshold = Logger::Debug;
    // Separate from m_writeMutex, so level checks do not wait for a slow write.
    QMutex m_thresholdMutex;
};

/*
 * Declares the formatting that turns a log record into text and keeps the pattern beside a
 * read-write lock.
 */
#pragma once

#include "abstractappender.h"

#include <QByteArray>
#include <QReadWriteLock>
#include <QString>

// An appender that formats each record through a pattern of %{name} placeholders.
class AbstractStringAppender : public AbstractAppender
{
public:
    virtual QString pattern() const;
    void setPattern(const QString &p_pattern);

    QString formatRecord(const QDateTime &p_time, Logger::Level p_level, const char *p_file,
                         int p_line, const char *p_function, const QString &p_category,
                         const QString &p_message) const;

    static QByteArray shortFunctionName(const char *p_function);

private:
    // Carries its own line break, since FileAppender::append writes the formatted text and adds
    // none.
    QString m_pattern = QStringLiteral(
        "%{time}{yyyy-MM-ddTHH:mm:ss.zzz} [%{type:-7}] <%{function}> %{message}\n");
    // Mutable so that const members such as pattern can take the lock.
    mutable QReadWriteLock m_patternLock;
};

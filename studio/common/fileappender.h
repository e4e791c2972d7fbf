/*
 * Adds file output to the string appender, with the file, its stream and one mutex used together
 * in append.
 */
#pragma once

#include "abstractstringappender.h"

#include <QFile>
#include <QMutex>
#include <QTextStream>

// Appends formatted records to one file, flushing each line.
class FileAppender : public AbstractStringAppender
{
public:
    explicit FileAppender(const QString &p_fileName);
    ~FileAppender() override;

    QString fileName() const;

protected:
    void append(const QDateTime &p_time, Logger::Level p_level, const char *p_file, int p_line,
                const char *p_function, const QString &p_category,
                const QString &p_message) override;

private:
    QFile m_file;
    // Declared after m_file, so it is destroyed before the file it writes to.
    QTextStream m_stream;
    mutable QMutex m_fileMutex;
};

/*
 * Writes each record to the log file under m_fileMutex, held from the open check to the last
 * flush, so records from several threads do not mix. The constructor only sets the name; the first
 * record opens the file.
 */
#include "fileappender.h"

#include <QMutexLocker>

#include <cstdio>

FileAppender::FileAppender(const QString &p_fileName)
{
    QMutexLocker locker(&m_fileMutex);
    if (m_file.isOpen())
        m_file.close();
    m_file.setFileName(p_fileName);
}

FileAppender::~FileAppender()
{
    QMutexLocker locker(&m_fileMutex);
    // Detached first, because the stream must not write to a closed file.
    m_stream.setDevice(nullptr);
    m_file.close();
}

QString FileAppender::fileName() const
{
    QMutexLocker locker(&m_fileMutex);
    return m_file.fileName();
}

void FileAppender::append(const QDateTime &p_time, Logger::Level p_level, const char *p_file,
                          int p_line, const char *p_function, const QString &p_category,
                          const QString &p_message)
{
    QMutexLocker locker(&m_fileMutex);
    if (!m_file.isOpen()) {
        if (!m_file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text)) {
            // Logging from here would re-enter the logger; report on stderr only.
            std::fprintf(stderr, "<FileAppender::append> Cannot open the log file %s\n",
                         m_file.fileName().toLocal8Bit().constData());
            // This record is dropped, but the file stays closed, so the next one tries the open
            // again.
            return;
        }
        m_stream.setDevice(&m_file);
    }
    m_stream << formatRecord(p_time, p_level, p_file, p_line, p_function, p_category, p_message);
    m_stream.flush();
    m_file.flush();
}

#pragma once

#include <QDateTime>
#include <QList>
#include <QMutex>
#include <QString>
#include <QtGlobal>

class AbstractAppender;

// Qt's message handler for the whole process; hands records to its appenders.
class Logger
{
public:
    enum Level { Trace, Debug, Info, Warning, Error, Fatal };

    static Logger *instance();
    static void destroyInstance();

    static QString levelName(int p_level);
    static Level parseLevel(const QString &p_text);
    static void handleQtMessage(QtMsgType p_type, const QMessageLogContext &p_context,
                                const QString &p_message);

    void addAppender(AbstractAppender *p_appender);
    void dispatch(const QDateTime &p_time, Level p_level, const char *p_file, int p_line,
                  const char *p_function, const char *p_category, const QString &p_message);

private:
    Logger() = default;
    ~Logger();

    QList<AbstractAppender *> m_appenders;
    QMutex m_mutex;
};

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
    // Whether a message of this level is written anywhere: below every appender's
    // threshold, or with the default category's debug lines off, a caller need not
    // build its text. Without appenders every message is kept (it goes to standard error).
    static bool keeps(Level p_level);
    // Called when an appender's threshold changes.
    static void thresholdsChanged();
    static void handleQtMessage(QtMsgType p_type, const QMessageLogContext &p_context,
                                const QString &p_message);

    void addAppender(AbstractAppender *p_appender);
    void dispatch(const QDateTime &p_time, Level p_level, const char *p_file, int p_line,
                  const char *p_function, const char *p_category, const QString &p_message);

private:
    Logger() = default;
    ~Logger();
    // Under the logger mutex: the lowest threshold of the appenders.
    void refreshLowestThreshold();

    QList<AbstractAppender *> m_appenders;
    QMutex m_mutex;
};

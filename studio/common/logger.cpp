/*
 * Routes Qt's messages, and records passed directly to dispatch, to a list of appenders, or to
 * standard error when none can take them. Creating the instance installs handleQtMessage, which
 * maps the message type to a level and calls dispatch. Two locks are involved: s_instanceLock
 * keeps the logger alive while it is in use, and m_mutex guards its appenders. s_lowestKept
 * mirrors the lowest appender threshold, so keeps can answer without either lock, and it must be
 * refreshed whenever the list or a threshold changes.
 */
#include "logger.h"

#include "abstractstringappender.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QReadWriteLock>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>

// Guards only the instance pointer; taken before the logger mutex, never inside it.
static QReadWriteLock s_instanceLock;
static Logger *s_logger = nullptr;
// Kept apart from the logger so that messages after its destruction still reach it.
static QtMessageHandler s_previousHandler = nullptr;
static bool s_noAppendersNoticePrinted = false;
// The lowest level any appender writes; read without a lock by callers that ask
// whether a message is worth building.
static std::atomic<int> s_lowestKept{Logger::Trace};

Logger *Logger::instance()
{
    {
        QReadLocker locker(&s_instanceLock);
        if (s_logger)
            return s_logger;
    }
    // Another thread may have created the logger between the release of the read lock and this
    // point, hence the second test.
    QWriteLocker locker(&s_instanceLock);
    if (!s_logger) {
        s_logger = new Logger();
        const QtMessageHandler previous = qInstallMessageHandler(handleQtMessage);
        // A logger created again must not become its own previous handler.
        if (previous != handleQtMessage)
            s_previousHandler = previous;
        // Destroys the logger when the QCoreApplication goes. A logger created again registers the
        // routine again, and destroyInstance returns early when nothing is left.
        qAddPostRoutine(destroyInstance);
    }
    return s_logger;
}

void Logger::destroyInstance()
{
    QWriteLocker locker(&s_instanceLock);
    if (!s_logger)
        return;
    {
        // The list is cleared so that the destructor does not delete the appenders a second time.
        // The inner scope releases m_mutex before the logger that contains it is deleted.
        QMutexLocker appendersLocker(&s_logger->m_mutex);
        qDeleteAll(s_logger->m_appenders);
        s_logger->m_appenders.clear();
    }
    delete s_logger;
    s_logger = nullptr;
    s_lowestKept.store(Trace, std::memory_order_relaxed);
}

bool Logger::keeps(Level p_level)
{
    // With appenders at Info (2) and Warning (3) the lowest kept level is 2, so Debug (1) is
    // refused here.
    if (p_level < s_lowestKept.load(std::memory_order_relaxed))
        return false;
    if (p_level == Debug) {
        const QLoggingCategory *category = QLoggingCategory::defaultCategory();
        return !category || category->isDebugEnabled();
    }
    return true;
}

void Logger::thresholdsChanged()
{
    QReadLocker locker(&s_instanceLock);
    if (!s_logger)
        return;
    QMutexLocker appendersLocker(&s_logger->m_mutex);
    s_logger->refreshLowestThreshold();
}

void Logger::refreshLowestThreshold()
{
    // Starting from Fatal means that no set of thresholds can make keeps refuse a fatal message.
    int lowest = Fatal;
    for (AbstractAppender *appender : qAsConst(m_appenders))
        lowest = qMin(lowest, int(appender->threshold()));
    s_lowestKept.store(m_appenders.isEmpty() ? int(Trace) : lowest, std::memory_order_relaxed);
}

Logger::~Logger()
{
    qDeleteAll(m_appenders);
}

QString Logger::levelName(int p_level)
{
    switch (p_level) {
    case Trace: return QStringLiteral("Trace");
    case Debug: return QStringLiteral("Debug");
    case Info: return QStringLiteral("Info");
    case Warning: return QStringLiteral("Warning");
    case Error: return QStringLiteral("Error");
    case Fatal: return QStringLiteral("Fatal");
    }
    return QString();
}

Logger::Level Logger::parseLevel(const QString &p_text)
{
    const QString text = p_text.trimmed().toLower();
    for (int level = Trace; level <= Fatal; ++level) {
        if (text == levelName(level).toLower())
            return Level(level);
    }
    // Unknown or empty text falls back to Debug; " WARNING " still matches, thanks to the trimming
    // and lower case above.
    return Debug;
}

static Logger::Level levelOfMessageType(QtMsgType p_type)
{
    // Qt's numbers do not follow severity: QtInfoMsg is 4, which a plain cast would turn into
    // Error.
    switch (p_type) {
    case QtDebugMsg: return Logger::Debug;
    case QtInfoMsg: return Logger::Info;
    case QtWarningMsg: return Logger::Warning;
    case QtCriticalMsg: return Logger::Error;
    case QtFatalMsg: return Logger::Fatal;
    }
    return Logger::Debug;
}

void Logger::handleQtMessage(QtMsgType p_type, const QMessageLogContext &p_context,
                             const QString &p_message)
{
    // Qt names its unnamed category "default". It is passed on as null because dispatch sends
    // records with a category to standard error instead of the appenders.
    const char *category = p_context.category;
    if (category && std::strcmp(category, "default") == 0)
        category = nullptr;

    QtMessageHandler previous = nullptr;
    {
        // After destroyInstance the message only goes on to the previous handler.
        QReadLocker locker(&s_instanceLock);
        // The read lock is held through dispatch, so destroyInstance cannot delete the logger in
        // the middle of a record. The previous handler is called after its release.
        previous = s_previousHandler;
        if (s_logger)
            s_logger->dispatch(QDateTime::currentDateTime(), levelOfMessageType(p_type),
                               p_context.file, p_context.line, p_context.function, category,
                               p_message);
    }
    if (previous)
        previous(p_type, p_context, p_message);
}

void Logger::addAppender(AbstractAppender *p_appender)
{
    // The logger takes ownership of the appender and deletes it, so a duplicate entry would be
    // deleted twice. The notice goes straight to stderr because a Qt message would come back to
    // dispatch and wait for the mutex held here.
    QMutexLocker locker(&m_mutex);
    if (m_appenders.contains(p_appender)) {
        std::fputs("Trying to register appender that was already registered\n", stderr);
        return;
    }
    m_appenders.append(p_appender);
    refreshLowestThreshold();
}

void Logger::dispatch(const QDateTime &p_time, Level p_level, const char *p_file, int p_line,
                      const char *p_function, const char *p_category, const QString &p_message)
{
    // Held until every appender has the record, so records from different threads do not
    // interleave. An appender must not call addAppender or dispatch from deliver, as the mutex is
    // not recursive.
    QMutexLocker locker(&m_mutex);
    const QString category = p_category ? QString::fromLatin1(p_category) : QString();
    bool written = false;

    if (!category.isEmpty()) {
        std::fprintf(stderr, "No appenders associated with category %s\n",
                     category.toLocal8Bit().constData());
    } else if (!m_appenders.isEmpty()) {
        for (AbstractAppender *appender : qAsConst(m_appenders))
            appender->deliver(p_time, p_level, p_file, p_line, p_function, category, p_message);
        written = true;
    } else if (!s_noAppendersNoticePrinted) {
        s_noAppendersNoticePrinted = true;
        std::fputs("No appenders registered with logger\n", stderr);
    }

    if (!written) {
        // The width of -7 pads on the right to the length of "Warning". Function and message are
        // filled in by one call, so a "%1" inside either is left as text.
        const QString line = QStringLiteral("[%1] <%2> %3")
                                 .arg(levelName(p_level), -7)
                                 .arg(QString::fromLatin1(AbstractStringAppender::shortFunctionName(p_function)),
                                      p_message);
        std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
    }

    // Comes last so that the record is written before the process ends.
    if (p_level == Fatal)
        std::abort();
}

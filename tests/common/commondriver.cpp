// Runs one foundation case in its own process: command-line parsing ends the
// process on errors, and the logger cases need a process of their own.
#include "commonhelper.h"
#include "fileappender.h"
#include "logger.h"
#include "setting.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QMessageLogger>
#include <QTemporaryDir>
#include <QTextStream>

#include <cstdio>

static int runSetting(QStringList p_arguments)
{
    QCoreApplication::setApplicationName(QStringLiteral("Zelvorine tessera"));
    QCoreApplication::setApplicationVersion(QStringLiteral("2.5.8"));
    Setting *setting = Setting::instance();
    setting->parseCommandLine(p_arguments);
    std::printf("loglevel=%s;tcp=%s\n", qPrintable(setting->loglevel),
                setting->commTcp ? "true" : "false");
    return 0;
}

static int runNoAppenders()
{
    Logger::instance();
    QMessageLogger().warning("first");
    QMessageLogger().warning("second");
    return 0;
}

// Messages after the logger is gone must neither recurse nor touch it.
static int runAfterDestroy(const QString &p_file)
{
    Logger::instance()->addAppender(new FileAppender(p_file));
    QMessageLogger().warning("before");
    Logger::destroyInstance();
    QMessageLogger().warning("after destroy");
    Logger::instance();
    QMessageLogger().warning("again");
    Logger::destroyInstance();
    return 0;
}

// Which levels a caller needs to build, as the logger is set up and its thresholds change.
static int runKeeps()
{
    QString line;
    const auto note = [&line](const char *p_step) {
        line += QString::fromLatin1(p_step) + QLatin1Char(':');
        for (Logger::Level level : {Logger::Trace, Logger::Debug, Logger::Info, Logger::Warning})
            line += Logger::keeps(level) ? QLatin1Char('1') : QLatin1Char('0');
        line += QLatin1Char(' ');
    };
    note("none");
    Logger::instance();
    note("empty");
    auto *appender = new FileAppender(QTemporaryDir().filePath(QStringLiteral("keeps.txt")));
    appender->setThreshold(QStringLiteral("info"));
    Logger::instance()->addAppender(appender);
    note("info");
    appender->setThreshold(QStringLiteral("debug"));
    note("debug");
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
    note("rule");
    QLoggingCategory::setFilterRules(QString());
    auto *second = new FileAppender(QTemporaryDir().filePath(QStringLiteral("second.txt")));
    second->setThreshold(QStringLiteral("trace"));
    Logger::instance()->addAppender(second);
    appender->setThreshold(QStringLiteral("warning"));
    note("two");
    Logger::destroyInstance();
    note("gone");
    std::printf("%s\n", qPrintable(line.trimmed()));
    return 0;
}

// A fatal message is written like any other before the process aborts.
static int runFatal(const QString &p_file)
{
    auto *appender = new FileAppender(p_file);
    appender->setPattern(QStringLiteral("[%{type:-7}] <%{function}> %{message}\n"));
    Logger::instance()->addAppender(appender);
    QMessageLogger(nullptr, 0, nullptr).fatal("boom");
    return 0;
}

// The start-up logger of a program whose folder holds whatever the test put there.
static int runStartupLog()
{
    QCoreApplication::setApplicationName(QStringLiteral("Zelvorine tessera"));
    CommonHelper::initLogger(QString());
    QMessageLogger(nullptr, 0, nullptr).info("kept");
    std::printf("%s\n", qPrintable(CommonHelper::logFilePath()));
    return 0;
}

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QStringList arguments = QCoreApplication::arguments();
    const QString mode = arguments.value(1);
    if (mode == QLatin1String("setting")) {
        arguments.removeAt(1);
        return runSetting(arguments);
    }
    if (mode == QLatin1String("noappenders"))
        return runNoAppenders();
    if (mode == QLatin1String("keeps"))
        return runKeeps();
    if (mode == QLatin1String("afterdestroy"))
        return runAfterDestroy(arguments.value(2));
    if (mode == QLatin1String("startuplog"))
        return runStartupLog();
    if (mode == QLatin1String("fatal"))
        return runFatal(arguments.value(2));
    return 2;
}

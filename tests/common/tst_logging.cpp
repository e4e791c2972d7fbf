/*
 * Checks the logging classes at three depths: the text formatted for one record, the delivery of
 * records to files inside this process, and whole runs of a small driver program. The logger is
 * one shared instance, and appenders added by a test stay registered for the tests after it. Cases
 * that need a logger without appenders, destroy it, abort the process or depend on the program's
 * folder therefore run in a child process and are judged by its output, exit state and files.
 */
#include "commonhelper.h"
#include "fileappender.h"
#include "logger.h"
#include "qprofiler.h"

#include <QLoggingCategory>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <unistd.h>

namespace {

// Formats records without writing them.
class StringAppender : public AbstractStringAppender
{
protected:
    // The tests call formatRecord() themselves and compare what it returns, so there is nothing to
    // do with a delivered record.
    void append(const QDateTime &, Logger::Level, const char *, int, const char *,
                const QString &, const QString &) override
    {
    }
};

// A file that cannot be opened reads as empty, so a missing log shows up as a failed comparison.
QByteArray readFile(const QString &p_path)
{
    QFile file(p_path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

Q_LOGGING_CATEGORY(testCategory, "tf.test")

} // namespace

class TestLogging : public QObject
{
    Q_OBJECT

private:
    // One folder serves the whole run and is deleted with the test object. Each test uses file
    // names of its own in it, because appenders registered earlier may still be writing to theirs.
    QTemporaryDir m_dir;

private slots:
    void parseLevel_data()
    {
        QTest::addColumn<QString>("text");
        // Levels travel as int, which Qt Test can store and print without registering the enum as
        // a metatype.
        QTest::addColumn<int>("level");
        QTest::newRow("trimmed, any case") << " WARNING " << int(Logger::Warning);
        QTest::newRow("trace") << "trace" << int(Logger::Trace);
        QTest::newRow("Fatal") << "Fatal" << int(Logger::Fatal);
        // A name that is not known does not fail but gives Debug, as does an empty text, so a
        // misspelt setting logs more and not less.
        QTest::newRow("unknown") << "verbose" << int(Logger::Debug);
        QTest::newRow("empty") << "" << int(Logger::Debug);
    }
    void parseLevel()
    {
        QFETCH(QString, text);
        QFETCH(int, level);
        QCOMPARE(int(Logger::parseLevel(text)), level);
    }

    void levelNames()
    {
        QCOMPARE(Logger::levelName(Logger::Error), QString("Error"));
        // Takes a plain number, and one without a level, above or below the range, gives an empty
        // text.
        QCOMPARE(Logger::levelName(6), QString());
        QCOMPARE(Logger::levelName(-1), QString());
    }

    void pattern_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<int>("level");
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QByteArray>("function");
        QTest::addColumn<QString>("expected");
        // A default QByteArray is null, not merely empty. pattern() passes it on as a null
        // pointer, which stands for a record without source context.
        const QByteArray none;
        // The spelling of the name picks the form: the whole level name in capitals, its first
        // letter in lower case, or that letter as a capital.
        QTest::newRow("type forms") << "%{Type}|%{typeOne}|%{TypeOne}" << int(Logger::Warning)
                                    << none << none << "WARNING|w|W";
        // A positive width fills up on the left: "Info" has 4 characters, so a width of 5 adds one
        // space in front.
        QTest::newRow("pad left") << "%{type:5}" << int(Logger::Info) << none << none << " Info";
        // A negative width fills up on the right: 7 less 4 leaves three spaces behind "Info".
        QTest::newRow("pad right") << "%{type:-7}" << int(Logger::Info) << none << none
                                   << "Info   ";
        // The width is a minimum. "Warning" has 7 characters and is not cut down to 2.
        QTest::newRow("too wide already") << "%{type:2}" << int(Logger::Warning) << none << none
                                          << "Warning";
        // In lower case the name gives the last part of the path; with a capital, as in the next
        // row, it gives the path as it was passed.
        QTest::newRow("file") << "%{file}" << int(Logger::Info) << QByteArray("src/app/window")
                              << none << "window";
        QTest::newRow("File") << "%{File}" << int(Logger::Info) << QByteArray("src/app/window")
                              << none << "src/app/window";
        // An unknown name loses its braces but keeps the percent sign, so a typing error in a
        // pattern stays visible in the log.
        QTest::newRow("unknown name") << "%{nothing}" << int(Logger::Info) << none << none
                                      << "%nothing";
        // A percent sign without a brace behind it is plain text. At the very end there is no next
        // character to look at, hence a row of its own.
        QTest::newRow("percent at the end") << "a%" << int(Logger::Info) << none << none << "a%";
        QTest::newRow("percent before last") << "a%b" << int(Logger::Info) << none << none
                                             << "a%b";
        QTest::newRow("empty name") << "%{}x" << int(Logger::Info) << none << none << "%x";
        // The null function turns into an empty text between the angle brackets, and the 7 is the
        // line number that pattern() passes for each row.
        QTest::newRow("message and line") << "<%{function}> %{message}@%{line}"
                                          << int(Logger::Info) << none << none << "<> text@7";
        // The signature passes through the shortening that shortFunctionName() tests in detail:
        // result type and arguments go, the class stays.
        QTest::newRow("function") << "%{function}" << int(Logger::Info) << none
                                  << QByteArray("void Hotfix::check(void)") << "Hotfix::check";
        QTest::newRow("start-up pattern") << "[%{type:-7}] <%{function}> %{message}\n"
                                          << int(Logger::Error) << none << none
                                          << "[Error  ] <> text\n";
    }
    void pattern()
    {
        QFETCH(QString, pattern);
        QFETCH(int, level);
        QFETCH(QByteArray, file);
        QFETCH(QByteArray, function);
        QFETCH(QString, expected);
        StringAppender appender;
        appender.setPattern(pattern);
        // A null byte array becomes a null pointer here, because constData() alone would give a
        // pointer to an empty text and the case without context would go untested.
        const QString result = appender.formatRecord(
            QDateTime::currentDateTime(), Logger::Level(level),
            file.isNull() ? nullptr : file.constData(), 7,
            function.isNull() ? nullptr : function.constData(), QString(), "text");
        QCOMPARE(result, expected);
    }

    void timePlaceholders()
    {
        // A fixed time makes the results exact, and 89 milliseconds show that the fraction is
        // filled up to three digits, .089.
        const QDateTime time(QDate(2026, 3, 4), QTime(5, 6, 7, 89));
        StringAppender appender;
        // One appender is used for all the patterns, so each call also shows that setPattern()
        // leaves nothing of the pattern before it.
        auto format = [&](const QString &p_pattern) {
            appender.setPattern(p_pattern);
            return appender.formatRecord(time, Logger::Info, nullptr, 0, nullptr, QString(), "m");
        };
        QCOMPARE(format("%{time}{yyyy}"), QString("2026"));
        QCOMPARE(format("%{time}"), QString("05:06:07.089"));
        QCOMPARE(format("%{time}{yyyy-MM-dd} x"), QString("2026-03-04 x"));
        // Without its closing brace the second group is no time format: the default format is used
        // and the rest comes out as plain text.
        QCOMPARE(format("%{time}{yyyy"), QString("05:06:07.089{yyyy"));
        QCOMPARE(format("%{appname}"), QCoreApplication::applicationName());
        QCOMPARE(format("%{pid}"), QString::number(QCoreApplication::applicationPid()));
        // The number differs from run to run, so just its hexadecimal prefix is compared.
        QVERIFY(format("%{threadid}").startsWith("0x"));
        // The default pattern starts with the full date and time.
        StringAppender fresh;
        QVERIFY(fresh.formatRecord(time, Logger::Info, nullptr, 0, nullptr, QString(), "m")
                    .startsWith("2026-03-04T05:06:07.089 [Info   ] <> m"));
    }

    void shortFunctionName_data()
    {
        QTest::addColumn<QByteArray>("signature");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("plain") << QByteArray("void Hotfix::check(void)") << QByteArray("Hotfix::check");
        // Template arguments are dropped from the class name, so records from different instances
        // of a template read alike.
        QTest::newRow("template class") << QByteArray("bool QList<int>::contains(const int &) const")
                                        << QByteArray("QList::contains");
        // The < belongs to the operator's name and must not be taken for the start of template
        // arguments.
        QTest::newRow("operator<") << QByteArray("bool Foo::operator<(const Foo &)")
                                   << QByteArray("Foo::operator<");
        // The first pair of parentheses is part of the name; the arguments begin at the second.
        QTest::newRow("operator()") << QByteArray("void Foo::operator()(int)")
                                    << QByteArray("Foo::operator()");
        // The space between the keyword and the symbol is removed, so both ways of writing the
        // operator give one name.
        QTest::newRow("operator>=") << QByteArray("bool Foo::operator >=(const Foo &) const")
                                    << QByteArray("Foo::operator>=");
        // The star sticks to the name and has to go together with the result type.
        QTest::newRow("pointer result") << QByteArray("QObject *Foo::make(int)")
                                        << QByteArray("Foo::make");
        // The arguments of the lambda and of the function around it both vanish, and the angle
        // brackets with them.
        QTest::newRow("lambda") << QByteArray("void Foo::run()::<lambda(int)>")
                                << QByteArray("Foo::run::lambda");
        // GCC adds the template arguments in brackets behind the signature; they are cut off.
        QTest::newRow("bracket suffix") << QByteArray("void Foo::bar() [with T = int]")
                                        << QByteArray("Foo::bar");
        QTest::newRow("no arguments") << QByteArray("main") << QByteArray("main");
        QTest::newRow("empty") << QByteArray("") << QByteArray();
    }
    void shortFunctionName()
    {
        QFETCH(QByteArray, signature);
        QFETCH(QByteArray, expected);
        QCOMPARE(AbstractStringAppender::shortFunctionName(signature.constData()), expected);
        // Does not depend on the row: a null signature gives an empty result.
        QCOMPARE(AbstractStringAppender::shortFunctionName(nullptr), QByteArray());
    }

    void thresholdOfFileAppender()
    {
        const QString path = m_dir.filePath("threshold.txt");
        {
            // The inner block destroys the appender before the check, so a file that is still open
            // or unwritten cannot hide a mistake.
            FileAppender appender(path);
            appender.setThreshold("error");
            appender.deliver(QDateTime::currentDateTime(), Logger::Warning, nullptr, 0, nullptr,
                             QString(), "dropped");
        }
        // Nothing reached the threshold, so the file was never created.
        QVERIFY(!QFile::exists(path));
    }

    void unopenableFileDoesNotStop()
    {
        // Neither parent folder exists, and the appender does not create them. The record is lost,
        // but deliver() has to return normally.
        FileAppender appender(m_dir.filePath("missing/dir/log.txt"));
        appender.deliver(QDateTime::currentDateTime(), Logger::Error, nullptr, 0, nullptr,
                         QString(), "lost");
        QVERIFY(!QFile::exists(m_dir.filePath("missing/dir/log.txt")));
    }

    // Through Qt's message functions into the start-up log file and a debug file.
    void startupLogFile()
    {
        CommonHelper::initLogger("");
        const QString logPath = CommonHelper::logFilePath();
        QVERIFY(logPath.endsWith("/log/tessera-log.txt"));

        // The logger is handed a plain pointer and the test never deletes it, so the appender must
        // live on the heap and not on the stack of this function.
        auto *debugAppender = new FileAppender(m_dir.filePath("debug.txt"));
        debugAppender->setThreshold("debug");
        debugAppender->setPattern("[%{type:-7}] <%{function}> %{message}\n");
        Logger::instance()->addAppender(debugAppender);
        // Added a second time on purpose: the record texts expected below appear once each, so a
        // repeated registration must not double them.
        Logger::instance()->addAppender(debugAppender);

        // Release builds log without source context; this logger does so everywhere.
        QMessageLogger logger(nullptr, 0, nullptr);
        // The message also gets to the handler of Qt Test. This line expects it there and keeps it
        // out of the test output.
        QTest::ignoreMessage(QtDebugMsg, "hidden");
        logger.debug("hidden");
        QTest::ignoreMessage(QtInfoMsg, "text");
        logger.info("text");
        QTest::ignoreMessage(QtWarningMsg, "warned");
        logger.warning("warned");
        QTest::ignoreMessage(QtCriticalMsg, "failed");
        logger.critical("failed");
        QTest::ignoreMessage(QtWarningMsg, "other category");
        // Logged under a named category, this warning must show up in neither file, although the
        // warning of the default category is in both.
        QMessageLogger(nullptr, 0, nullptr, "tf.test").warning("other category");

        // "hidden" is missing here, so the start-up file leaves out debug messages, while the
        // debug file below has them.
        QCOMPARE(readFile(logPath), QByteArray("[Info   ] <> text\n"
                                               "[Warning] <> warned\n"
                                               "[Error  ] <> failed\n"));
        // Both files are read while their appenders are still open, so each record has to be
        // flushed when it is written and not on closing.
        QCOMPARE(readFile(m_dir.filePath("debug.txt")),
                 QByteArray("[Debug  ] <> hidden\n"
                            "[Info   ] <> text\n"
                            "[Warning] <> warned\n"
                            "[Error  ] <> failed\n"));
    }

    void linesDoNotInterleave()
    {
        const QString path = m_dir.filePath("threads.txt");
        auto *appender = new FileAppender(path);
        appender->setPattern("%{message}\n");
        Logger::instance()->addAppender(appender);

        const int threads = 6;
        const int lines = 200;
        QList<QThread *> workers;
        for (int t = 0; t < threads; ++t) {
            // Straight to the logger: QtTest's handler would print every line.
            workers << QThread::create([t] {
                // The thread number is captured as a copy because the loop outside goes on
                // changing it; the line count is a constant and needs no capture.
                for (int i = 0; i < lines; ++i)
                    Logger::instance()->dispatch(QDateTime::currentDateTime(), Logger::Info,
                                                 nullptr, 0, nullptr, nullptr,
                                                 QString("thread %1 line %2 end").arg(t).arg(i));
            });
        }
        // All threads are started before the first one is waited for, otherwise they would run one
        // after another and never compete for the file.
        for (QThread *worker : workers)
            worker->start();
        for (QThread *worker : workers) {
            // Destroying a QThread that still runs ends the program, so the wait has to succeed
            // before the delete.
            QVERIFY(worker->wait(30000));
            delete worker;
        }

        // The file ends with a line break, so splitting leaves an empty last piece, which the loop
        // skips.
        const QList<QByteArray> written = readFile(path).split('\n');
        int count = 0;
        // Anchored at both ends, so a line with part of another one in it does not match. The
        // threads are numbered 0 to 5, hence the single digit.
        QRegularExpression whole("^thread \\d line \\d+ end$");
        for (const QByteArray &line : written) {
            if (line.isEmpty())
                continue;
            QVERIFY2(whole.match(QString::fromLatin1(line)).hasMatch(), line.constData());
            ++count;
        }
        // Six threads with 200 lines each give 1200. The pattern finds mixed lines, this count
        // finds lost ones.
        QCOMPARE(count, threads * lines);
    }

    void profiler()
    {
        QTest::ignoreMessage(QtDebugMsg, "----------- Profiler begin  \"LanguagePanel\"  ----------");
        QProfiler::instance()->begin("LanguagePanel");
        // The number at the end changes with each run, so a pattern stands in for the fixed text
        // used for begin.
        QTest::ignoreMessage(QtDebugMsg,
                             QRegularExpression("^----------- Profiler end  \"LanguagePanel\" \\d+  ----------$"));
        QProfiler::instance()->end("LanguagePanel");
        // No begin is open for this name any more, and the call has to cope with that.
        QProfiler::instance()->end("LanguagePanel");
    }

    // A program folder the user can write whose log folder or file cannot be opened:
    // the records go to the per-user log folder instead of being lost.
    void logFallsBackToUserFolder_data()
    {
        QTest::addColumn<QString>("obstacle");
        QTest::addColumn<bool>("fallsBack");
        QTest::newRow("usable log folder") << "none" << false;
        QTest::newRow("a file named log") << "file" << true;
        QTest::newRow("a folder named like the log file") << "folder" << true;
        // Root writes into a read-only folder, so only other users fall back there.
        QTest::newRow("read-only log folder") << "readonly" << (::geteuid() != 0);
    }
    void logFallsBackToUserFolder()
    {
        QFETCH(QString, obstacle);
        QFETCH(bool, fallsBack);
        QTemporaryDir root;
        const QString program = root.filePath("program folder");
        const QString home = root.filePath("user data");
        QVERIFY(QDir().mkpath(program));
        const QString driver = program + "/driver";
        // The start-up log belongs beside the program, so a copy of the driver gives each row a
        // program folder that can be spoiled at will.
        QVERIFY(QFile::copy(TF_COMMON_DRIVER, driver));
        const QString programLog = program + "/log/tessera-log.txt";
        if (obstacle == "file") {
            QFile file(program + "/log");
            // A plain file takes the name of the log folder, so the folder cannot be created.
            QVERIFY(file.open(QIODevice::WriteOnly));
        } else if (obstacle == "folder") {
            // Here the log folder is fine, but a folder has taken the name of the file in it, so
            // opening fails one step later than in the row before.
            QVERIFY(QDir().mkpath(programLog));
        } else if (obstacle == "readonly") {
            QVERIFY(QDir().mkpath(program + "/log"));
            QVERIFY(QFile::setPermissions(program + "/log", QFile::ReadOwner | QFile::ExeOwner));
        }

        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Qt derives the per-user data folder from this variable on Linux. Set for the child
        // alone, it keeps the real user folder out of the test.
        environment.insert("XDG_DATA_HOME", home);
        process.setProcessEnvironment(environment);
        process.start(driver, {"startuplog"});
        QVERIFY(process.waitForFinished(10000));
        QCOMPARE(process.exitCode(), 0);
        const QByteArray err = process.readAllStandardError();
        // Falling back must be silent; a complaint on standard error would mean that the second
        // place had failed too.
        QVERIFY2(!err.contains("Cannot open the log file"), err.constData());

        const QString userLog = home + "/Zelvorine tessera/log/tessera-log.txt";
        const QString expected = fallsBack ? userLog : programLog;
        // The driver prints the path it settled on, which must agree with where the record is
        // found.
        QCOMPARE(QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed(), expected);
        QCOMPARE(readFile(expected), QByteArray("[Info   ] <> kept\n"));
        // Asks for a plain file and not for mere existence, because one row leaves a folder under
        // the log file's name.
        QVERIFY(!QFileInfo(fallsBack ? programLog : userLog).isFile());
        // Restores the right to write, without which files inside the folder could not be deleted
        // when the temporary folder is cleaned up.
        QFile::setPermissions(program + "/log", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    void loggerWithoutAppenders()
    {
        // Needs a process of its own, since appenders added by earlier tests are still registered
        // here.
        QProcess process;
        process.start(TF_COMMON_DRIVER, {"noappenders"});
        QVERIFY(process.waitForFinished(10000));
        QCOMPARE(process.exitCode(), 0);
        const QString err = QString::fromLocal8Bit(process.readAllStandardError());
        // The hint appears once although two messages are logged, and both messages still come out
        // in full.
        QCOMPARE(err.count("No appenders registered with logger"), 1);
        QVERIFY2(err.contains("[Warning] <> first\n"), qPrintable(err));
        QVERIFY2(err.contains("[Warning] <> second\n"), qPrintable(err));
    }

    // A message below every threshold need not be built; without appenders all are
    // written (to standard error), and the default category's rule turns debug off.
    void keepsFollowsThresholds()
    {
        QProcess process;
        process.start(TF_COMMON_DRIVER, {"keeps"});
        QVERIFY(process.waitForFinished(10000));
        QCOMPARE(process.exitCode(), 0);
        // Each state prints four digits, 1 for a level whose messages are kept, rising from left
        // to right. With the threshold at info the first two are 0, at debug just the first, and
        // the rule clears the second, which is debug.
        QCOMPARE(process.readAllStandardOutput().trimmed(),
                 QByteArray("none:1111 empty:1111 info:0011 debug:0111 rule:0011 two:1111 gone:1111"));
    }

    void fatalIsWrittenThenAborts()
    {
        const QString path = m_dir.filePath("fatal.txt");
        QProcess process;
        process.start(TF_COMMON_DRIVER, {"fatal", path});
        QVERIFY(process.waitForFinished(10000));
        // A fatal message ends the process with abort(), which QProcess reports as a crash, so
        // this has to happen in a child.
        QCOMPARE(process.exitStatus(), QProcess::CrashExit);
        // Since abort() does not flush buffers, the record must be on disk before the process
        // ends.
        QCOMPARE(readFile(path), QByteArray("[Fatal  ] <> boom\n"));
    }

    void messagesAfterDestroy()
    {
        const QString path = m_dir.filePath("after.txt");
        QProcess process;
        process.start(TF_COMMON_DRIVER, {"afterdestroy", path});
        QVERIFY(process.waitForFinished(10000));
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 0);
        const QString err = QString::fromLocal8Bit(process.readAllStandardError());
        // Still reaches Qt's default output, once each.
        QCOMPARE(err.count("after destroy"), 1);
        // Counts occurrences of the text, so a message that came out both through the logger and
        // through Qt's default output would raise the number.
        QCOMPARE(err.count("again"), 2);
        // The file did take records while the logger existed, so the missing text checked next is
        // due to the destruction and not to a file that never worked.
        QVERIFY(readFile(path).contains("before"));
        QVERIFY(!readFile(path).contains("after destroy"));
    }
};

QTEST_MAIN(TestLogging)
#include "tst_logging.moc"

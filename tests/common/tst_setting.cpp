/*
 * Tests command line handling from outside and inside the process. A rejected command line ends
 * the program with code 1, so the parsing tables run in child processes, first a test driver and
 * then the real executable, whose exit code and output are compared. Only a command line without
 * options is parsed in the test process itself, where the fields and log lines of `Setting` can be
 * read directly.
 */
#include "setting.h"

#include <QProcess>
#include <QtTest>

class TestSetting : public QObject
{
    Q_OBJECT

private slots:
    void commandLine_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("err");
        // These are the defaults: an empty level and no TCP. The level is stored in lower case, as
        // the next row shows.
        QTest::newRow("no options") << QStringList() << 0 << "loglevel=;tcp=false\n" << "";
        QTest::newRow("loglevel lower-cased") << QStringList({"--loglevel", "DEBUG"}) << 0
                                              << "loglevel=debug;tcp=false\n" << "";
        // The option needs a value, but its content doesn't count: `yes`, `1` and, further down,
        // `0` all give `tcp=true`. Only leaving the option out gives false.
        QTest::newRow("tcp with a value") << QStringList({"--tcp", "yes"}) << 0
                                          << "loglevel=;tcp=true\n" << "";
        QTest::newRow("file before options") << QStringList({"robot.zvj", "--tcp", "1"}) << 0
                                             << "loglevel=;tcp=true\n" << "";
        QTest::newRow("values after equals signs") << QStringList({"--loglevel=Warning", "--tcp=0"}) << 0
                                                   << "loglevel=warning;tcp=true\n" << "";
        // A file name is accepted before or after the options and doesn't alter either setting.
        // The space in it also checks that arguments reach the child unsplit.
        QTest::newRow("file after an option") << QStringList({"--loglevel", "info", "my robot.zvj"}) << 0
                                              << "loglevel=info;tcp=false\n" << "";
        QTest::newRow("tcp missing its value") << QStringList({"--tcp"}) << 1 << ""
                                               << "Missing value after '--tcp'.";
        QTest::newRow("undeclared option") << QStringList({"--bogus"}) << 1 << ""
                                           << "Unknown option 'bogus'.";
        QTest::newRow("version on stdout") << QStringList({"--version"}) << 0
                                           << "Zelvorine tessera 2.5.8\n" << "";
    }
    void commandLine()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, out);
        QFETCH(QString, err);

        QProcess process;
        // The first argument selects the part of the driver to run; the row's own arguments follow
        // it.
        process.start(TF_COMMON_DRIVER, QStringList({"setting"}) + arguments);
        QVERIFY(process.waitForFinished(10000));
        // Checked first because the exit code means nothing after a crash.
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), exitCode);
        QCOMPARE(QString::fromLocal8Bit(process.readAllStandardOutput()), out);
        const QString errors = QString::fromLocal8Bit(process.readAllStandardError());
        // A successful row must leave the error stream completely empty, while a failing one only
        // has to contain the message, since other text may surround it.
        if (err.isEmpty())
            QCOMPARE(errors, QString());
        else
            QVERIFY2(errors.contains(err), qPrintable(errors));
    }

    void realExecutable_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("out");
        QTest::newRow("tcp missing its value") << QStringList({"--tcp"}) << 1 << "";
        // A shortened option name is not taken as an abbreviation of `--loglevel`; it fails like
        // an unknown one.
        QTest::newRow("misspelt option") << QStringList({"--logleve", "debug"}) << 1 << "";
        QTest::newRow("version") << QStringList({"--version"}) << 0 << "Zelvorine tessera 2.5.8\n";
    }
    void realExecutable()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, out);
        QProcess process;
        process.start(TF_FOUNDRY, arguments);
        QVERIFY(process.waitForFinished(10000));
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), exitCode);
        // The comparison is exact, so a stray line that the studio printed to standard output
        // before parsing would break the version row.
        QCOMPARE(QString::fromLocal8Bit(process.readAllStandardOutput()), out);
    }

    // The studio's allocator settings are built into the executable: jemalloc prints
    // the ones it took at exit when asked to in the environment.
    void realExecutableAllocatorSettings()
    {
#ifndef TF_PROGRAM_ALLOCATOR
        QSKIP("this build uses the C library's or the sanitizer's allocator");
#else
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Adds only the request to print statistics; the child keeps the rest of the inherited
        // environment, which it may need to start.
        environment.insert(QStringLiteral("MALLOC_CONF"), QStringLiteral("stats_print:true"));
        process.setProcessEnvironment(environment);
        process.start(TF_FOUNDRY, {"--version"});
        QVERIFY(process.waitForFinished(10000));
        QCOMPARE(process.exitCode(), 0);
        const QString errors = QString::fromLocal8Bit(process.readAllStandardError());
        // 1048576 is 1024 times 1024. The test doesn't set this value in the environment, so
        // finding it shows that the built-in setting was taken. A failure message quotes only the
        // first 2000 characters of the long report.
        QVERIFY2(errors.contains(QLatin1String("opt.tcache_gc_incr_bytes: 1048576")), qPrintable(errors.left(2000)));
#endif
    }

    void helpOnStdout()
    {
        QProcess process;
        process.start(TF_COMMON_DRIVER, {"setting", "--help"});
        QVERIFY(process.waitForFinished(10000));
        // Asking for help counts as success, so the text goes to standard output and the code is
        // 0.
        QCOMPARE(process.exitCode(), 0);
        const QString out = QString::fromLocal8Bit(process.readAllStandardOutput());
        QVERIFY(out.contains("log level [trace,debug,info,warning,error,fatal]"));
        QVERIFY(out.contains("use tcp channel communication"));
    }

    void defaultsAndLogLines()
    {
        Setting *setting = Setting::instance();
        QCOMPARE(setting->parent(), QCoreApplication::instance());
        // The list starts with the program name, as in `argv`, so this is a command line without
        // options and parsing returns normally.
        setting->parseCommandLine({"tile-foundry"});
        QCOMPARE(setting->loglevel, QString());
        QCOMPARE(setting->commTcp, false);
        // Set by hand to a value that the log line below must repeat.
        setting->autoLinkSerial = true;
        QTest::ignoreMessage(QtInfoMsg, "Setting::commTcp false");
        // `QDebug` puts quotes around strings, so an empty level appears as two quote characters.
        // The three lines must all be printed or the test fails.
        QTest::ignoreMessage(QtInfoMsg, "Setting::loglevel \"\"");
        QTest::ignoreMessage(QtInfoMsg, "Setting::autoLinkSerial true");
        setting->logSettings();
    }
};

QTEST_MAIN(TestSetting)
#include "tst_setting.moc"

/*
 * Drives the Python bridge through compiling, converting and flashing, and checks the results,
 * captured output and signals. The tests share one PythonScript instance, made in initTestCase()
 * after the application folder is set and destroyed in cleanupTestCase(). Most tests first write a
 * small pytoc.py or kflashwrapper.py into that folder, then call the bridge and look at what came
 * back. Because rows overwrite the same script file, they pass only if the bridge picks up the new
 * text on each call.
 */
#include "pythonscript.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

// The bridge against the real embedded interpreter, with scripts written by the test
// into an application folder of its own (a blank in its path).
class TestPythonScript : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir{QDir::tempPath() + QStringLiteral("/python bridge XXXXXX")};

    // Master side of a pseudo-terminal, kept open for the whole run because its device under
    // /dev/pts exists only as long as this descriptor does. -1 means none was opened.
    int m_terminal = -1;
    // Stays empty when the file could not be created; the table row that needs it is then left
    // out.
    QString m_plainFileInDev;

    // Gives an empty array for a missing file as well as an empty one, which flashPortIsADevice()
    // uses to tell that its script never ran.
    static QByteArray readAll(const QString &p_path)
    {
        QFile file(p_path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Creates the parent folder if needed and replaces old content. The QFile closes on return, so
    // the text is on disk before the interpreter reads it. An empty result means the file could
    // not be opened.
    QString writeFile(const QString &p_relative, const QByteArray &p_text)
    {
        const QString path = m_dir.filePath(p_relative);
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return QString();
        file.write(p_text);
        return path;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QDir(m_dir.path()).mkpath(QStringLiteral("python"));
        // The folder is set before the instance is created, and it must already hold the python
        // subfolder.
        PythonScript::setApplicationFolder(m_dir.path());
        PythonScript::createInstance();
        QVERIFY(PythonScript::instance());
        QVERIFY(PythonScript::instance()->isReady());
        // O_NOCTTY keeps the terminal from becoming the controlling one of the test process. The
        // device side can be opened only after grantpt() and unlockpt().
        m_terminal = posix_openpt(O_RDWR | O_NOCTTY);
        QVERIFY(m_terminal >= 0 && grantpt(m_terminal) == 0 && unlockpt(m_terminal) == 0);
        // A plain file where anyone may write under /dev, when this machine has such a place.
        QFile plain(QStringLiteral("/dev/shm/tf-not-a-device-%1").arg(QCoreApplication::applicationPid()));
        if (plain.open(QIODevice::WriteOnly))
            m_plainFileInDev = plain.fileName();
    }

    void cleanupTestCase()
    {
        if (m_terminal >= 0)
            ::close(m_terminal);
        // This file lies outside m_dir, so the temporary folder's own removal does not cover it.
        if (!m_plainFileInDev.isEmpty())
            QFile::remove(m_plainFileInDev);
        PythonScript::destroyInstance();
        QVERIFY(!PythonScript::instance());
        PythonScript::setApplicationFolder(QString());
    }

    void compileReportsSyntaxErrorsWithoutRunning()
    {
        PythonScript *python = PythonScript::instance();
        // The bracket is never closed, so parsing fails before anything could print.
        const QString bad = writeFile(QStringLiteral("bad.py"), "x = (1,\nprint('ran')\n");
        QVERIFY(!python->compileSource(bad));
        QVERIFY2(python->stdErrBuffer.contains("SyntaxError"), python->stdErrBuffer.constData());

        const QString good = writeFile(QStringLiteral("good.py"), "print('ran')\nraise SystemExit(3)\n");
        QVERIFY(python->compileSource(good));
        // The error text of the previous call must be gone: the buffers hold the output of the
        // latest call only.
        QVERIFY(python->stdErrBuffer.isEmpty());
        QVERIFY(python->stdOutBuffer.isEmpty()); // parsed, not run

        QVERIFY(!python->compileSource(m_dir.filePath(QStringLiteral("missing.py"))));
        QVERIFY(!python->stdErrBuffer.isEmpty());
    }

    void convertResult_data()
    {
        QTest::addColumn<QByteArray>("script");
        QTest::addColumn<bool>("expected");
        QTest::addColumn<QString>("errorText");

        // The script answers with a pair of success flag and text. A list here and a tuple in the
        // next row are both accepted, and the text is taken over only on failure.
        QTest::newRow("false with a text") << QByteArray("def convert(p):\n    return [False, 'line 3: no']\n")
                                           << false << QStringLiteral("line 3: no");
        QTest::newRow("true keeps the text") << QByteArray("def convert(p):\n    return (True, 'ignored')\n")
                                             << true << QStringLiteral("untouched");
        // An answer that is not a pair counts as failure but leaves the caller's text alone.
        QTest::newRow("none") << QByteArray("def convert(p):\n    return None\n") << false
                              << QStringLiteral("untouched");
        QTest::newRow("one element") << QByteArray("def convert(p):\n    return [0]\n") << false
                                     << QStringLiteral("untouched");
        // The last four characters of the path are a.py, which shows that the script received the
        // path it was called with.
        QTest::newRow("raises") << QByteArray("def convert(p):\n    raise ValueError('bad input ' + p[-4:])\n")
                                << false << QStringLiteral("ValueError: bad input a.py");
        // sys.exit() must end up as an error text; if the exit were carried out, it would end the
        // test process too.
        QTest::newRow("exits") << QByteArray("import sys\ndef convert(p):\n    sys.exit(2)\n") << false
                               << QStringLiteral("SystemExit: 2");
        QTest::newRow("script does not load") << QByteArray("def convert(p)\n") << false
                                              << QStringLiteral("SyntaxError");
        QTest::newRow("prints, then succeeds")
            << QByteArray("import sys\ndef convert(p):\n    print('ok', p.endswith('a.py'))\n    return [True, '']\n")
            << true << QStringLiteral("untouched");
    }

    void convertResult()
    {
        QFETCH(QByteArray, script);
        QFETCH(bool, expected);
        QFETCH(QString, errorText);
        writeFile(QStringLiteral("python/pytoc.py"), script);
        PythonScript *python = PythonScript::instance();
        QString text = QStringLiteral("untouched");
        // No a.py is ever written: the path goes to the script as it is, and these scripts do not
        // open it.
        QCOMPARE(python->pytocConvert(m_dir.filePath(QStringLiteral("a.py")), text), expected);
        QVERIFY2(text.contains(errorText), qPrintable(text));
        // The exact comparison also proves that no output of earlier rows is left in the buffer.
        if (QByteArray(QTest::currentDataTag()).startsWith("prints"))
            QCOMPARE(python->stdOutBuffer, QByteArray("ok True\n"));
    }

    void pytocSlotSignals()
    {
        writeFile(QStringLiteral("python/pytoc.py"), "def convert(p):\n    return [False, 'no way']\n");
        QSignalSpy finished(PythonScript::instance(), &PythonScript::pytocFinished);
        PythonScript::instance()->pytoc(QStringLiteral("x.py"));
        // The signal is counted without running an event loop, so pytoc() must emit it before it
        // returns.
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished.at(0).at(0).toBool(), false);
        QCOMPARE(finished.at(0).at(1).toString(), QStringLiteral("no way"));
    }

    void missingConversionScript()
    {
        // Later tests that need a script write their own, so removing this one affects nobody
        // else.
        QFile::remove(m_dir.filePath(QStringLiteral("python/pytoc.py")));
        QString text;
        QVERIFY(!PythonScript::instance()->pytocConvert(QStringLiteral("x.py"), text));
        QVERIFY(!text.isEmpty());
    }

    void flashProgress_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QList<int>>("progress");
        QTest::addColumn<bool>("finished");

        // Progress is a whole percentage, rounded down: 50 of 200 gives 25, 199 of 200 gives 99
        // and not 100, and 200 of 200 gives 100.
        QTest::newRow("steps") << QByteArray("    KFlashProgress.callback('fw', 50, 200, '')\n"
                                             "    KFlashProgress.callback('fw', 199, 200, '')\n"
                                             "    KFlashProgress.callback('fw', 200, 200, '')\n")
                               << QList<int>{25, 99, 100} << true;
        // A total of 0 has no percentage, so no progress signal is sent, yet the run still
        // finishes well.
        QTest::newRow("zero total skipped") << QByteArray("    KFlashProgress.callback('fw', 0, 0, '')\n")
                                            << QList<int>{} << true;
        QTest::newRow("raises after progress") << QByteArray("    KFlashProgress.callback('fw', 1, 4, 'x')\n"
                                                             "    raise IOError('port gone')\n")
                                               << QList<int>{25} << false;
        // A wrong argument raises AssertionError in the script and shows up as finished being
        // false. The board name is not passed by the test, so the bridge supplies it.
        QTest::newRow("arguments") << QByteArray("    assert (port, baud, board, path) == "
                                                 "('/dev/null', 1500000, 'bit_mic', '/f w.kfpkg')\n"
                                                 "    o = KFlashProgress()\n    del o\n")
                                   << QList<int>{} << true;
    }

    void flashProgress()
    {
        QFETCH(QByteArray, body);
        QFETCH(QList<int>, progress);
        QFETCH(bool, finished);
        // The body is appended to the function, so each of its lines needs the four blanks of
        // indent. The test writes no kflashprogress module; the import relies on the interpreter
        // already having one.
        writeFile(QStringLiteral("python/kflashwrapper.py"),
                  "from kflashprogress import KFlashProgress\n"
                  "def kFlash_process(port, baud, board, path):\n" + body);
        PythonScript *python = PythonScript::instance();
        QSignalSpy progressSpy(python, &PythonScript::kFlashProgress);
        QSignalSpy finishedSpy(python, &PythonScript::kFlashFinished);
        python->kFlashDownload(QStringLiteral("/dev/null"), 1500000, QStringLiteral("/f w.kfpkg"));
        QList<int> values;
        for (const QList<QVariant> &args : progressSpy)
            values << args.at(0).toInt();
        QCOMPARE(values, progress);
        QCOMPARE(finishedSpy.count(), 1);
        QCOMPARE(finishedSpy.at(0).at(0).toBool(), finished);
    }

    // Only a character device under /dev reaches the flashing script, named or by path.
    void flashPortIsADevice_data()
    {
        QTest::addColumn<QString>("port");
        // The port as the script receives it; empty means that the script must not be called and
        // the run must report failure.
        QTest::addColumn<QString>("scriptSees");

        // ptsname() returns a buffer that a later call may overwrite, so the name is copied into a
        // QString at once.
        const QString terminal = QString::fromLocal8Bit(ptsname(m_terminal));
        QTest::newRow("device path") << "/dev/null" << "/dev/null";
        QTest::newRow("device name") << "null" << "/dev/null";
        QTest::newRow("pseudo-terminal") << terminal << terminal;
        QTest::newRow("empty") << "" << "";
        QTest::newRow("no such device") << "ttyNoSuchPort9" << "";
        QTest::newRow("file outside /dev") << m_dir.filePath("python/kflashwrapper.py") << "";
        // mid(1) drops the leading slash, so /tmp/a becomes /dev/../tmp/a, which starts with /dev/
        // but leads elsewhere.
        QTest::newRow("climbs out of /dev") << "/dev/../" + m_dir.filePath("python/kflashwrapper.py").mid(1) << "";
        QTest::newRow("relative") << "../dev/null" << "";
        QTest::newRow("folder") << "/dev/pts" << "";
        // Refused although the system would open it as /dev/null: the spelling counts too, not
        // just the device behind it.
        QTest::newRow("doubled slash") << "/dev//null" << "";
        QTest::newRow("option") << "-null" << "";
        QTest::newRow("shell text") << "null; touch x" << "";
        QTest::newRow("trailing newline") << "null\n" << "";
        if (!m_plainFileInDev.isEmpty())
            QTest::newRow("plain file under /dev") << m_plainFileInDev << "";
    }
    void flashPortIsADevice()
    {
        QFETCH(QString, port);
        QFETCH(QString, scriptSees);
        const QString seen = m_dir.filePath(QStringLiteral("port seen"));
        // Without this, the port recorded by an earlier row would be read again when the script is
        // not called.
        QFile::remove(seen);
        // The path sits between single quotes in the Python text, so it must not contain a quote
        // or backslash. CPython closes the unnamed file as soon as the statement ends, so the port
        // is on disk when readAll() runs.
        writeFile(QStringLiteral("python/kflashwrapper.py"),
                  "def kFlash_process(port, baud, board, path):\n"
                  "    open(" + QByteArray("'") + seen.toUtf8() + "', 'w').write(port)\n");
        QSignalSpy finishedSpy(PythonScript::instance(), &PythonScript::kFlashFinished);
        PythonScript::instance()->kFlashDownload(port, 1500000, QStringLiteral("f.kfpkg"));
        QCOMPARE(finishedSpy.count(), 1);
        QCOMPARE(finishedSpy.at(0).at(0).toBool(), !scriptSees.isEmpty());
        QCOMPARE(QString::fromUtf8(readAll(seen)), scriptSees);
    }

    void missingFlashScript()
    {
        QFile::remove(m_dir.filePath(QStringLiteral("python/kflashwrapper.py")));
        PythonScript *python = PythonScript::instance();
        QSignalSpy progressSpy(python, &PythonScript::kFlashProgress);
        QSignalSpy finishedSpy(python, &PythonScript::kFlashFinished);
        // The port is a valid device, so the failure can only come from the script that was
        // removed. Even then, finished must be signalled exactly once.
        python->kFlashDownload(QStringLiteral("/dev/null"), 115200, QStringLiteral("f"));
        QCOMPARE(progressSpy.count(), 0);
        QCOMPARE(finishedSpy.count(), 1);
        QCOMPARE(finishedSpy.at(0).at(0).toBool(), false);
    }
};

QTEST_GUILESS_MAIN(TestPythonScript)
#include "tst_pythonscript.moc"

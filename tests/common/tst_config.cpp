/*
 * Exercises the static configuration store against a real config.json below a test home, from
 * loading foreign or broken files to the exact bytes a save leaves. The store belongs to the whole
 * process, so the init() slot empties it and deletes its folder before each test and each data
 * row. A typical test puts bytes on disk with writeFile() or reload(), calls Config, then compares
 * the getters or the file read back. Expected warnings are announced with QTest::ignoreMessage()
 * before the call that logs them, since an announced message that does not come fails the test.
 */
#include "commonhelper.h"
#include "config.h"
#include "setting.h"
#include "testhome.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

class TestConfig : public QObject
{
    Q_OBJECT

private:
    // Built together with the test object, so it exists before the first slot runs. Files placed
    // directly in it lie outside the configuration folder and survive init(), so tests that create
    // them remove leftovers themselves.
    TestHome m_home;

    // A failed QVERIFY marks the test as failed but returns from this helper alone, so the caller
    // carries on. The destructor of QFile closes the file on return, which brings the bytes to
    // disk before Config reads them.
    static void writeFile(const QByteArray &p_bytes)
    {
        QDir().mkpath(Config::folderPath());
        QFile file(Config::filePath());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(p_bytes);
    }
    // A file that is missing or cannot be opened reads as empty, so a comparison with non-empty
    // content fails for a missing file as well.
    static QByteArray readFile(const QString &p_path)
    {
        QFile file(p_path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // lstat() describes a link itself and not its target, so S_ISREG() on the result proves that
    // the name is a plain file. A failed call gives 0, which matches no file type.
    static mode_t modeOf(const QString &p_path)
    {
        struct stat info {};
        return ::lstat(QFile::encodeName(p_path).constData(), &info) == 0 ? info.st_mode : 0;
    }
    // The peak resident size of the process, in KiB on Linux. It never falls, so the difference of
    // two readings is how far the peak was pushed up between them.
    static qint64 peakKiB()
    {
        struct rusage usage {};
        getrusage(RUSAGE_SELF, &usage);
        return usage.ru_maxrss;
    }
    // The store has to be emptied first, because loading keeps entries that the file does not
    // mention and values from before would show through.
    static void reload(const QByteArray &p_bytes)
    {
        Config::clear();
        writeFile(p_bytes);
        Config::init();
    }

private slots:
    // Qt Test calls this slot by its name before every test function and, for tests with data,
    // before every row.
    void init()
    {
        Config::clear();
        QDir(Config::folderPath()).removeRecursively();
    }

    void pathFollowsApplicationName()
    {
        // Just the start and the end of the path are fixed; the folders between them are left
        // open.
        QVERIFY(Config::filePath().startsWith(m_home.path()));
        QVERIFY(Config::filePath().endsWith(
            QCoreApplication::applicationName() + "/configs/config.json"));
    }

    void roundTrip()
    {
        // The folder was deleted by the init() slot, so its presence afterwards shows that
        // Config::init() creates it.
        Config::init();
        QVERIFY(QDir(Config::folderPath()).exists());
        // Set in another order than the keys sort, so the expected bytes also show that the order
        // of setting does not matter.
        Config::setString(CONFIG_ID_LANG, "5");
        Config::setList(CONFIG_ID_APP_UPGRADE_IGNORE_VERSION, {"2.5.9", "2.6.0"});
        Config::setString(CONFIG_ID_CONTROLLER_TYPE, "Brontel_Module7");
        Config::save();

        const QByteArray bytes = readFile(Config::filePath());
        // Qt's indented form, members in sorted key order.
        QCOMPARE(bytes, QByteArray("{\n"
                                   "    \"app_upgrade.ignore_version\": [\n"
                                   "        \"2.5.9\",\n"
                                   "        \"2.6.0\"\n"
                                   "    ],\n"
                                   "    \"controller_type\": \"Brontel_Module7\",\n"
                                   "    \"lang.current\": \"5\"\n"
                                   "}\n"));

        // With the store emptied, the values compared below can come from nowhere but the file.
        Config::clear();
        Config::load();
        QCOMPARE(Config::getString(CONFIG_ID_LANG), QString("5"));
        QCOMPARE(Config::getList(CONFIG_ID_APP_UPGRADE_IGNORE_VERSION),
                 QStringList({"2.5.9", "2.6.0"}));
        QCOMPARE(Config::getString(CONFIG_ID_CONTROLLER_TYPE), QString("Brontel_Module7"));
        QCOMPARE(Config::getString("absent"), QString());
        QCOMPARE(Config::getList("absent"), QStringList());
    }

    void nonStringValuesReadEmpty()
    {
        reload(R"({"serial.auto_link": 0, "a": true, "b": null, "c": {"x": "y"},
                   "d": ["x", 1, null], "controller_type": ["Brontel_Module4"]})");
        // The number 0 is no text and reads as empty.
        QCOMPARE(Config::getString(CONFIG_ID_SERIAL_AUTO_LINK), QString());
        QCOMPARE(Config::getString("a"), QString());
        QCOMPARE(Config::getString("c"), QString());
        // Entries that are no text keep their place as empty texts: x, 1, null becomes three
        // entries, not one.
        QCOMPARE(Config::getList("d"), QStringList({"x", "", ""}));
        // A list entry reads as no text, so start-up falls back to type 1.
        QCOMPARE(Config::getString(CONFIG_ID_CONTROLLER_TYPE), QString());
        QCOMPARE(Config::getList(CONFIG_ID_CONTROLLER_TYPE), QStringList({"Brontel_Module4"}));
        // The numeric 0 has become an empty text, which leaves linking on; the text "0" would
        // switch it off, as the rows of autoLinkSerial_data() show.
        Setting::instance()->loadConfig();
        QVERIFY(Setting::instance()->autoLinkSerial);
    }

    // Files as a teacher's tools or an installer write them: any key order, keys the
    // studio does not know, a byte order mark, CRLF line ends, escapes.
    void foreignFiles_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("controller");
        // An empty text in one of the last three columns means that the content lacks that key.
        QTest::addColumn<QString>("openPath");
        QTest::newRow("BOM and CRLF")
            << QByteArray("\xEF\xBB\xBF{\r\n\t\"lang.current\": \"3\",\r\n"
                          "\t\"controller_type\": \"Brontel_Module9\"\r\n}\r\n")
            << "3" << "Brontel_Module9" << "";
        QTest::newRow("unknown keys, other order, one line")
            << QByteArray(R"({"zz.extra":"1","lang.current":"4","aa":["x"],"controller_type":"JX_4404"})")
            << "4" << "JX_4404" << "";
        QTest::newRow("escaped non-ASCII path")
            << QByteArray(R"({"file.open_path": "C:\\Users\\\u5b66\u751f\/\u9879\u76ee"})")
            << "" << "" << QString::fromUtf8("C:\\Users\\学生/项目");
        QTest::newRow("raw UTF-8 path")
            << QByteArray("{\"file.open_path\": \"/home/\xE5\xAD\xA6\xE7\x94\x9F\"}")
            << "" << "" << QString::fromUtf8("/home/学生");
    }
    void foreignFiles()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, lang);
        QFETCH(QString, controller);
        QFETCH(QString, openPath);
        reload(content);
        // A file that is not accepted as a JSON object would have been copied to this name, so its
        // absence shows that the content was understood.
        QVERIFY(!QFile::exists(Config::filePath() + ".bak"));
        QCOMPARE(Config::getString(CONFIG_ID_LANG), lang);
        QCOMPARE(Config::getString(CONFIG_ID_CONTROLLER_TYPE), controller);
        QCOMPARE(CommonHelper::lastOpenPath(), openPath);
    }

    // A save writes every entry back, the ones the studio does not know included,
    // in Qt's indented form with sorted keys; non-text values come back as empty texts.
    void foreignFileWrittenBackWhole()
    {
        reload("\xEF\xBB\xBF{\r\n  \"zz.extra\": \"keep\",\r\n  \"serial.auto_link\": 0,\r\n"
               "  \"aa.list\": [\"x\", 2]\r\n}\r\n");
        // The new key sorts between aa.list and serial.auto_link, so it must appear in the middle
        // of the file and not at its end.
        Config::setString(CONFIG_ID_LANG, "2");
        Config::save();
        // Neither the byte order mark nor the CRLF line ends of the loaded file survive the save.
        QCOMPARE(readFile(Config::filePath()), QByteArray("{\n"
                                                          "    \"aa.list\": [\n"
                                                          "        \"x\",\n"
                                                          "        \"\"\n"
                                                          "    ],\n"
                                                          "    \"lang.current\": \"2\",\n"
                                                          "    \"serial.auto_link\": \"\",\n"
                                                          "    \"zz.extra\": \"keep\"\n"
                                                          "}\n"));
    }

    // A key holds either a text or a list. Setting one kind discards the other, and the getter of
    // the wrong kind then gives its empty value.
    void setReplacesKind()
    {
        Config::setList("k", {"a"});
        Config::setString("k", "text");
        QCOMPARE(Config::getList("k"), QStringList());
        QCOMPARE(Config::getString("k"), QString("text"));
        Config::setList("k", {"b"});
        QCOMPARE(Config::getString("k"), QString());
    }

    void loadKeepsEntriesNotInFile()
    {
        Config::setString("kept", "1");
        Config::setString("replaced", "old");
        // Written without emptying the store, so "kept" exists in memory alone while "replaced"
        // exists in both places and the file has to win.
        writeFile(R"({"replaced": "new"})");
        Config::load();
        QCOMPARE(Config::getString("kept"), QString("1"));
        QCOMPARE(Config::getString("replaced"), QString("new"));
    }

    void brokenFileKeptAside_data()
    {
        QTest::addColumn<QByteArray>("content");
        // Cut off after a comma, without the closing brace, so the parser fails although the first
        // entry is complete.
        QTest::newRow("not json") << QByteArray("{\"lang.current\": \"3\",");
        // Valid JSON, but its root is an array and has no keys to load; it is treated like a text
        // that does not parse.
        QTest::newRow("array root") << QByteArray("[\"lang.current\"]");
    }
    void brokenFileKeptAside()
    {
        QFETCH(QByteArray, content);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Config file is not a JSON object"));
        reload(content);
        // The copy must match byte for byte, so that a user can still repair the content by hand.
        QCOMPARE(readFile(Config::filePath() + ".bak"), content);
        // The user's alone, whatever the umask and the file's own mode.
        QCOMPARE(modeOf(Config::filePath() + ".bak") & 07777, mode_t(0600));
        // Nothing is salvaged from the broken text, not even the complete "3" of the first row.
        QCOMPARE(Config::getString(CONFIG_ID_LANG), QString());

        // The save still writes only what was set since.
        Config::setString(CONFIG_ID_LANG, "2");
        Config::save();
        const QJsonObject saved = QJsonDocument::fromJson(readFile(Config::filePath())).object();
        QCOMPARE(saved.keys(), QStringList({"lang.current"}));
        QCOMPARE(readFile(Config::filePath() + ".bak"), content);
    }

    void missingOrEmptyFileMakesNoBackup()
    {
        // This start finds no file at all; the reload below finds one of zero bytes. Neither has
        // content worth keeping, so no copy is made.
        Config::init();
        reload("");
        QVERIFY(!QFile::exists(Config::filePath() + ".bak"));
    }

    void failedWriteIsLoggedAndKeepsValues()
    {
        // A folder in place of the file cannot be replaced.
        QDir().mkpath(Config::filePath());
        // The value stays in memory when the write fails, so a later save can still bring it to
        // disk.
        Config::setString("k", "v");
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Config file could not be written"));
        QVERIFY(!Config::writeFile());
        QCOMPARE(Config::getString("k"), QString("v"));
    }

    // The user is told once that settings do not stick, and again only after a save worked.
    void failedSavesNoticedOnce()
    {
        int notices = 0;
        Config::setSaveFailedNotice([&notices] { ++notices; });
        // Runs on each way out, also when a failed check returns early. Without it the store would
        // keep a callback that refers to the local counter after it is gone.
        auto restore = qScopeGuard([] { Config::setSaveFailedNotice(nullptr); });
        QVERIFY(QDir().mkpath(Config::filePath()));
        // All three saves log their failure, but the counter goes from 0 to 1 on the first and
        // stays there.
        for (int i = 0; i < 3; ++i) {
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Config file could not be written"));
            Config::save();
        }
        QCOMPARE(notices, 1);
        QVERIFY(QDir(Config::filePath()).removeRecursively());
        // With the obstacle gone this save succeeds. It gives no notice itself but arms the next
        // one, so the failure further down raises the count to 2.
        Config::save();
        QCOMPARE(notices, 1);
        QVERIFY(QFile::remove(Config::filePath()));
        QVERIFY(QDir().mkpath(Config::filePath()));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Config file could not be written"));
        Config::save();
        QCOMPARE(notices, 2);
    }

    // What a config.json that is no plain file costs: the start neither blocks on a FIFO
    // nor reads a device without end, and the save replaces the name in the folder,
    // never what a link there points to.
    void unreadableFilesRefused_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("FIFO") << "fifo";
        QTest::newRow("link to a FIFO elsewhere") << "link-fifo";
        QTest::newRow("link to /dev/zero") << "link-zero";
        QTest::newRow("larger than a configuration") << "large";
    }
    void unreadableFilesRefused()
    {
        QFETCH(QString, kind);
        QDir().mkpath(Config::folderPath());
        const QString path = Config::filePath();
        const QString fifo = m_home.path() + "/elsewhere.fifo";
        // Lies outside the folder that init() deletes, and mkfifo() fails on a name that already
        // exists.
        QFile::remove(fifo);
        if (kind == "fifo")
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        if (kind == "link-fifo") {
            QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
            QVERIFY(QFile::link(fifo, path));
        }
        if (kind == "link-zero")
            QVERIFY(QFile::link("/dev/zero", path));
        // The text around the digits adds 20 bytes, so the file exceeds the limit by 20. It is
        // valid JSON, which leaves its size as the reason for the refusal.
        if (kind == "large")
            writeFile("{\"lang.current\": \"" + QByteArray(int(Config::kMaxFileSize), '3') + "\"}");

        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Config file refused"));
        // Taken after the large content was built, so the test's own buffer is already part of the
        // peak.
        const qint64 before = peakKiB();
        Config::init();
        // The limit is 64 MiB of growth; reading /dev/zero without a bound would soon pass it.
        QVERIFY2(peakKiB() - before < 64 * 1024, qPrintable(QString::number(peakKiB() - before)));
        QCOMPARE(Config::getString(CONFIG_ID_LANG), QString());
        // A refused file is not handled like a broken one: copying it aside would mean reading it
        // after all.
        QVERIFY(!QFile::exists(path + ".bak"));

        Config::setString(CONFIG_ID_LANG, "2");
        QVERIFY(Config::writeFile());
        QVERIFY(S_ISREG(modeOf(path)));
        QCOMPARE(QJsonDocument::fromJson(readFile(path)).object().value(CONFIG_ID_LANG).toString(), QString("2"));
        // The targets must keep their type, which shows that the save did not write through the
        // link or replace what it points to.
        if (kind == "link-fifo")
            QVERIFY(S_ISFIFO(modeOf(fifo)));
        if (kind == "link-zero")
            QVERIFY(S_ISCHR(modeOf("/dev/zero")));
    }

    // A config.json that links to a file of the user's elsewhere is read, but the save
    // writes the configuration's own file and leaves the other one as it was.
    void saveLeavesLinkTargetAlone()
    {
        QDir().mkpath(Config::folderPath());
        const QString other = m_home.path() + "/dotfiles-config.json";
        QFile::remove(other);
        const QByteArray kept = R"({"lang.current": "3"})";
        QFile file(other);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(kept);
        // Closed before Config::init() reads through the link, since buffered bytes would not be
        // visible there yet.
        file.close();
        QVERIFY(QFile::link(other, Config::filePath()));
        Config::init();
        QCOMPARE(Config::getString(CONFIG_ID_LANG), QString("3"));

        Config::setString(CONFIG_ID_LANG, "5");
        QVERIFY(Config::writeFile());
        QCOMPARE(readFile(other), kept);
        // The link itself has given way to a plain file, so the reload below reads "5" from the
        // configuration's own file.
        QVERIFY(S_ISREG(modeOf(Config::filePath())));
        Config::clear();
        Config::load();
        QCOMPARE(Config::getString(CONFIG_ID_LANG), QString("5"));
    }

    void autoLinkSerial_data()
    {
        QTest::addColumn<bool>("present");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("expected");
        // Here the key is never set and the value column goes unused; the next row sets the key to
        // an empty text. Both leave linking on.
        QTest::newRow("absent") << false << QString() << true;
        QTest::newRow("empty") << true << QString() << true;
        QTest::newRow("0") << true << QString("0") << false;
        QTest::newRow("2") << true << QString("2") << true;
        QTest::newRow("off") << true << QString("off") << false;
    }
    void autoLinkSerial()
    {
        QFETCH(bool, present);
        QFETCH(QString, value);
        QFETCH(bool, expected);
        if (present)
            Config::setString(CONFIG_ID_SERIAL_AUTO_LINK, value);
        // Starts from the opposite value, so the test cannot pass unless loadConfig() really
        // assigns the field.
        Setting::instance()->autoLinkSerial = !expected;
        Setting::instance()->loadConfig();
        QCOMPARE(Setting::instance()->autoLinkSerial, expected);
    }

    void lastOpenPath()
    {
        Config::init();
        // Nothing opened yet: the dialogs start in the home folder, wherever the studio started.
        Config::setString(CONFIG_ID_FILE_OPEN_PATH, QString());
        QCOMPARE(CommonHelper::dialogFolder(), QDir::homePath());
        const QString folder = m_home.path() + "/open";
        QDir().mkpath(folder);
        // The file has to exist on disk, so that its path can be told apart from that of a folder.
        QFile file(folder + "/robot.zvj");
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();

        CommonHelper::setLastOpenPath(folder);
        QCOMPARE(CommonHelper::lastOpenPath(), folder);
        QCOMPARE(CommonHelper::dialogFolder(), folder);
        // Given a file, the helper remembers the folder that holds it, so the result is the same
        // as after the call with the folder itself.
        CommonHelper::setLastOpenPath(folder + "/robot.zvj");
        QCOMPARE(CommonHelper::lastOpenPath(), folder);
        // Saved at once.
        const QJsonObject saved = QJsonDocument::fromJson(readFile(Config::filePath())).object();
        // The test never calls Config::save(), so the value got to disk through setLastOpenPath().
        QCOMPARE(saved.value(CONFIG_ID_FILE_OPEN_PATH).toString(), folder);
    }
};

// Creates the application object before the TestConfig, so m_home is built with an application in
// place. The moc include has to follow because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TestConfig)
#include "tst_config.moc"

/*
 * Tests the hot fix from the bottom up: first the frame codec and the resource record on plain
 * bytes, then the file replacement in a temporary folder, then whole updater runs. The process
 * tests start either a small Python script or the built updater, and read the outcome from the
 * signals that the Hotfix object emits as framed messages arrive. Hotfix::updaterPath is static
 * and shared by all these tests, so each one that picks a program assigns it after constructing
 * its Hotfix objects and before the first command. Environment variables reach the updater as a
 * child process, so they too are set before it starts.
 */
#include "httptestserver.h"

#include "hotfix.h"
#include "hotfixframedecoder.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Inserts the name last, so it replaces a "cmd" entry that p_rest may already hold. With
// "download_progress" and {"progress": 5} the result holds both keys.
QJsonObject cmd(const QString &p_name, const QJsonObject &p_rest = {})
{
    QJsonObject object = p_rest;
    object.insert("cmd", p_name);
    return object;
}

// Creates the missing parent folders first, so a test can name a nested path at once. A failed
// QVERIFY records the failure but returns only from this helper; the calling test goes on. The
// data is on disk when the helper returns, because the QFile closes as it goes out of scope.
void writeFile(const QString &p_path, const QByteArray &p_data)
{
    QDir().mkpath(QFileInfo(p_path).absolutePath());
    QFile file(p_path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(p_data);
}

// Gives lower-case hex, the form in which the test records list their files.
QString md5(const QByteArray &p_data)
{
    return QCryptographicHash::hash(p_data, QCryptographicHash::Md5).toHex();
}


// A stand-in for the updater program: records how it was started and answers with
// frames built here from the message layout (magic, X.25 CRC, length, JSON).
const char kFakeUpdater[] = R"(#!/usr/bin/env python3
import json, os, sys, time

def crc_x25(data):
    crc = 0xFFFF
    for byte in data:
        crc ^= byte
        for _ in range(8):
            crc = (crc >> 1) ^ 0x8408 if crc & 1 else crc >> 1
    return crc ^ 0xFFFF

def frame(obj):
    payload = json.dumps(obj).encode('utf-8')
    body = len(payload).to_bytes(4, 'little', signed=True) + payload
    return b'\xA0\xB0\xC0\xD0' + crc_x25(body).to_bytes(2, 'little') + body

def send(data):
    sys.stdout.buffer.write(data)
    sys.stdout.buffer.flush()

started = json.dumps({'args': sys.argv[1:], 'cwd': os.getcwd()})
command = sys.argv[2] if len(sys.argv) > 2 else ''
if command == 'fix':
    with open(os.environ['TF_FAKE_UPDATER_LOG'], 'w') as log:
        log.write(started)
elif command == 'check':
    send(frame({'cmd': 'check_result', 'OldVersion': {'Version': 3, 'AppVersion': '2.5.8', 'Hash': 'h3'}})
         + frame({'cmd': 'download_progress', 'progress': 42.9, 'message': started}))
    split = frame({'cmd': 'download_completed', 'errorMessage': 'boom', 'errorId': 7})
    for part in (split[:3], split[3:12], split[12:]):
        send(part)
        time.sleep(0.2)
    send(frame({'cmd': 'download_progress', 'message': 'no progress'}) + frame({'cmd': 'unknown'}))
elif command == 'download':
    send(frame({'cmd': 'download_progress', 'progress': 100, 'message': started})
         + frame({'cmd': 'download_completed'}))
)";

}

// The hot fix: the updater's frames, the resource record and its check sum,
// the updater's self-replacement, and runs of the updater program itself.
class TestHotfix : public QObject
{
    Q_OBJECT

private slots:
    void framesAreSplitAndJoined()
    {
        const QByteArray a = HotfixFrameDecoder::encode(cmd("download_completed"));
        const QByteArray b = HotfixFrameDecoder::encode(cmd("download_progress", {{"progress", 5}}));
        HotfixFrameDecoder decoder;
        // Two frames in one call must come out as two objects, since a pipe read may join
        // messages.
        QCOMPARE(decoder.feed(a + b).size(), 2);
        // The second frame is cut at bytes 3 and 12. The layout is magic in bytes 0 to 3, checksum
        // in 4 and 5, length in 6 to 9, then the JSON. So the first piece ends inside the magic,
        // and the next one completes the header and brings two bytes of JSON. Neither may yield an
        // object until the rest arrives.
        QCOMPARE(decoder.feed(b.left(3)).size(), 0);
        QCOMPARE(decoder.feed(b.mid(3, 9)).size(), 0);
        const QList<QJsonObject> last = decoder.feed(b.mid(12));
        QCOMPARE(last.size(), 1);
        QCOMPARE(last.at(0).value("progress").toInt(), 5);
        // Nothing may stay buffered after a complete frame, or it would be taken as the start of
        // the next one.
        QCOMPARE(decoder.pendingBytes(), 0);
    }

    // Each row damages one header field of a valid frame and leaves the other bytes alone, so a
    // row fails for that one reason.
    void brokenFramesAreDropped_data()
    {
        QTest::addColumn<QByteArray>("bad");
        QByteArray crc = HotfixFrameDecoder::encode(cmd("x"));
        // Byte 4 is the low byte of the checksum; the XOR with a non-zero value is sure to change
        // it.
        crc[4] = char(crc[4] ^ 0x55);
        QByteArray negative = HotfixFrameDecoder::encode(cmd("x"));
        // Byte 9 is the top byte of the little-endian signed length, so 0x80 sets the sign bit and
        // makes the length negative.
        negative[9] = char(0x80);
        QByteArray huge = HotfixFrameDecoder::encode(cmd("x"));
        // The length stays positive but grows to more than two billion. A decoder that trusted it
        // would wait for bytes that never come and swallow every later frame.
        huge[9] = char(0x7F);
        QByteArray magic = HotfixFrameDecoder::encode(cmd("x"));
        magic[0] = 'X';
        QTest::newRow("bad checksum") << crc;
        QTest::newRow("negative length") << negative;
        QTest::newRow("huge length") << huge;
        QTest::newRow("wrong magic") << magic;
    }
    // A broken frame gives nothing, and decoding goes on with the next frame.
    void brokenFramesAreDropped()
    {
        QFETCH(QByteArray, bad);
        HotfixFrameDecoder decoder;
        QCOMPARE(decoder.feed(bad).size(), 0);
        // An empty buffer shows that the bad bytes were discarded rather than kept while waiting
        // for more.
        QCOMPARE(decoder.pendingBytes(), 0);
        QCOMPARE(decoder.feed(HotfixFrameDecoder::encode(cmd("download_completed"))).size(), 1);
    }

    void updateInfoAndCheckSum()
    {
        // The "zh_cn" text is a number on purpose: a value of the wrong type must read as an empty
        // string and leave its neighbour "en" intact.
        const QJsonObject json = QJsonDocument::fromJson(R"({"Version":7,"AppVersion":"2.5.8","Hash":"abc",
            "CheckSum":"x","Description":{"en":"fix","zh_cn":3},"Updater":{"u.hotfix":"d"}})").object();
        const Hotfix::UpdateInfo info = Hotfix::UpdateInfo::fromJson(json);
        QCOMPARE(info.Version, 7);
        QCOMPARE(info.Description.value("en"), QString("fix"));
        QCOMPARE(info.Description.value("zh_cn"), QString());
        QCOMPARE(info.Updater.value("u.hotfix"), QString("d"));
        const QString sum = info.checkSum();
        // MD5 of 07 00 00 00, "2.5.8" and "abc", worked out apart from the code.
        QCOMPARE(sum, QString("0be252c9c2c2637956c850a31d40e0f1"));
        // Fixes the bytes hashed for the awkward inputs: a negative version, which is FE FF FF FF
        // as a little-endian 32-bit -2, and text outside ASCII. A change of integer width, byte
        // order or text encoding would alter this digest.
        Hotfix::UpdateInfo wide;
        wide.Version = -2;
        wide.AppVersion = QString::fromUtf8("版本");
        wide.Hash = "h";
        QCOMPARE(wide.checkSum(), QString("a4f5436aa9f63d3406b9166d886616b0"));
        // Description, Updater and the stored CheckSum are not covered by the sum, so changing
        // them must leave it equal.
        Hotfix::UpdateInfo other = info;
        other.Description.clear();
        other.Updater.clear();
        other.CheckSum = "y";
        QCOMPARE(other.checkSum(), sum);
        // Changes one covered field per round, version, application version, then hash, and
        // expects a different sum each time.
        for (int field = 0; field < 3; ++field) {
            Hotfix::UpdateInfo changed = info;
            if (field == 0)
                changed.Version = 8;
            else if (field == 1)
                changed.AppVersion = "2.5.9";
            else
                changed.Hash = "abd";
            QVERIFY(changed.checkSum() != sum);
        }
        Hotfix::UpdateInfo empty;
        QVERIFY(!Hotfix::readUpdateInfo("/nonexistent/UpdateInfo.json", empty));
    }

    void updaterReplacesOnlyItsCheckedFilesInsideTheFolder()
    {
        // The space in the folder name makes the test cover paths that contain blanks.
        QTemporaryDir root(QDir::tempPath() + "/tf hotfix XXXXXX");
        const QString app = root.path() + "/app";
        writeFile(app + "/ZelvorineUpdater-x64.exe", "old");
        writeFile(app + "/ZelvorineUpdater-x64.exe.hotfix", "new updater");
        writeFile(app + "/lib.so.hotfix", "corrupt");
        writeFile(app + "/plain.txt", "plain");
        writeFile(root.path() + "/evil.hotfix", "outside");
        // Only the first entry meets all conditions: the file exists, ends in .hotfix, matches its
        // MD5 and lies inside the folder. The others each miss one. "plain.txt" and
        // "../evil.hotfix" carry correct sums, so only the suffix and the location can hold them
        // back.
        QJsonObject updater{{"ZelvorineUpdater-x64.exe.hotfix", md5("new updater")},
                            {"lib.so.hotfix", md5("something else")},
                            {"plain.txt", md5("plain")},
                            {"missing.hotfix", md5("x")},
                            {"../evil.hotfix", md5("outside")}};
        QFile info(app + "/UpdateInfo.json");
        QVERIFY(info.open(QIODevice::WriteOnly));
        info.write(QJsonDocument(QJsonObject{{"Version", 1}, {"Updater", updater}}).toJson());
        // Closing writes out the buffered JSON; fixUpdaterIn opens the same file by path right
        // after.
        info.close();

        Hotfix::fixUpdaterIn(app);
        QFile replaced(app + "/ZelvorineUpdater-x64.exe");
        QVERIFY(replaced.open(QIODevice::ReadOnly));
        QCOMPARE(replaced.readAll(), QByteArray("new updater"));
        // The suffixed file must be gone, as it has taken the place of the old updater, while the
        // rejected ones below stay where they were.
        QVERIFY(!QFile::exists(app + "/ZelvorineUpdater-x64.exe.hotfix"));
        QVERIFY(QFile::exists(app + "/lib.so.hotfix"));
        QVERIFY(QFile::exists(app + "/plain.txt"));
        QVERIFY(QFile::exists(root.path() + "/evil.hotfix"));
        QVERIFY(!QFile::exists(root.path() + "/evil"));
    }

    // The three command lines the updater is started with, and what its framed
    // messages turn into: fractions cut, errors before commands, missing records empty.
    void updaterCommandLinesAndMessages()
    {
        QTemporaryDir app(QDir::tempPath() + "/tf updater XXXXXX");
        const QString script = app.filePath("ZelvorineUpdater-fake");
        // The script takes its command from the second argument, after "-cmd". It reports its own
        // arguments and working directory as JSON, in the message of a progress frame or, for
        // "fix", in a log file, and the checks below parse that back.
        writeFile(script, kFakeUpdater);
        QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        const QString url = "https://res.example.invalid/_res/hotfix_com_zelvorine_tessera/git/";
        Hotfix hotfix(url, nullptr);
        Hotfix::updaterPath = script;
        const QString appFolder = QDir(QCoreApplication::applicationDirPath()).canonicalPath();
        QSignalSpy result(&hotfix, &Hotfix::checkResult);
        QSignalSpy progress(&hotfix, &Hotfix::downloadProgress);
        QSignalSpy done(&hotfix, &Hotfix::downloadCompletion);
        QSignalSpy error(&hotfix, &Hotfix::error);

        hotfix.check();
        // The second progress message is in the last write of the check run, so once it is here
        // the result, the first progress and the error have all been delivered and can be checked
        // without further waiting.
        QTRY_COMPARE_WITH_TIMEOUT(progress.size(), 2, 10000);
        QCOMPARE(result.size(), 1);
        const auto oldVersion = result.at(0).at(0).value<Hotfix::UpdateInfo>();
        const auto newVersion = result.at(0).at(1).value<Hotfix::UpdateInfo>();
        QCOMPARE(oldVersion.Version, 3);
        QCOMPARE(oldVersion.Hash, QString("h3"));
        // The script sends no new version at all, which must give a default record with version 0
        // and not an error.
        QCOMPARE(newVersion.Version, 0);
        QVERIFY(newVersion.AppVersion.isEmpty() && newVersion.Hash.isEmpty() && newVersion.Description.isEmpty());
        // The script sends 42.9; the fraction is cut, not rounded to 43.
        QCOMPARE(progress.at(0).at(0).toInt(), 42);
        const QJsonObject checkRun = QJsonDocument::fromJson(progress.at(0).at(1).toString().toUtf8()).object();
        QCOMPARE(checkRun.value("args").toVariant().toStringList(),
                 (QStringList{"-cmd", "check", "-url", url, "-pack", "true"}));
        // Both sides are made canonical because the script reports a folder with symbolic links
        // resolved. The updater runs in the application's folder, not in the one that holds the
        // script.
        QCOMPARE(QDir(checkRun.value("cwd").toString()).canonicalPath(), appFolder);
        // The completion frame arrives in three pieces with pauses between them and carries an
        // error text, so it must become one error(7, "boom") and no completion signal.
        QCOMPARE(error.size(), 1);
        QCOMPARE(error.at(0), (QList<QVariant>{7, QString("boom")}));
        QVERIFY(done.isEmpty());
        QCOMPARE(progress.at(1), (QList<QVariant>{0, QString("no progress")}));

        // The script may still be alive after its last frame, and a QProcess cannot be started
        // again while it runs.
        QTRY_VERIFY(hotfix.process->state() == QProcess::NotRunning);
        // Drops the two entries of the check run, so the count below belongs to the download
        // alone.
        progress.clear();
        hotfix.download();
        QVERIFY(done.wait(10000));
        QCOMPARE(progress.size(), 1);
        QCOMPARE(progress.at(0).at(0).toInt(), 100);
        QCOMPARE(QJsonDocument::fromJson(progress.at(0).at(1).toString().toUtf8())
                     .object().value("args").toVariant().toStringList(),
                 (QStringList{"-cmd", "download", "-url", url, "-pack", "true"}));

        const QString log = app.filePath("fix.json");
        // Must be set before fix() starts the script, which inherits the environment at that
        // moment. This run is observed through the file, not through signals.
        qputenv("TF_FAKE_UPDATER_LOG", log.toLocal8Bit());
        hotfix.fix();
        // Waits for content, not mere existence, because the script creates the file empty and
        // fills it when closing. The QFileInfo is built anew at each try, since one instance
        // caches the size.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(log).size() > 0, 10000);
        QFile fixFile(log);
        QVERIFY(fixFile.open(QIODevice::ReadOnly));
        const QJsonObject fixRun = QJsonDocument::fromJson(fixFile.readAll()).object();
        QCOMPARE(fixRun.value("args").toVariant().toStringList(),
                 (QStringList{"-cmd", "fix", "-ppid", QString::number(QCoreApplication::applicationPid()), "-ppfp",
                              QCoreApplication::applicationFilePath(), "-pack", "true", "-ui", "true"}));
        QCOMPARE(QDir(fixRun.value("cwd").toString()).canonicalPath(), appFolder);
        QCOMPARE(error.size(), 1);
    }

    // The studio looks for the updater under the name the build gives it.
    void updaterIsLookedForUnderItsBuiltName()
    {
        // The preceding test left the static path pointing at the fake script, so the comparison
        // holds only if the constructor sets the path again. That is also why other tests assign
        // updaterPath after construction.
        Hotfix hotfix("https://example.invalid/", nullptr);
        QCOMPARE(QFileInfo(Hotfix::updaterPath).fileName(), QFileInfo(QStringLiteral(TF_UPDATER)).fileName());
    }

    void missingUpdaterIsAnError()
    {
        Hotfix hotfix("https://example.invalid/", nullptr);
        Hotfix::updaterPath = "/nonexistent/ZelvorineUpdater-x64.exe";
        QSignalSpy error(&hotfix, &Hotfix::error);
        hotfix.check();
        // wait() counts only signals that arrive after it is called, so the error has to come
        // through the event loop and not from inside check(). In the expected text, 0 is the value
        // of QProcess::FailedToStart.
        QVERIFY(error.wait(5000));
        QCOMPARE(error.at(0), (QList<QVariant>{1, QString("ZelvorineUpdater.exe error 0")}));
    }

    // Each instance hears its own process only; the shell's pointer follows its instance.
    void updaterRunsAgainstTheResourceServer()
    {
#ifdef TF_SANITIZED_TLS
        QSKIP("OpenSSL's handshake stalls under the address sanitizer's slow unwinder");
#endif
        HttpTestServer server(true);
        if (!server.isTls())
            QSKIP("openssl could not make a test certificate");
        QTemporaryDir certificates;
        writeFile(certificates.filePath("test-ca.pem"), server.certificatePem());
        // OpenSSL reads this variable to find its trusted certificates; the updater inherits it
        // and can then accept the server's test certificate.
        qputenv("SSL_CERT_FILE", QFile::encodeName(certificates.filePath("test-ca.pem")));
        // Runs on every way out, including the early return that a failed check or a skip causes,
        // so later tests do not inherit the setting.
        auto restore = qScopeGuard([] { qunsetenv("SSL_CERT_FILE"); });
        const QByteArray file = "new resource text";
        // The keys of "Files" are relative paths, fetched below "files/" next to UpdateInfo.json:
        // "res/help.txt" is served at /res/files/res/help.txt. The MD5 has to match the served
        // body for the file to be staged.
        const QJsonObject remote{{"Version", 5}, {"AppVersion", "2.5.8"}, {"Hash", "h5"},
                                 {"Description", QJsonObject{{"en", "fixes"}}},
                                 {"Files", QJsonObject{{"res/help.txt", md5(file)}}}};
        server.setJson("/res/UpdateInfo.json", QJsonDocument(remote).toJson());
        server.set("/res/files/res/help.txt", {200, file, {}, -1, false});

        // Made on the heap because the test deletes it halfway, to see that current() falls back
        // to null while the second instance keeps working.
        auto *first = new Hotfix(server.url("/res/"), nullptr);
        Hotfix second(server.url("/res/"), nullptr);
        Hotfix::updaterPath = QStringLiteral(TF_UPDATER);
        Hotfix::setCurrent(first);
        QCOMPARE(Hotfix::current(), first);
        QSignalSpy firstResult(first, &Hotfix::checkResult);
        QSignalSpy result(&second, &Hotfix::checkResult);
        second.check();
        QVERIFY(result.wait(10000));
        const auto newVersion = result.at(0).at(1).value<Hotfix::UpdateInfo>();
        QCOMPARE(newVersion.Version, 5);
        QCOMPARE(newVersion.Description.value("en"), QString("fixes"));
        // Both instances use the same URL and program, yet only the one that ran check() may
        // report.
        QVERIFY(firstResult.isEmpty());
        delete first;
        QCOMPARE(Hotfix::current(), nullptr);

        QSignalSpy progress(&second, &Hotfix::downloadProgress);
        QSignalSpy done(&second, &Hotfix::downloadCompletion);
        QSignalSpy error(&second, &Hotfix::error);
        QTRY_VERIFY(second.process->state() == QProcess::NotRunning);
        second.download();
        const QString folder = QFileInfo(QStringLiteral(TF_UPDATER)).absolutePath();
        // Staged in the application folder: a user who may not write there gets the updater's error.
        if (!QFileInfo(folder).isWritable()) {
            QVERIFY(error.wait(10000));
            QVERIFY(done.isEmpty());
            return;
        }
        QVERIFY(done.wait(10000));
        QCOMPARE(progress.last().at(0).toInt(), 100);
        const QString staged = folder + "/.hotfix-staging";
        QVERIFY(QFile::exists(staged + "/res/help.txt"));
        // The staging folder lies next to the built updater, outside any temporary folder, so it
        // has to be removed by hand.
        QDir(staged).removeRecursively();
    }

    // The updater stages only what came whole over https: a plain address, or a file whose
    // end cannot be told, gives its error and stages nothing.
    void updaterRefusesWhatIsNotWholeOverHttps_data()
    {
        // The two rows differ in what goes wrong: the first has a known length but no TLS, the
        // second has TLS but ends the body by closing the connection, where a cut-off file looks
        // like a complete one.
        QTest::addColumn<bool>("tls");
        QTest::addColumn<int>("framing");
        QTest::newRow("plain http") << false << int(HttpTestServer::ContentLength);
        QTest::newRow("https without a length") << true << int(HttpTestServer::CloseDelimited);
    }
    void updaterRefusesWhatIsNotWholeOverHttps()
    {
        QFETCH(bool, tls);
        QFETCH(int, framing);
#ifdef TF_SANITIZED_TLS
        if (tls)
            QSKIP("OpenSSL's handshake stalls under the address sanitizer's slow unwinder");
#endif
        HttpTestServer server(tls);
        if (tls && !server.isTls())
            QSKIP("openssl could not make a test certificate");
        QTemporaryDir certificates;
        writeFile(certificates.filePath("test-ca.pem"), server.certificatePem());
        qputenv("SSL_CERT_FILE", QFile::encodeName(certificates.filePath("test-ca.pem")));
        auto restore = qScopeGuard([] { qunsetenv("SSL_CERT_FILE"); });
        const QByteArray file = "new resource text";
        const QJsonObject remote{{"Version", 5}, {"AppVersion", "2.5.8"}, {"Hash", "h5"},
                                 {"Files", QJsonObject{{"res/help.txt", md5(file)}}}};
        server.setJson("/res/UpdateInfo.json", QJsonDocument(remote).toJson());
        server.set("/res/files/res/help.txt", {200, file, {}, -1, false, HttpTestServer::Framing(framing)});
        const QString staged = QFileInfo(QStringLiteral(TF_UPDATER)).absolutePath() + "/.hotfix-staging";
        // Clears what an earlier run may have staged; a leftover help.txt would fail the last
        // check on that file although nothing was downloaded now.
        QDir(staged).removeRecursively();

        Hotfix hotfix(server.url("/res/"), nullptr);
        Hotfix::updaterPath = QStringLiteral(TF_UPDATER);
        QSignalSpy done(&hotfix, &Hotfix::downloadCompletion);
        QSignalSpy error(&hotfix, &Hotfix::error);
        hotfix.download();
        QVERIFY(error.wait(10000));
        QVERIFY(done.isEmpty());
        QVERIFY(!QFile::exists(staged + "/res/help.txt"));
        // Over plain http nothing was even asked for.
        if (!tls)
            QCOMPARE(server.requests(), QStringList());
    }
};

// Supplies a QCoreApplication without a GUI, which is enough for the event loop that QProcess and
// the signal waits need, and for the application paths compared above.
QTEST_GUILESS_MAIN(TestHotfix)
#include "tst_hotfix.moc"

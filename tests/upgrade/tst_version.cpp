/*
 * Runs the version query, the reply parsing and AppDownloader against local HTTP servers and
 * checks both the reported outcome and the file left on disk. Download cases put a JSON reply on
 * m_server, an image on m_files, and then go through runCheck, whose list holds the error flag at
 * index 1 and the message at index 2. The servers, the scratch folder and the configured service
 * address are shared by the cases, so a case that changes the address has to put it back.
 * initTestCase must run first, since it sets that address and the stall limits.
 */
#include "httptestserver.h"
#include "../common/smalltmpfs.h"
#include "../common/testhome.h"

#include "appdownloader.h"
#include "config.h"
#include "fwinforeader.h"
#include "httpdownloadqt.h"
#include "httprequestqt.h"
#include "versionreply.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A firmware image with the standard header: version at 512, project id at 516.
QByteArray firmwareImage(const QByteArray &p_projectId, quint8 p_major, quint8 p_minor, quint8 p_patch)
{
    QByteArray image(2048, '\x5A');
    // The version is stored lowest part first: 2.0.200 becomes the bytes C8 00 02 00 from offset
    // 512.
    image[512] = char(p_patch);
    image[513] = char(p_minor);
    image[514] = char(p_major);
    image[515] = 0;
    // Zero padding overwrites the 0x5A filler, so "VD4404" is followed by 14 zero bytes. The id
    // must not exceed 20 bytes: leftJustified does not cut it here, and replace would then make
    // the image longer.
    QByteArray id = p_projectId.leftJustified(20, '\0');
    image.replace(516, 20, id);
    return image;
}

QByteArray readAll(const QString &p_path)
{
    QFile file(p_path);
    // A file that is missing or cannot be opened gives an empty array, which never equals an image
    // and so fails the comparisons.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}

// The version service's reply, its query and the downloader that keeps a file current.
class TestVersion : public QObject
{
    Q_OBJECT

    TestHome m_home;
    HttpTestServer m_server;
    // Firmware images come over https only.
    HttpTestServer m_files{true};
    // The blanks in the folder name carry paths with spaces through the file handling of the
    // tests.
    QTemporaryDir m_dir{QDir::tempPath() + QStringLiteral("/tf version XXXXXX")};

    // Whether images can be served here; a test that needs them skips otherwise.
    QString tlsSkipReason() const
    {
#ifdef TF_SANITIZED_TLS
        return QStringLiteral("OpenSSL's handshake stalls under the address sanitizer's slow unwinder");
#endif
        // An empty reason means that images can be served; callers test for that before they skip.
        return m_files.isTls() ? QString() : QStringLiteral("openssl could not make a test certificate");
    }

    QList<QVariant> runCheck(AppDownloader &p_downloader)
    {
        // The spy has to exist before check() starts, or an early signal would be missed. wait()
        // counts only signals that arrive while it runs, so the result must come from the event
        // loop.
        QSignalSpy finished(&p_downloader, &AppDownloader::finished);
        p_downloader.check();
        // After a timeout the list is empty and value(1).toInt() reads as 0, so cases that expect
        // the error flag 1 fail.
        if (!finished.wait(5000))
            return {};
        return finished.takeFirst();
    }

private slots:
    void initTestCase()
    {
        Config::init();
        // The added slash makes queryEncodesTheId also check that the path is joined without a
        // double slash.
        Config::setString("upgrade.version_service_url", m_server.url() + "/");
        // The stall limits must end a silent transfer before runCheck's own 5000 ms wait does,
        // otherwise the "stalled" row would get no result at all.
        HttpRequestQt::setStallTimeout(500);
        HttpDownloadqt::setStallTimeout(500);
    }

    void parse_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("version");
        QTest::addColumn<int>("update");
        QTest::addColumn<QString>("msg");
        QTest::newRow("mandatory") << QByteArray(R"({"state":1,"appversion":"3.0.1","update":"1"})") << 1 << "3.0.1"
                                   << 1 << "";
        // Types are strict: state must be a number. As text it counts as 0, and the version is
        // then dropped as well.
        QTest::newRow("state as text") << QByteArray(R"({"state":"1","appversion":"3.0.1"})") << 0 << "" << 0 << "";
        // The reverse holds for update, which counts only as text: the number 1 reads as 0.
        QTest::newRow("update as number") << QByteArray(R"({"state":1,"appversion":"3","update":1})") << 1 << "3"
                                          << 0 << "";
        // Without a state the reply's own msg is discarded and the caller's fallback text,
        // "format", takes its place.
        QTest::newRow("only msg") << QByteArray(R"({"msg":"no such app"})") << 0 << "" << 0 << "format";
        QTest::newRow("state 0 keeps msg") << QByteArray(R"({"state":0,"msg":"none","appversion":"9"})") << 0 << ""
                                           << 0 << "none";
        // A version of the wrong type becomes empty, but the state stays 1.
        QTest::newRow("version not text") << QByteArray(R"({"state":1,"appversion":3})") << 1 << "" << 0 << "";
    }
    void parse()
    {
        QFETCH(QByteArray, json);
        const VersionReply reply =
            versionservice::parseVersionReply(QJsonDocument::fromJson(json).object(), QStringLiteral("format"));
        QTEST(reply.state, "state");
        QTEST(reply.appVersion, "version");
        QTEST(reply.update, "update");
        QTEST(reply.msg, "msg");
    }

    void notesFollowTheLanguage_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("notes");
        QTest::newRow("simplified") << 1 << "简";
        QTest::newRow("english") << 2 << "en";
        QTest::newRow("traditional") << 3 << "繁";
        // Languages without notes of their own, here 4 and 5, fall back to content, the same text
        // that language 1 gets.
        QTest::newRow("french") << 4 << "简";
        QTest::newRow("korean") << 5 << "简";
    }
    void notesFollowTheLanguage()
    {
        QFETCH(int, language);
        VersionReply reply;
        reply.content = QStringLiteral("简");
        reply.enContent = QStringLiteral("en");
        reply.ftzwContent = QStringLiteral("繁");
        QTEST(versionservice::releaseNotes(reply, language), "notes");
    }

    void queryEncodesTheId()
    {
        QCOMPARE(versionservice::queryUrl("com.zelvorine.tessera"),
                 m_server.url("/app/version?appid=com.zelvorine.tessera"));
        // Unescaped, the & would begin a second parameter and the # would cut the rest off as a
        // fragment.
        QCOMPARE(versionservice::queryUrl("a&b=c #d"), m_server.url("/app/version?appid=a%26b%3Dc%20%23d"));
    }

    void upToDateOrNothingOffered_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("current");
        QTest::newRow("state 0") << QByteArray(R"({"state":0})") << "";
        // The appurl "x" cannot be fetched, so trying to download despite equal versions would
        // show up as an error.
        QTest::newRow("same version") << QByteArray(R"({"state":1,"appversion":"1.2.3","appurl":"x"})") << "1.2.3";
    }
    void upToDateOrNothingOffered()
    {
        QFETCH(QByteArray, reply);
        QFETCH(QString, current);
        m_server.setJson("/app/version", reply);
        AppDownloader downloader(m_dir.path() + "/none.bin", "VD4404", current, nullptr);
        const QList<QVariant> result = runCheck(downloader);
        QCOMPARE(result.value(1).toInt(), 0);
        QCOMPARE(result.value(2).toString(), QString());
        QVERIFY(!downloader.m_hasUpdate);
        QVERIFY(!QFile::exists(m_dir.path() + "/none.bin"));
    }

    void newerReleaseReplacesTheFile()
    {
        // "new folder" is not created here; the downloader has to make it before it can place the
        // file.
        const QString target = m_dir.path() + "/new folder/UPDATE.bin";
        if (!tlsSkipReason().isEmpty())
            QSKIP(qPrintable(tlsSkipReason()));
        // The patch number 200 is above 127, so it covers a version byte with its top bit set.
        const QByteArray image = firmwareImage("VD4404", 2, 0, 200);
        m_files.set("/fw.bin", {200, image, {}, -1, false});
        m_server.setJson("/app/version",
                         QStringLiteral(R"({"state":1,"appversion":"2.0.200","appurl":"%1"})")
                             .arg(m_files.url("/fw.bin")).toUtf8());
        // With an empty current version, the offered release counts as newer.
        AppDownloader downloader(target, "VD4404", "", nullptr);
        downloader.requireProjectId("VD4404", FwInfoReader::kVersionOffset, FwInfoReader::kProjectIdOffset);
        const QList<QVariant> result = runCheck(downloader);
        QCOMPARE(result.value(1).toInt(), 0);
        QVERIFY(downloader.m_hasUpdate);
        QCOMPARE(readAll(target), image);
        QVERIFY(!QFile::exists(downloader.m_tempPath));
        QVERIFY(m_server.requests().contains("/app/version?appid=VD4404"));
    }

    // Every failure leaves the kept firmware as it was and says why.
    void failuresKeepTheOldFile_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("locked");
        QTest::newRow("wrong project") << "/other.bin" << "数据解析错误" << false;
        QTest::newRow("truncated") << "/short.bin" << "网络错误" << false;
        QTest::newRow("stalled") << "/stall.bin" << "网络错误" << false;
        QTest::newRow("404") << "/missing.bin" << "网络错误" << false;
        QTest::newRow("target locked") << "/good.bin" << "文件操作错误" << true;
        // Without a length, a complete body cannot be told from a cut one, so this row fails
        // although all its bytes are sent.
        QTest::newRow("no length") << "/nolength.bin" << "网络错误" << false;
        QTest::newRow("no length, cut") << "/nolengthcut.bin" << "网络错误" << false;
        // Flashed into the controller later: an image over plain http is never fetched.
        QTest::newRow("plain http") << "http:/good.bin" << "网络错误" << false;
    }
    void failuresKeepTheOldFile()
    {
        QFETCH(QString, route);
        QFETCH(bool, locked);
        // One folder per row keeps the permission change of the locked row away from the others.
        const QString folder = m_dir.path() + "/kept " + QTest::currentDataTag();
        QVERIFY(QDir().mkpath(folder));
        const QString target = folder + "/kept.bin";
        const QByteArray old = firmwareImage("VD4404", 1, 0, 0);
        {
            QFile file(target);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(old);
        }
        if (locked) {
            // Only the folder loses its write permission; reading stays possible, so the old
            // content can still be compared afterwards.
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
            // A user such as root ignores permission bits, and the lock would then prove nothing.
            if (QFile(folder + "/probe").open(QIODevice::WriteOnly))
                QSKIP("running as a user who writes anywhere");
        }
        if (!tlsSkipReason().isEmpty())
            QSKIP(qPrintable(tlsSkipReason()));
        const QByteArray image = firmwareImage("VD4404", 2, 0, 0);
        // Both servers offer the same routes, so the plain http row would find a good image if it
        // were fetched.
        for (HttpTestServer *server : {&m_files, &m_server}) {
            server->set("/good.bin", {200, image, {}, -1, false});
            server->set("/other.bin", {200, firmwareImage("TN4404", 2, 0, 0), {}, -1, false});
            // The cut at 600 bytes lies behind the project id, which ends at 536, so the header is
            // intact and only the missing length gives the fault away.
            server->set("/short.bin", {200, image, {}, 600, false});
            server->set("/stall.bin", {200, image, {}, -1, true});
            server->set("/nolength.bin", {200, image, {}, -1, false, HttpTestServer::CloseDelimited});
            server->set("/nolengthcut.bin", {200, image, {}, 600, false, HttpTestServer::CloseDelimited});
        }
        // The "http:" prefix only marks the row: mid(5) turns "http:/good.bin" into "/good.bin" on
        // the plain server.
        const bool plain = route.startsWith("http:");
        const QString address = plain ? m_server.url(route.mid(5)) : m_files.url(route);
        m_server.setJson("/app/version", QStringLiteral(R"({"state":1,"appversion":"2.0.0","appurl":"%1"})")
                                             .arg(address).toUtf8());
        AppDownloader downloader(target, "VD4404", "1.0.0", nullptr);
        downloader.requireProjectId("VD4404", FwInfoReader::kVersionOffset, FwInfoReader::kProjectIdOffset);
        const QList<QVariant> result = runCheck(downloader);
        // Write permission returns before the checks, because a failed check leaves the function
        // at once and the temporary folder could not be cleaned up.
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QCOMPARE(result.value(1).toInt(), 1);
        QTEST(result.value(2).toString(), "message");
        QCOMPARE(readAll(target), old);
        if (plain)
            QVERIFY(!m_server.requests().contains("/good.bin"));
    }

    // A full disk: the firmware is reported not written and the kept one stays whole.
    void fullDiskKeepsTheOldFirmware()
    {
        const QByteArray old = firmwareImage("VD4404", 1, 0, 0);
        QByteArray image = firmwareImage("VD4404", 2, 0, 0);
        // 69536 bytes are one 64 KiB piece plus 4000, so the first piece fits on the disk and the
        // remainder does not.
        image.append(QByteArray(69536 - image.size(), '\x33'));
        SmallTmpfs disk(256 * 1024, 0);
        if (!disk.skipReason().isEmpty())
            QSKIP(qPrintable(disk.skipReason()));
        // Room for one 64 KiB piece of the new image, not for the whole.
        QVERIFY(disk.place("kept.bin", old, 64 * 1024));
        if (!tlsSkipReason().isEmpty())
            QSKIP(qPrintable(tlsSkipReason()));
        m_files.set("/big.bin", {200, image, {}, -1, false});
        m_server.setJson("/app/version", QStringLiteral(R"({"state":1,"appversion":"2.0.0","appurl":"%1"})")
                                             .arg(m_files.url("/big.bin")).toUtf8());
        AppDownloader downloader(disk.filePath("kept.bin"), "VD4404", "1.0.0", nullptr);
        downloader.requireProjectId("VD4404", FwInfoReader::kVersionOffset, FwInfoReader::kProjectIdOffset);
        const QList<QVariant> result = runCheck(downloader);
        QCOMPARE(result.value(1).toInt(), 1);
        QCOMPARE(result.value(2).toString(), QString("文件操作错误"));
        QCOMPARE(readAll(disk.filePath("kept.bin")), old);
        // No partly written file may stay beside the kept one, where it would go on using up the
        // space.
        QCOMPARE(QDir(disk.path()).entryList(QDir::Files), QStringList{"kept.bin"});
    }

    void serviceFailures_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("message");
        QTest::newRow("not json") << QByteArray("<html>") << "数据解析错误";
        // The empty reply is a marker: serviceFailures then points the configuration at a port
        // where no server is expected to answer.
        QTest::newRow("unreachable") << QByteArray() << "网络错误";
        // Valid JSON, but far more than any answer of the service.
        QTest::newRow("too large") << QByteArray(int(HttpRequestQt::kMaxReplyBytes), ' ') + R"({"state":0})"
                                   << "网络错误";
    }
    void serviceFailures()
    {
        QFETCH(QByteArray, reply);
        if (reply.isEmpty())
            Config::setString("upgrade.version_service_url", "http://127.0.0.1:1");
        else
            m_server.setJson("/app/version", reply);
        AppDownloader downloader(m_dir.path() + "/x.bin", "VD4404", "1.0.0", nullptr);
        const QList<QVariant> result = runCheck(downloader);
        // The address is restored before the checks, since a failed check returns early and would
        // leave later rows with the dead one.
        Config::setString("upgrade.version_service_url", m_server.url());
        QCOMPARE(result.value(1).toInt(), 1);
        QTEST(result.value(2).toString(), "message");
    }

    void tempFilesNeverShared()
    {
        const QString a = AppDownloader::tempFilePath();
        const QString b = AppDownloader::tempFilePath();
        QVERIFY(a != b);
        QVERIFY(a.endsWith(".tmp"));
        QVERIFY(a.startsWith(m_home.path()));
        QFileInfo folder(QFileInfo(a).absolutePath());
        // Masking leaves only the read and write bits of group and others, and none of them may be
        // set.
        QCOMPARE(folder.permissions() & (QFile::ReadOther | QFile::WriteOther | QFile::ReadGroup | QFile::WriteGroup),
                 QFile::Permissions());
    }
};

// The guiless main supplies the event loop that the network code and the signal spy need, without
// requiring a display.
QTEST_GUILESS_MAIN(TestVersion)
#include "tst_version.moc"

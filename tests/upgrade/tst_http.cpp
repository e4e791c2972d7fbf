/*
 * Runs the two HTTP clients against HttpTestServer and, for an endless and a slow peer, against
 * Python's http.server in a child process. initTestCase() fills m_body and then registers one path
 * per server behaviour; the data-driven tests pick a path and the error it should give. query()
 * and fetch() start a transfer and run the event loop until finished() arrives or 5 seconds pass,
 * so a client that hangs shows up as nullptr or -1 and not as a blocked test run. Downloads write
 * below m_dir, which goes away with the test object.
 */
#include "httptestserver.h"

#include "httpdownloadqt.h"
#include "httprequestqt.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

// The two HTTP clients against a local server: whole bodies, errors, redirects,
// short and stalled bodies, and targets that cannot be written.
class TestHttp : public QObject
{
    Q_OBJECT

    HttpTestServer m_server;
    // The folder name holds spaces, so the download targets in these tests have them in their
    // paths too.
    QTemporaryDir m_dir{QDir::tempPath() + QStringLiteral("/tf http XXXXXX")};
    QByteArray m_body;

    HttpResponse *query(HttpRequestQt &p_request, const QString &p_path)
    {
        // The spy is in place before send(), and wait() counts only signals that arrive after it
        // begins. A finished() emitted from inside send() would therefore look like a timeout.
        QSignalSpy finished(&p_request, &HttpRequest::finished);
        p_request.m_url = m_server.url(p_path);
        p_request.send();
        if (!finished.wait(5000))
            return nullptr;
        // The response is taken from the signal's first argument; queryOutcomes() then checks that
        // it is the same object as m_response.
        return finished.at(0).at(0).value<HttpResponse *>();
    }

    int fetch(HttpDownloadqt &p_download, const QString &p_path, const QString &p_target)
    {
        QSignalSpy finished(&p_download, &HttpDownload::finished);
        p_download.start(m_server.url(p_path), p_target);
        if (!finished.wait(5000))
            return -1;
        // The code is read from the download itself, not from the signal. -1 is kept for the case
        // where no finished() came within 5 seconds.
        return p_download.m_errorCode;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // Only the low byte of i * 7 is kept, so the values wrap: i = 36 gives 252, i = 37 gives
        // 259 and is stored as 3. As 7 and 256 share no factor, each byte value, zero included,
        // turns up once in every 256 bytes. The paths below copy m_body, so it has to be filled
        // first.
        for (int i = 0; i < 40000; ++i)
            m_body.append(char(i * 7));
        m_server.setJson("/text", "{\"state\":0}");
        m_server.setJson("/empty", QByteArray());
        m_server.set("/moved", {302, QByteArray(), m_server.url("/text").toLatin1(), -1, false});
        m_server.set("/file", {200, m_body, {}, -1, false});
        m_server.set("/filemoved", {302, QByteArray(), m_server.url("/file").toLatin1(), -1, false});
        // Servers often send a small page with a redirect; it is not part of the file.
        m_server.set("/filemovedpage", {302, "<html>moved</html>", m_server.url("/file").toLatin1(), -1, false});
        m_server.set("/movedpage", {302, "<html>moved</html>", m_server.url("/text").toLatin1(), -1, false});
        // The fourth value is 1000 here and -1 for whole bodies: the transfer breaks off early,
        // and the download must report kShortBody instead of keeping a cut file as good.
        m_server.set("/short", {200, m_body, {}, 1000, false});
        // Forty copies make 1,600,000 bytes, so the download has plenty of data in hand before the
        // server goes quiet.
        m_server.set("/stall", {200, m_body.repeated(40), {}, -1, true});
        m_server.set("/stallquery", {200, m_body, {}, -1, true});
        // Without a Content-Length only the closed connection ends the body, whole or cut alike
        // (Qt takes a chunked body cut between two chunks for whole at times).
        m_server.set("/nolength", {200, m_body, {}, -1, false, HttpTestServer::CloseDelimited});
        m_server.set("/nolengthcut", {200, m_body, {}, 1000, false, HttpTestServer::CloseDelimited});
        m_server.set("/chunked", {200, m_body, {}, -1, false, HttpTestServer::Chunked});
        // The replies around the size limit are built from the client's own constant, so they
        // follow it when it changes.
        const QByteArray atCap(int(HttpRequestQt::kMaxReplyBytes), 'j');
        m_server.set("/atcap", {200, atCap, {}, -1, false});
        m_server.set("/overcap", {200, atCap + "j", {}, -1, false});
        // Three times the limit and no Content-Length: the client cannot refuse this from the
        // header and has to count what it receives.
        m_server.set("/overcapnolength", {200, atCap.repeated(3), {}, -1, false, HttpTestServer::CloseDelimited});
        // Both setters are static, so one call here covers the client objects of all later tests.
        // The stalled rows need this timeout to run out well inside the 5 seconds that query() and
        // fetch() wait.
        HttpRequestQt::setStallTimeout(400);
        HttpDownloadqt::setStallTimeout(400);
    }

    void queryOutcomes_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("error");
        QTest::addColumn<QByteArray>("data");
        QTest::newRow("body") << "/text" << 0 << QByteArray("{\"state\":0}");
        QTest::newRow("empty body") << "/empty" << 0 << QByteArray();
        QTest::newRow("redirect followed") << "/moved" << 0 << QByteArray("{\"state\":0}");
        QTest::newRow("redirect with a page") << "/movedpage" << 0 << QByteArray("{\"state\":0}");
        // Failed rows expect empty data, so a caller never gets an error page or a partial body
        // along with an error.
        QTest::newRow("404") << "/missing" << int(QNetworkReply::ContentNotFoundError) << QByteArray();
        QTest::newRow("stalled") << "/stallquery" << int(QNetworkReply::TimeoutError) << QByteArray();
        // The limit is inclusive: exactly kMaxReplyBytes bytes come back whole, while one byte
        // more gives kTooLarge and no data at all, not a truncated body.
        QTest::newRow("as large as allowed") << "/atcap" << 0 << QByteArray(int(HttpRequestQt::kMaxReplyBytes), 'j');
        QTest::newRow("a byte too large") << "/overcap" << HttpRequestQt::kTooLarge << QByteArray();
        QTest::newRow("too large without a length") << "/overcapnolength" << HttpRequestQt::kTooLarge << QByteArray();
    }
    void queryOutcomes()
    {
        QFETCH(QString, path);
        QFETCH(int, error);
        QFETCH(QByteArray, data);
        HttpRequestQt request;
        HttpResponse *response = query(request, path);
        // query() returns nullptr on a timeout; QVERIFY leaves the test here, before the pointer
        // is used.
        QVERIFY(response);
        QCOMPARE(response, request.m_response);
        QCOMPARE(response->m_error, error);
        QCOMPARE(response->m_data, data);
        // The error string must be empty exactly when the error is 0, so either one can be used to
        // tell success.
        QCOMPARE(response->m_errorString.isEmpty(), error == 0);
    }

    void downloadOutcomes_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("error");
        QTest::newRow("whole body") << "/file" << 0;
        QTest::newRow("redirect followed") << "/filemoved" << 0;
        QTest::newRow("redirect with a page") << "/filemovedpage" << 0;
        QTest::newRow("404") << "/missing" << int(QNetworkReply::ContentNotFoundError);
        // A body shorter than announced has its own code, apart from the Qt network errors, and so
        // has a body of unknown length.
        QTest::newRow("short body") << "/short" << HttpDownloadqt::kShortBody;
        QTest::newRow("stalled") << "/stall" << int(QNetworkReply::TimeoutError);
        // The complete body is sent here, yet the download still has to fail: with no length it
        // cannot be told from the cut one in the next row.
        QTest::newRow("no length") << "/nolength" << HttpDownloadqt::kUnknownLength;
        QTest::newRow("no length, cut") << "/nolengthcut" << HttpDownloadqt::kUnknownLength;
        QTest::newRow("chunked") << "/chunked" << HttpDownloadqt::kUnknownLength;
    }
    void downloadOutcomes()
    {
        QFETCH(QString, path);
        QFETCH(int, error);
        HttpDownloadqt download;
        // Neither "new folder" nor "deeper" exists before the first row, so start() has to create
        // the whole path. The row's tag as file name keeps one row's file from passing for
        // another's.
        const QString target = m_dir.path() + QStringLiteral("/new folder/deeper/") + QTest::currentDataTag();
        QSignalSpy progress(&download, &HttpDownload::downloadProgress);
        QCOMPARE(fetch(download, path, target), error);
        // The file is there after failed rows too, so its existence says nothing about success;
        // callers must look at the error code.
        QVERIFY(QFile::exists(target));
        if (error == 0) {
            QFile file(target);
            QVERIFY(file.open(QIODevice::ReadOnly));
            // For "/filemovedpage" this comparison would fail if the redirect's HTML had been
            // written ahead of the real body.
            QCOMPARE(file.readAll(), m_body);
            QVERIFY(!progress.isEmpty());
            QVERIFY(!download.cameOverHttps());
        }
    }

    void unwritableTargetIsAnError()
    {
        HttpDownloadqt download;
        const QString folder = m_dir.path() + QStringLiteral("/locked");
        QVERIFY(QDir().mkpath(folder));
        // Without write permission on the folder no file can be created in it, which is the
        // failure wanted here.
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
        // Some users, root for one, are not bound by permission bits. If the probe file can be
        // created, the download would succeed as well and the test would prove nothing.
        if (QFile(folder + "/probe").open(QIODevice::WriteOnly))
            QSKIP("running as a user who writes anywhere");
        QCOMPARE(fetch(download, "/file", folder + "/UPDATE.bin"), HttpDownloadqt::kFileError);
        // Write access is given back so the folder can be cleared together with m_dir.
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    void restartAfterFailureStartsClean()
    {
        // One object serves both transfers: the error of the first must not survive into the
        // second, and the file must hold just the 40000 bytes of the second.
        HttpDownloadqt download;
        const QString target = m_dir.path() + QStringLiteral("/again.bin");
        QCOMPARE(fetch(download, "/missing", target), int(QNetworkReply::ContentNotFoundError));
        QCOMPARE(fetch(download, "/file", target), 0);
        QCOMPARE(QFileInfo(target).size(), qint64(m_body.size()));
    }

    // A version service that never stops sending (no length, in its own process): the
    // query ends with an error instead of holding the body in memory for ever.
    void endlessReplyEnds()
    {
        QProcess peer;
        // Port 0 lets the system pick a free port; the script prints it as its first line, and -u
        // with flush gets it out at once.
        peer.start("python3", {"-u", "-c", R"(
import http.server
class Endless(http.server.BaseHTTPRequestHandler):
    def do_GET(self):
        self.send_response(200)
        self.end_headers()
        try:
            while True:
                self.wfile.write(b' ' * 65536)
        except OSError:
            pass
    def log_message(self, *args):
        pass
server = http.server.HTTPServer(('127.0.0.1', 0), Endless)
print(server.server_address[1], flush=True)
server.serve_forever()
)"});
        // waitForReadyRead() returns once the port line has arrived, which is also what readLine()
        // below depends on.
        if (!peer.waitForStarted(5000) || !peer.waitForReadyRead(5000))
            QSKIP("python3 is not available");
        HttpRequestQt request;
        QSignalSpy finished(&request, &HttpRequest::finished);
        request.m_url = QStringLiteral("http://127.0.0.1:%1/app/version").arg(QString::fromLatin1(peer.readLine().trimmed()));
        request.send();
        // The wait is longer than in query(), as the client has to take in data up to its limit
        // before it gives up.
        const bool ended = finished.wait(30000);
        // The peer is killed before the checks, because a failing QVERIFY returns at once and
        // would skip this.
        peer.kill();
        peer.waitForFinished(5000);
        QVERIFY(ended);
        QCOMPARE(request.m_response->m_error, HttpRequestQt::kTooLarge);
        QVERIFY(request.m_response->m_data.isEmpty());
    }

    // A slow peer in its own process (Python's http.server): progress comes while the
    // body trickles in, and stop() ends the transfer with no finished() after it.
    void stopDropsTheTransfer()
    {
        // The peer announces 4,000,000 bytes and sends 40 pieces of 100,000 with 0.2 seconds
        // between them, about 8 seconds in all, so stop() falls in the middle of the transfer.
        QProcess peer;
        peer.start("python3", {"-u", "-c", R"(
import http.server, time
class Slow(http.server.BaseHTTPRequestHandler):
    def do_GET(self):
        self.send_response(200)
        self.send_header('Content-Length', '4000000')
        self.end_headers()
        for i in range(40):
            self.wfile.write(b'x' * 100000)
            self.wfile.flush()
            time.sleep(0.2)
    def log_message(self, *args):
        pass
server = http.server.HTTPServer(('127.0.0.1', 0), Slow)
print(server.server_address[1], flush=True)
server.serve_forever()
)"});
        if (!peer.waitForStarted(5000) || !peer.waitForReadyRead(5000))
            QSKIP("python3 is not available");
        const QString url = QStringLiteral("http://127.0.0.1:%1/slow").arg(QString::fromLatin1(peer.readLine().trimmed()));
        HttpDownloadqt download;
        const QString target = m_dir.path() + QStringLiteral("/stopped.bin");
        QSignalSpy finished(&download, &HttpDownload::finished);
        QSignalSpy progress(&download, &HttpDownload::downloadProgress);
        download.start(url, target);
        // Several progress signals show that data is flowing; stopping earlier might only cancel a
        // connection attempt.
        QTRY_VERIFY_WITH_TIMEOUT(progress.count() >= 3, 5000);
        download.stop();
        // The event loop runs on for a second, so a finished() that was still queued would be
        // delivered and counted.
        QTest::qWait(1000);
        peer.kill();
        peer.waitForFinished(5000);
        QCOMPARE(finished.count(), 0);
        QVERIFY(QFile::exists(target));
        // stop() leaves what has arrived on disk, so a stopped download ends as a partial file
        // under its target name.
        QVERIFY(QFileInfo(target).size() > 0);
    }
};

// The guiless main creates a QCoreApplication, so these tests need no display. The moc file is
// included below because the Q_OBJECT class lives in this .cpp.
QTEST_GUILESS_MAIN(TestHttp)
#include "tst_http.moc"

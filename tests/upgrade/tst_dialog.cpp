/*
 * Tests UpgradeDialog with HttpTestServer as the version service and a hook in place of the step
 * that runs an installer. Most tests set the JSON reply, start a check and wait until labels,
 * buttons, signals, the request log or m_started show the outcome. initTestCase sets the studio
 * version, the service address and the stall limit that the rest rely on; useService swaps the
 * last two for tests over https. The ignore list and m_started are emptied before each test and
 * data row, but the request log keeps growing through the run.
 */
#include "httptestserver.h"
#include "../common/testhome.h"

#include "commonhelper.h"
#include "config.h"
#include "fwinforeader.h"
#include "httpdownloadqt.h"
#include "httprequestqt.h"
#include "trtext.h"
#include "upgradedialog.h"
#include "upgradepaths.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

namespace {
// Serves as a route key together with its query, so it has to match the target the dialog asks for
// character by character.
const QString kQuery = QStringLiteral("/app/version?appid=com.zelvorine.tessera");

// A firmware image with the standard header: version at 512 (patch, minor, major), project id at 516.
QByteArray firmwareImage(const QByteArray &p_projectId, int p_major, int p_minor, int p_patch)
{
    // 1.10.0 becomes 00 0A 01 00 at 512 to 515. The id is padded to exactly 20 bytes, so replace()
    // keeps the image at 1024 bytes.
    QByteArray image(1024, '\x11');
    image[512] = char(p_patch);
    image[513] = char(p_minor);
    image[514] = char(p_major);
    image[515] = 0;
    image.replace(516, 20, p_projectId.leftJustified(20, '\0'));
    return image;
}

bool writeImage(const QString &p_path, const QByteArray &p_data)
{
    // QFile does not create folders, so the path is made first. The result is true only if every
    // byte was taken.
    QDir().mkpath(QFileInfo(p_path).absolutePath());
    QFile file(p_path);
    return file.open(QIODevice::WriteOnly) && file.write(p_data) == p_data.size();
}

QByteArray readImage(const QString &p_path)
{
    QFile file(p_path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
}

// The update window against a local version service: offers, skipped and
// mandatory releases, and installer downloads that fail or may not be run.
class TestUpgradeDialog : public QObject
{
    Q_OBJECT

    TestHome m_home;
    HttpTestServer m_server;
    // Paths handed to the installer hook; an entry means that the dialog decided to run that file.
    QStringList m_started;
    // Has to stay well under the 5 seconds that QTRY_COMPARE waits by default, or a stalled
    // download would not be reported in time.
    static constexpr int kStallMs = 2000;

    // Points the studio at p_secure with a stall limit a TLS handshake on a busy machine
    // stays within; the guard puts the test's own service and limit back.
    auto useService(const HttpTestServer &p_secure)
    {
        HttpRequestQt::setStallTimeout(30000);
        HttpDownloadqt::setStallTimeout(30000);
        Config::setString("upgrade.version_service_url", p_secure.url());
        // The caller has to keep this guard in a variable that lives as long as the check; dropped
        // at once, it would undo the settings before the first request. It also runs when a
        // failing comparison leaves the slot early.
        return qScopeGuard([this] {
            HttpRequestQt::setStallTimeout(kStallMs);
            HttpDownloadqt::setStallTimeout(kStallMs);
            Config::setString("upgrade.version_service_url", m_server.url());
        });
    }
    // Longer than the cuts used below, 100 and 10000 bytes, so a partial file cannot equal it.
    QByteArray m_installer{QByteArray(30000, 'I')};
    // What the installer hook answers; false plays a program that fails to start.
    bool m_startWorks = true;

    // An update value of "1" makes the release mandatory, "0" leaves it to the user. Both note
    // texts are filled in, so the content label shows which language was picked.
    void offer(const QString &p_version, const QString &p_update, const QString &p_installer)
    {
        m_server.setJson(kQuery, QStringLiteral(R"({"state":1,"appversion":"%1","update":"%2","appurl":"%3",)"
                                                R"("content":"简","en_content":"english notes"})")
                                     .arg(p_version, p_update, m_server.url(p_installer))
                                     .toUtf8());
    }
    // Counts over the whole run. The tests that expect 0 for /installer.exe therefore have to stay
    // ahead of mandatoryReleaseDownloadsAtOnce, which fetches it and expects exactly 1.
    int asked(const QString &p_path) const { return m_server.requests().count(p_path); }

private slots:
    void initTestCase()
    {
        // Offers are compared with this version: 3.0.0 is newer, 2.5.8 is current. A hot fix has
        // to be made for the same number.
        QCoreApplication::setApplicationVersion("2.5.8");
        Config::init();
        Config::setString("upgrade.version_service_url", m_server.url());
        TRText::instance()->init();
        // Long enough for a busy machine, short enough for the stalled download to be seen.
        HttpRequestQt::setStallTimeout(kStallMs);
        HttpDownloadqt::setStallTimeout(kStallMs);
        // Three ways to get the same 30000 bytes: whole, closed after 100, and stuck after 15000.
        m_server.set("/installer.exe", {200, m_installer, {}, -1, false});
        m_server.set("/short.exe", {200, m_installer, {}, 100, false});
        m_server.set("/stall.exe", {200, m_installer, {}, -1, true});
        // Takes the place of the step that runs the file, so no program starts: the path is
        // recorded and m_startWorks tells the dialog whether it worked. The lambda holds this, so
        // it may only be called while the test object exists.
        UpgradeDialog::installerStarter() = [this](const QString &p_path) {
            m_started << p_path;
            return m_startWorks;
        };
    }
    void init()
    {
        // Some tests put 3.0.0 on this list, which would hide the same release from the tests
        // after them.
        Config::setList(CONFIG_ID_APP_UPGRADE_IGNORE_VERSION, {});
        m_started.clear();
    }

    void newReleaseIsOffered()
    {
        offer("3.0.0", "0", "/installer.exe");
        UpgradeDialog dialog(nullptr);
        dialog.startCheck();
        QTRY_VERIFY(dialog.isVisible());
        QCOMPARE(dialog.versionLabel()->text(), QString("version:3.0.0"));
        QCOMPARE(dialog.contentLabel()->text(), QString("english notes"));
        QVERIFY(dialog.okButton()->isVisible() && dialog.okButton()->isEnabled());
        // 1 stands for a studio release and 2 for a hot fix, as hotfixOffers shows. An optional
        // release is not fetched before OK is clicked, hence the 0 below.
        QCOMPARE(dialog.okAction(), 1);
        QCOMPARE(asked("/installer.exe"), 0);
    }

    void currentStudioIsNotOffered()
    {
        // Marked as mandatory but equal to the running version: the update flag alone does not
        // bring up an offer.
        offer("2.5.8", "1", "/installer.exe");
        UpgradeDialog dialog(nullptr);
        QSignalSpy about(&dialog, &UpgradeDialog::iOSVersionCheckFinished);
        dialog.startCheck();
        dialog.checkAppVersion(true);
        QVERIFY(about.wait(5000));
        // The first argument tells whether the check failed: false here, true in serviceFailures.
        // There is no version to name, yet the installer address is still passed on.
        QCOMPARE(about.at(0), (QList<QVariant>{false, QString(), false, m_server.url("/installer.exe")}));
        QTRY_COMPARE(dialog.contentLabel()->text(), TRText::instance()->text("k_upgrade_no_update_needed"));
        QVERIFY(!dialog.isVisible());
    }

    // On the ignore list: nothing shown and nothing fetched, mandatory or not.
    void ignoredReleaseStaysHidden()
    {
        offer("3.0.0", "1", "/installer.exe");
        Config::setList(CONFIG_ID_APP_UPGRADE_IGNORE_VERSION, {"3.0.0"});
        UpgradeDialog dialog(nullptr);
        dialog.startCheck();
        // The version label is filled for a hidden release too, so it marks the moment the reply
        // was handled. The 300 ms after it give a wrong window or download time to show up.
        QTRY_COMPARE(dialog.versionLabel()->text(), QString("version:3.0.0"));
        QTest::qWait(300);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(asked("/installer.exe"), 0);
    }

    // Downloaded at once; fetched over plain http it is not run, and the window says so.
    void mandatoryReleaseDownloadsAtOnce()
    {
        offer("3.1.0", "1", "/installer.exe");
        UpgradeDialog dialog(nullptr);
        dialog.startCheck();
        QTRY_VERIFY(dialog.isVisible());
        QVERIFY(!dialog.cancelButton()->isEnabled());
        // No click came before this, so the request started by itself. OK being enabled again
        // marks the end of the download, so m_started is not looked at too early.
        QTRY_COMPARE(asked("/installer.exe"), 1);
        QTRY_VERIFY(dialog.okButton()->isEnabled());
        QVERIFY(m_started.isEmpty());
        QVERIFY(dialog.isVisible());
        QVERIFY(dialog.contentLabel()->text().contains("未运行"));
        // The refused file is removed as well. Its path has to lie under the test's own home
        // folder, away from the files of the user.
        QVERIFY(!QFile::exists(upgradepaths::installerPath()));
        QVERIFY(upgradepaths::installerPath().startsWith(m_home.path()));
    }

    void failedDownloadsAreReported_data()
    {
        QTest::addColumn<QString>("installer");
        // No route has this name, so the server answers with a 404.
        QTest::newRow("404") << "/missing.exe";
        QTest::newRow("truncated") << "/short.exe";
        QTest::newRow("stalled") << "/stall.exe";
    }
    void failedDownloadsAreReported()
    {
        QFETCH(QString, installer);
        // Optional, so the download begins with the click on OK and not by itself.
        offer("3.0.0", "0", installer);
        UpgradeDialog dialog(nullptr);
        dialog.startCheck();
        QTRY_VERIFY(dialog.isVisible());
        QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
        // Disabled as soon as the click returns. It comes back together with the error text, so
        // the user can try again.
        QVERIFY(!dialog.okButton()->isEnabled());
        QTRY_COMPARE(dialog.contentLabel()->text(), TRText::instance()->text("k_upgrade_download_error"));
        QVERIFY(dialog.okButton()->isEnabled());
        QVERIFY(dialog.progressBar()->isHidden());
        QVERIFY(m_started.isEmpty());
        QVERIFY(dialog.isVisible());
    }

    void serviceFailures_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<bool>("retries");
        QTest::newRow("404") << "" << false;
        QTest::newRow("stalled") << "stall" << true;
    }
    void serviceFailures()
    {
        QFETCH(QString, route);
        QFETCH(bool, retries);
        // The stalled reply sends 2000 of its 4000 blanks and goes quiet, so the check ends by the
        // 2 second limit, within the 5 that wait() allows. After a stall the guard timer has to be
        // running, after a 404 it may not.
        if (route == "stall")
            m_server.set(kQuery, {200, QByteArray(4000, ' '), {}, -1, true});
        else
            m_server.set(kQuery, {404, {}, {}, -1, false});
        UpgradeDialog dialog(nullptr);
        QSignalSpy about(&dialog, &UpgradeDialog::iOSVersionCheckFinished);
        dialog.startCheck();
        dialog.checkAppVersion(true);
        QVERIFY(about.wait(5000));
        QCOMPARE(about.at(0).at(0).toBool(), true);
        QTRY_COMPARE(dialog.guardTimer()->isActive(), retries);
        QVERIFY(!dialog.isVisible());
    }

    // Opened by the user with no service to reach: the window ends with the error, while the
    // check at start-up (hidden window) says nothing.
    void unreachableServiceIsShownWhenOpened_data()
    {
        QTest::addColumn<bool>("opened");
        QTest::newRow("opened from the menu") << true;
        QTest::newRow("at start-up") << false;
    }
    void unreachableServiceIsShownWhenOpened()
    {
        QFETCH(bool, opened);
        Config::setString("upgrade.version_service_url", "http://127.0.0.1:9");
        // Puts the address back even when a failing comparison returns early; the later tests need
        // the local service.
        auto back = qScopeGuard([this] { Config::setString("upgrade.version_service_url", m_server.url()); });
        UpgradeDialog dialog(nullptr);
        if (opened)
            dialog.show();
        dialog.startCheck();
        QCOMPARE(dialog.contentLabel()->text(), TRText::instance()->text("k_upgrade_detecting"));
        // For the hidden window the expected text is there before the wait begins, so the QTRY
        // line passes at once. It is the pause and the second comparison below that would notice a
        // late error text.
        const QString expected = opened ? TRText::instance()->text("k_upgrade_detection_error")
                                        : TRText::instance()->text("k_upgrade_detecting");
        QTRY_COMPARE_WITH_TIMEOUT(dialog.contentLabel()->text(), expected, 10000);
        if (!opened) {
            QTest::qWait(1000); // a refused connection on this machine answers at once
            QCOMPARE(dialog.contentLabel()->text(), expected);
            QVERIFY(!dialog.isVisible());
        }
    }

    void unreadableReplyIsShown()
    {
        // A proper HTTP answer whose body is not JSON. The error text is set although the window
        // was not opened, unlike after the refused connection above.
        m_server.setJson(kQuery, "<html>");
        UpgradeDialog dialog(nullptr);
        dialog.startCheck();
        QTRY_COMPARE(dialog.contentLabel()->text(), TRText::instance()->text("k_upgrade_detection_error"));
    }

    void skippingAVersionRecordsItOnce()
    {
        offer("3.0.0", "0", "/installer.exe");
        UpgradeDialog dialog(nullptr);
        dialog.checkAppVersion(false);
        QTRY_VERIFY(dialog.isVisible());
        // Clicked near the left edge, where the box itself sits; the middle of a wide check box
        // may lie outside the part that reacts to the mouse.
        QTest::mouseClick(dialog.notPromptedBox(), Qt::LeftButton, {}, QPoint(10, 10));
        QVERIFY(dialog.notPromptedBox()->isChecked());
        // The box stays ticked, so the second round skips 3.0.0 again, and the list must still
        // hold a single entry.
        for (int round = 0; round < 2; ++round) {
            dialog.show();
            QTest::mouseClick(dialog.cancelButton(), Qt::LeftButton);
            QVERIFY(!dialog.isVisible());
        }
        Config::load();
        QCOMPARE(Config::getList(CONFIG_ID_APP_UPGRADE_IGNORE_VERSION), QStringList{"3.0.0"});
    }

    // Over https the whole installer is run and the studio closes; one that does not
    // start leaves the window open with a message.
    void installerOverHttps_data()
    {
        QTest::addColumn<bool>("starts");
        QTest::newRow("starts") << true;
        QTest::newRow("does not start") << false;
    }
    void installerOverHttps()
    {
        QFETCH(bool, starts);
#ifdef TF_SANITIZED_TLS
        QSKIP("OpenSSL's handshake stalls under the address sanitizer's slow unwinder");
#endif
        // Built before the guard and the dialog, so it outlives both, and its certificate is in
        // the default SSL configuration before the first request goes out.
        HttpTestServer secure(true);
        if (!secure.isTls())
            QSKIP("openssl could not make a test certificate");
        auto restore = useService(secure);
        secure.set("/installer.exe", {200, m_installer, {}, -1, false});
        // Mandatory and above 2.5.8, so the download runs without a click.
        secure.setJson(kQuery, QStringLiteral(R"({"state":1,"appversion":"4.0.0","update":"1","appurl":"%1"})")
                                   .arg(secure.url("/installer.exe"))
                                   .toUtf8());
        m_startWorks = starts;
        UpgradeDialog dialog(nullptr);
        dialog.startCheck();
        QTRY_VERIFY_WITH_TIMEOUT(!m_started.isEmpty(), 30000);
        Config::setString("upgrade.version_service_url", m_server.url());
        // Reset ahead of the comparisons, since a failing one returns at once and the value would
        // carry over to the next row.
        m_startWorks = true;
        QCOMPARE(m_started, QStringList{upgradepaths::installerPath()});
        // Whole in both rows: the file is handed to the hook only once it is complete, and a
        // failed start does not remove it.
        QFile installer(upgradepaths::installerPath());
        QVERIFY(installer.open(QIODevice::ReadOnly));
        QCOMPARE(installer.readAll(), m_installer);
        // "0" notes that an installer is still on the disk; deleteOldInstaller acts on it, as the
        // last test shows.
        QCOMPARE(Config::getString(CONFIG_ID_APP_UPGRADE_INSTALLER_DELETED), QString("0"));
        QFile record(upgradepaths::upgradeConfigPath());
        QVERIFY(record.open(QIODevice::ReadOnly));
        // The blank after the colon belongs to the indented form in which QJsonDocument writes; a
        // compact record would not match.
        QVERIFY(record.readAll().contains("\"version\": \"4.0.0\""));
        QCOMPARE(dialog.isVisible(), !starts);
        if (!starts) {
            QCOMPARE(dialog.contentLabel()->text(), QString("安装包无法启动"));
            QVERIFY(dialog.okButton()->isEnabled());
        }
    }

    // Over https too, an installer sent without a Content-Length is never run: a cut
    // transfer looks the same as a whole one.
    void installerWithoutLength_data()
    {
        QTest::addColumn<int>("framing");
        QTest::addColumn<int>("sendOnly");
        QTest::newRow("cut, no length") << int(HttpTestServer::CloseDelimited) << 10000;
        QTest::newRow("whole, no length") << int(HttpTestServer::CloseDelimited) << -1;
        // The 10000 bytes go out as chunks of 4096, 4096 and 1808, and the empty chunk that would
        // end the body is left out.
        QTest::newRow("cut, chunked") << int(HttpTestServer::Chunked) << 10000;
    }
    void installerWithoutLength()
    {
        QFETCH(int, framing);
        QFETCH(int, sendOnly);
#ifdef TF_SANITIZED_TLS
        QSKIP("OpenSSL's handshake stalls under the address sanitizer's slow unwinder");
#endif
        HttpTestServer secure(true);
        if (!secure.isTls())
            QSKIP("openssl could not make a test certificate");
        auto restore = useService(secure);
        // The data table carries the framing as an int, which QVariant knows without registration,
        // so it is cast back to the enum here.
        secure.set("/installer.exe", {200, m_installer, {}, sendOnly, false, HttpTestServer::Framing(framing)});
        secure.setJson(kQuery, QStringLiteral(R"({"state":1,"appversion":"4.0.0","update":"1","appurl":"%1"})")
                                   .arg(secure.url("/installer.exe"))
                                   .toUtf8());
        UpgradeDialog dialog(nullptr);
        dialog.startCheck();
        QTRY_COMPARE_WITH_TIMEOUT(secure.requests().count("/installer.exe"), 1, 30000);
        // Either outcome ends the wait, so an installer that was run by mistake fails on the next
        // line and not by running out of time.
        QTRY_VERIFY_WITH_TIMEOUT(dialog.okButton()->isEnabled() || !m_started.isEmpty(), 30000);
        QVERIFY(m_started.isEmpty());
        QCOMPARE(dialog.contentLabel()->text(), TRText::instance()->text("k_upgrade_download_error"));
        QVERIFY(!QFile::exists(upgradepaths::installerPath()));
    }

    // A hot fix is offered only for this studio version, a new revision and a higher
    // number; a skipped number is prepared but not shown.
    void hotfixOffers_data()
    {
        QTest::addColumn<QString>("appVersion");
        QTest::addColumn<int>("oldNumber");
        QTest::addColumn<QString>("oldHash");
        QTest::addColumn<QString>("skipped");
        QTest::addColumn<bool>("offered");
        QTest::addColumn<bool>("shown");
        // The newest fix has number 5 and revision h5; the rows vary its studio version and what
        // is installed. Going from 3 and h3 to 5 and h5 is an offer, while 5 to 5 is not higher
        // and h5 to h5 is no new revision.
        QTest::newRow("offered") << "2.5.8" << 3 << "h3" << "" << true << true;
        QTest::newRow("another studio version") << "2.5.9" << 3 << "h3" << "" << false << false;
        QTest::newRow("same revision") << "2.5.8" << 3 << "h5" << "" << false << false;
        QTest::newRow("number not higher") << "2.5.8" << 5 << "h3" << "" << false << false;
        // Only the exact number hides a fix: skipping 5 keeps 5 from being shown, skipping 4 does
        // not.
        QTest::newRow("this number skipped") << "2.5.8" << 3 << "h3" << "5" << true << false;
        QTest::newRow("older number skipped") << "2.5.8" << 3 << "h3" << "4" << true << true;
    }
    void hotfixOffers()
    {
        QFETCH(QString, appVersion);
        QFETCH(int, oldNumber);
        QFETCH(QString, oldHash);
        QFETCH(QString, skipped);
        QFETCH(bool, offered);
        QFETCH(bool, shown);
        Config::setString(CONFIG_ID_HOTFIX_IGNORE_VERSION, skipped);
        UpgradeDialog dialog(nullptr);
        Hotfix::UpdateInfo installed;
        installed.Version = oldNumber;
        installed.AppVersion = "2.5.8";
        installed.Hash = oldHash;
        Hotfix::UpdateInfo newest;
        newest.Version = 5;
        newest.AppVersion = appVersion;
        newest.Hash = "h5";
        newest.Description = {{"zh_cn", "修复"}, {"en", "fixes"}};
        // Called directly with made-up data, so no request is involved and the state of the dialog
        // can be read right after the call.
        dialog.onHotfix_checkResult(installed, newest);
        QCOMPARE(dialog.isVisible(), shown);
        if (!offered) {
            QCOMPARE(dialog.contentLabel()->text(), TRText::instance()->text("k_upgrade_no_update_needed"));
            QCOMPARE(dialog.okAction(), 1);
            return;
        }
        QCOMPARE(dialog.okAction(), 2);
        QCOMPARE(dialog.titleLabel()->text(), QString("发现新资源"));
        QCOMPARE(dialog.versionLabel()->text(), QString("version:5"));
        QCOMPARE(dialog.contentLabel()->text(), QString("fixes"));
        if (!shown)
            return;
        // Skipping it records the number.
        dialog.notPromptedBox()->setChecked(true);
        QTest::mouseClick(dialog.cancelButton(), Qt::LeftButton);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(Config::getString(CONFIG_ID_HOTFIX_IGNORE_VERSION), QString("5"));
        // Hot fixes keep the skipped number under a key of their own. The list of studio releases
        // was emptied by init() and has to stay that way, or a hot fix number could end up among
        // release versions.
        QVERIFY(Config::getList(CONFIG_ID_APP_UPGRADE_IGNORE_VERSION).isEmpty());
    }

    // One question per supported controller type, under its model code; a newer
    // release of the right model replaces the local file, the others leave theirs.
    void firmwareChecks()
    {
        // The argument is a controller type: 5 goes with the model code RK4400 and 2 with RK4407.
        const QString rk4400 = CommonHelper::firmwarePath(5);
        const QString rk4407 = CommonHelper::firmwarePath(2);
        QVERIFY(writeImage(rk4400, firmwareImage("RK4400", 1, 2, 0)));
        QVERIFY(writeImage(rk4407, firmwareImage("RK4407", 2, 0, 0)));
#ifdef TF_SANITIZED_TLS
        QSKIP("OpenSSL's handshake stalls under the address sanitizer's slow unwinder");
#endif
        // Firmware images come over https only.
        HttpTestServer secure(true);
        if (!secure.isTls())
            QSKIP("openssl could not make a test certificate");
        // Newer than the local 1.2.0 when compared part by part, as 10 is above 2. Compared as
        // text, 1.10.0 would sort lower and the update would be missed.
        const QByteArray newer = firmwareImage("RK4400", 1, 10, 0);
        secure.set("/fw/RK4400.bin", {200, newer, {}, -1, false});
        secure.set("/fw/RK4407.bin", {200, firmwareImage("RK4407", 2, 0, 0), {}, -1, false});
        m_server.setJson("/app/version?appid=RK4400", QStringLiteral(R"({"state":1,"appversion":"1.10.0","appurl":"%1"})")
                                                          .arg(secure.url("/fw/RK4400.bin")).toUtf8());
        m_server.setJson("/app/version?appid=RK4407", QStringLiteral(R"({"state":1,"appversion":"2.0.0","appurl":"%1"})")
                                                          .arg(secure.url("/fw/RK4407.bin")).toUtf8());
        // Earlier tests have filled the log already, so only what arrives after this point is
        // compared.
        const int before = m_server.requests().size();
        UpgradeDialog dialog(nullptr);
        QSignalSpy ended(&dialog, &UpgradeDialog::firmwareCheckEnded);
        dialog.checkFirmwareUpdates();
        // One signal per question. There are seven questions but six different ids in the list
        // below, because RK4404 is asked for twice.
        QTRY_COMPARE_WITH_TIMEOUT(ended.size(), 7, 10000);
        QStringList asked = m_server.requests().mid(before);
        asked.removeAll("/fw/RK4400.bin");
        // Sorted so that the comparison does not depend on the order in which the questions
        // arrive.
        asked.sort();
        QCOMPARE(asked, (QStringList{"/app/version?appid=JX4404", "/app/version?appid=RK4400",
                                     "/app/version?appid=RK4404", "/app/version?appid=RK4404",
                                     "/app/version?appid=RK4405", "/app/version?appid=RK4407",
                                     "/app/version?appid=VD7404"}));
        QMap<QString, QPair<int, bool>> outcome;
        for (const QList<QVariant> &signal : qAsConst(ended))
            outcome.insert(signal.at(0).toString(), {signal.at(1).toInt(), signal.at(2).toBool()});
        // The number is 0 for a check that went through and 1 for one that failed, as for JX4404,
        // which has no route and gets a 404. The flag tells whether the local file was replaced:
        // RK4400 went from 1.2.0 to 1.10.0, while RK4407 is 2.0.0 on both sides.
        QCOMPARE(outcome.value("RK4400"), qMakePair(0, true));
        QCOMPARE(outcome.value("RK4407"), qMakePair(0, false));
        QCOMPARE(outcome.value("JX4404"), qMakePair(1, false));
        QCOMPARE(readImage(rk4400), newer);
        QCOMPARE(readImage(rk4407), firmwareImage("RK4407", 2, 0, 0));
        QFile::remove(rk4400);
        QFile::remove(rk4407);
    }

    void oldInstallerIsRemovedOnce()
    {
        QFile file(upgradepaths::installerPath());
        // Opening for writing is enough to leave an empty file at the path. It is closed before
        // the removal because Windows does not delete a file that is still open.
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        Config::setString(CONFIG_ID_APP_UPGRADE_INSTALLER_DELETED, "0");
        UpgradeDialog dialog(nullptr);
        // Acts on the "0" set above, which marks a removal as pending; afterwards the mark has to
        // read "1".
        dialog.deleteOldInstaller();
        QVERIFY(!QFile::exists(upgradepaths::installerPath()));
        QCOMPARE(Config::getString(CONFIG_ID_APP_UPGRADE_INSTALLER_DELETED), QString("1"));
    }
};

// The macro creates the application before the test object, so the server member has one to work
// with as soon as it is built.
QTEST_MAIN(TestUpgradeDialog)
#include "tst_dialog.moc"

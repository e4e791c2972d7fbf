/*
 * Drives the about box with real clicks and compares what reaches the outside: requests counted by
 * the test server, addresses given to a recording browser hook, and toasts sampled by a timer. The
 * service address is set once in initTestCase(), while toasts and opened addresses are cleared
 * before each row. Server replies and request counts carry over between tests, so the tests
 * compare against a count taken at their start. Tests that write beside the program remove their
 * files through scope guards, and main() prepares the environment and Bluetooth before the fixture
 * exists.
 */
#include "../comm/blesimprocess.h"
#include "../common/testhome.h"
#include "../upgrade/httptestserver.h"

#include "aboutdialog.h"
#include "aboutpanel.h"
#include "bluetoothinstance.h"
#include "bluetoothwinrt.h"
#include "commonhelper.h"
#include "config.h"
#include "fwupgradedialog.h"
#include "hotfix.h"
#include "httpdownloadqt.h"
#include "httprequestqt.h"
#include "language.h"
#include "notificationwidget.h"
#include "protocol.h"
#include "setting.h"
#include "trtext.h"
#include "upgradedialog.h"
#include "zvbutton.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Has to match the path and query that queryUrl() builds for the studio's id. Percent-encoding
// leaves letters and dots as they are.
const QString kStudioQuery = QStringLiteral("/app/version?appid=com.zelvorine.tessera");

// A firmware image with the compact header of the Bluetooth controllers: version at 32, id at 80.
QByteArray compactImage(const QByteArray &p_projectId, quint8 p_major, quint8 p_minor, quint8 p_patch)
{
    QByteArray image(4096, '\x33');
    // The version is stored lowest part first: 1.2.0 becomes the bytes 0, 2, 1, 0 at offsets 32 to
    // 35.
    image[32] = char(p_patch);
    image[33] = char(p_minor);
    image[34] = char(p_major);
    image[35] = 0;
    // Ids must fit in 20 bytes. leftJustified() pads but doesn't cut by default, so a longer id
    // would make the image grow.
    image.replace(80, 20, p_projectId.leftJustified(20, '\0'));
    return image;
}

bool writeFile(const QString &p_path, const QByteArray &p_data)
{
    QFile file(p_path);
    // A short write counts as failure as well, so a test can't go on with half a file.
    return file.open(QIODevice::WriteOnly) && file.write(p_data) == p_data.size();
}

QByteArray release(const QString &p_version, const QString &p_url)
{
    // State 1 marks success for parseVersionReply(); the fields left out here parse as empty or 0.
    return QJsonDocument(QJsonObject{{"state", 1}, {"appversion", p_version}, {"appurl", p_url}}).toJson();
}

FWUpgradeDialog *firmwareWindow()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        auto *dialog = qobject_cast<FWUpgradeDialog *>(widget);
        // Hidden windows are passed over, so the result is null until a firmware window is really
        // on screen, which lets callers poll it.
        if (dialog && dialog->isVisible())
            return dialog;
    }
    return nullptr;
}

} // namespace

// The about box's update corner as a user meets it: clicks on its update link against a
// version service on the loopback, on its firmware button with and without a controller
// linked over Bluetooth LE (the simulator in its own process), and its resource line read
// from the updater's record beside the program.
class TestAboutPanel : public QObject
{
    Q_OBJECT

    HttpTestServer m_server;
    QStringList m_toasts;
    QTimer m_toastWatch;
    QList<QUrl> m_opened;

    bool toasted(const QString &p_text) const
    {
        // A substring is enough, because one entry joins the texts of all labels in a toast.
        for (const QString &toast : m_toasts)
            if (toast.contains(p_text))
                return true;
        return false;
    }
    static void click(QPushButton *p_button)
    {
        QTest::mouseClick(p_button, Qt::LeftButton, {}, p_button->rect().center());
    }

private slots:
    void initTestCase()
    {
        // The local version that the replies in updateLink_data() are newer than, equal to or
        // older than.
        QCoreApplication::setApplicationVersion("2.5.8");
        Config::init();
        // Must be set before a click, since serviceUrl() reads it when the query is built and
        // would otherwise fall back to the default service.
        Config::setString("upgrade.version_service_url", m_server.url());
        TRText::instance()->init();
        HttpRequestQt::setStallTimeout(1000);
        HttpDownloadqt::setStallTimeout(1000);
        // Records the address instead of starting a browser, and returns true to report that it
        // opened. The hook captures this fixture, so it mustn't be called once the fixture is
        // gone.
        setting::AboutPanel::browser() = [this](const QUrl &p_url) {
            m_opened << p_url;
            return true;
        };
        connect(&m_toastWatch, &QTimer::timeout, this, [this] {
            NotificationWidget *toast = NotificationWidget::current();
            if (!toast)
                return;
            QStringList texts;
            for (QLabel *label : toast->findChildren<QLabel *>())
                texts << label->text();
            const QString joined = texts.join('|');
            // The same toast is seen by many ticks, so only a change of text is added: A, A, B is
            // stored as A, B.
            if (m_toasts.isEmpty() || m_toasts.last() != joined)
                m_toasts << joined;
        });
        m_toastWatch.start(5);
    }
    void init()
    {
        // Runs before every data row too, so a toast from one row can't satisfy the next.
        m_toasts.clear();
        m_opened.clear();
    }

    // The link asks the service; a newer studio opens its page in the browser, a current one
    // and every failure say so in a toast. Only a web address is handed to the browser.
    void updateLink_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("toast");
        QTest::addColumn<QString>("opened");
        const QString latest = QString::fromUtf8("已经是最新版本");
        const QString detection = QString::fromUtf8("版本号检测错误");
        const QString page = QStringLiteral("https://example.invalid/tessera-3.0.0.exe");
        QTest::newRow("newer studio") << release("3.0.0", page) << QString() << page;
        QTest::newRow("current studio") << release("2.5.8", page) << latest << QString();
        QTest::newRow("older studio") << release("2.4.0", QString()) << latest << QString();
        QTest::newRow("reply not JSON") << QByteArray("<html>busy</html>") << detection << QString();
        // The version is newer, so only the address scheme can be what turns this offer down.
        QTest::newRow("local program as address") << release("3.0.0", "file:///usr/bin/xterm") << detection << QString();
        // The empty reply is a marker: updateLink() answers it with status 404.
        QTest::newRow("no service") << QByteArray() << "Not Found" << QString();
    }
    void updateLink()
    {
        QFETCH(QByteArray, reply);
        QFETCH(QString, toast);
        QFETCH(QString, opened);
        if (reply.isEmpty())
            m_server.set(kStudioQuery, {404, "gone", {}, -1, false});
        else
            m_server.setJson(kStudioQuery, reply);
        // Taken before the box is built, so a request sent by its construction or display would
        // show up in the comparison below.
        const int asked = m_server.requests().count(kStudioQuery);
        aboutDialog box;
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QPushButton *link = box.panel()->updateLink();
        QVERIFY(link->isVisible());
        QCOMPARE(link->text(), TRText::instance()->text("k_app_upgrade"));
        // Nothing is asked before the link is used.
        QCOMPARE(m_server.requests().count(kStudioQuery), asked);
        QVERIFY(!box.panel()->upgradeDialog()->isVisible());
        click(link);
        // The request arriving says nothing yet about its reply, so the outcome is polled for
        // separately.
        QTRY_COMPARE(m_server.requests().count(kStudioQuery), asked + 1);
        if (opened.isEmpty()) {
            QTRY_VERIFY(toasted(toast));
            // Gives a late browser call time to arrive; checking at once could pass too early.
            QTest::qWait(50);
            QVERIFY(m_opened.isEmpty());
        } else {
            // Comparing the whole list also fails on an extra or different address.
            QTRY_COMPARE(m_opened, QList<QUrl>{QUrl(opened)});
        }
        QVERIFY(!box.panel()->upgradeDialog()->isVisible());
    }

    // Without a controller the button says how to link one and nothing is asked.
    void firmwareButtonWithoutAController()
    {
        // Counts requests for any path, so a firmware query would be noticed as well as a studio
        // one.
        const int asked = m_server.requests().size();
        aboutDialog box;
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QCOMPARE(box.panel()->firmwareButton()->text(), TRText::instance()->text("k_firmware_update"));
        click(box.panel()->firmwareButton());
        QTRY_VERIFY(toasted(QString::fromUtf8("请使用蓝牙连接机器人")));
        QVERIFY(!firmwareWindow());
        QVERIFY(box.isVisible());
        QCOMPARE(m_server.requests().size(), asked);
    }

    // With a controller linked the button hands over to the firmware window, which asks the
    // controller for its firmware and fetches the newest release of it into the cache.
    void firmwareButtonAsksTheLinkedController()
    {
        const QString cacheRoot = QCoreApplication::applicationDirPath() + "/firmwares";
        // Set up before the skips and checks below, because those return early and the cache
        // folder would then stay beside the program.
        auto clean = qScopeGuard([cacheRoot] { QDir(cacheRoot).removeRecursively(); });
#ifdef TF_SANITIZED_TLS
        QSKIP("OpenSSL's handshake stalls under the address sanitizer's slow unwinder");
#endif
        // Firmware images come over https only.
        HttpTestServer secure(true);
        if (!secure.isTls())
            QSKIP("openssl could not make a test certificate");
        CommonHelper::instance()->setControllerType(12, false);
        secure.set("/fw120.bin", {200, compactImage("ZVSIM1", 1, 2, 0), {}, -1, false});
        // The id in this query has to be the one the simulated controller reports; the check of
        // firmwareId() below confirms it. The offered version matches the one inside the image.
        m_server.setJson("/app/version?appid=ZVSIM1", release("1.2.0", secure.url("/fw120.bin")));
        BleSimProcess sim;
        QVERIFY(sim.start("zelvorine-about"));
        BluetoothInstance::instance()->connectToDevice(sim.address());
        QTRY_VERIFY_WITH_TIMEOUT(BluetoothInstance::instance()->isConnected(), 5000);

        // The box deletes itself on closing, and QPointer then turns null, so the test can wait
        // for that without touching a dead object.
        QPointer<aboutDialog> box = new aboutDialog;
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->open();
        QVERIFY(QTest::qWaitForWindowExposed(box));
        click(box->panel()->firmwareButton());
        QTRY_VERIFY(firmwareWindow());
        FWUpgradeDialog *window = firmwareWindow();
        // The modal box makes way for the firmware window.
        QTRY_VERIFY(!box);
        // The long wait covers a chain of steps: the controller's answer, the version query and
        // the download over TLS.
        QTRY_COMPARE_WITH_TIMEOUT(window->versionLabel()->text(), QString("V1.2.0"), 10000);
        QVERIFY(sim.framesIn().size() >= 1);
        // Byte 2 of a frame holds the command. Looking at the first frame shows that the firmware
        // request was the first thing sent.
        QCOMPARE(quint8(sim.framesIn().first().at(2)), quint8(protocol::CmdFirmwareInfo));
        QCOMPARE(FWUpgradeDialog::firmwareId(), QString("ZVSIM1"));
        QFile cache(FWUpgradeDialog::firmwareFilePath());
        QVERIFY(cache.open(QIODevice::ReadOnly));
        // Compares every byte, so a cut or altered download fails even when the shown version is
        // right.
        QCOMPARE(cache.readAll(), compactImage("ZVSIM1", 1, 2, 0));
        QTest::mouseClick(window->closeButton(), Qt::LeftButton);
        QVERIFY(!window->isVisible());
        delete window;
        // The Bluetooth instance is shared by the whole process; a link left open would reach
        // later tests.
        BluetoothInstance::instance()->disconnectDevice();
        QTRY_VERIFY(!BluetoothInstance::instance()->isConnected());
    }

    // The resource line: blank without the updater; with it, the installed version when the
    // record's check sum holds, else "资源错误".
    void resourceLine_data()
    {
        QTest::addColumn<bool>("updater");
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<QString>("line");
        Hotfix::UpdateInfo info;
        info.Version = 12;
        info.AppVersion = "2.5.8";
        info.Hash = "4f2a";
        // The check sum is computed from the info above, so the three values must be the same in
        // both places.
        QJsonObject valid{{"Version", 12}, {"AppVersion", "2.5.8"}, {"Hash", "4f2a"}, {"CheckSum", info.checkSum()}};
        QJsonObject tampered = valid;
        // Changes the version but keeps the check sum made for 12, so the record no longer agrees
        // with itself.
        tampered["Version"] = 13;
        const QByteArray validJson = QJsonDocument(valid).toJson();
        QTest::newRow("no updater") << false << validJson << QString();
        QTest::newRow("valid") << true << validJson << QString::fromUtf8("资源: 12");
        QTest::newRow("tampered") << true << QJsonDocument(tampered).toJson() << QString::fromUtf8("资源: 资源错误");
        // resourceLine() writes no file for an empty record.
        QTest::newRow("no record") << true << QByteArray() << QString::fromUtf8("资源: 资源错误");
        QTest::newRow("not JSON") << true << QByteArray("{Version: 12") << QString::fromUtf8("资源: 资源错误");
        // What the build puts beside the studio, as the package ships it.
        QFile shipped(QStringLiteral(TF_SHIPPED_UPDATE_INFO));
        QVERIFY(shipped.open(QIODevice::ReadOnly));
        QTest::newRow("as shipped") << true << shipped.readAll()
                                   << QString::fromUtf8("资源: %1").arg(TF_SHIPPED_RESOURCE_VERSION);
    }
    // The update link and the firmware button show their whole words on the box's picture in
    // every language the studio speaks.
    void panelFitsTheBox_data()
    {
        QTest::addColumn<int>("language");
        QTest::newRow("zh_CN") << 1;
        QTest::newRow("en") << 2;
        QTest::newRow("zh_TW") << 3;
        QTest::newRow("fr") << 4;
        QTest::newRow("ko") << 5;
    }
    void panelFitsTheBox()
    {
        QFETCH(int, language);
        Language::instance()->loadTranslator(language);
        TRText::instance()->init();
        // Language and TRText are shared by the process, so the guard restores language 1 even
        // when a check fails; later tests compare Chinese text.
        auto back = qScopeGuard([] {
            Language::instance()->loadTranslator(1);
            TRText::instance()->init();
        });
        aboutDialog box;
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        const QRect card(0, 0, 400, 210); // the box's picture
        for (QPushButton *button : box.findChildren<QPushButton *>()) {
            // Buttons without text have no words to cut off, and hidden ones take no room on the
            // picture.
            if (button->text().isEmpty() || !button->isVisibleTo(&box))
                continue;
            // A button's position is relative to its parent, so nested buttons must be mapped to
            // the box before comparing with the card.
            const QRect at(button->mapTo(&box, QPoint(0, 0)), button->size());
            QVERIFY2(card.contains(at), qPrintable(button->text()));
            // The size hint is the width the button wants for its text and frame; anything
            // narrower may clip a long translation.
            QVERIFY2(button->width() >= button->sizeHint().width(), qPrintable(button->text()));
        }
    }

    void resourceLine()
    {
        QFETCH(bool, updater);
        QFETCH(QByteArray, record);
        const QString folder = QCoreApplication::applicationDirPath();
        // The result is dropped; keep the call ahead of the line that copies updaterPath.
        Hotfix::updaterExists();
        const QString updaterPath = Hotfix::updaterPath;
        const QString recordPath = folder + "/UpdateInfo.json";
        // Removing both files after each row keeps a record or updater from leaking into the next.
        // Removing a file that was never written merely returns false.
        auto clean = qScopeGuard([updaterPath, recordPath] {
            QFile::remove(updaterPath);
            QFile::remove(recordPath);
        });
        if (updater)
            QVERIFY(writeFile(updaterPath, "#!/bin/sh\n"));
        if (!record.isEmpty())
            QVERIFY(writeFile(recordPath, record));
        QTEST(setting::AboutPanel::resourceLine(), "line");
        aboutDialog box;
        // The label is checked as well as the static function, so a box that shows something else
        // fails.
        QTEST(box.resourceLabel()->text(), "line");
    }
};

int main(int argc, char **argv)
{
    TestHome home;
    QTemporaryDir folder;
    // Set in this process's environment, which child processes inherit by default, so it has to
    // come before a simulator starts.
    qputenv("TF_BLE_SIM_DIR", folder.path().toLocal8Bit());
    QApplication app(argc, argv);
    // The library path is set before createInstance(), so it is already in place when the
    // Bluetooth instance is made.
    BluetoothWinRT::setLibraryPath(QStringLiteral(TF_BLUETOOTH_API));
    BluetoothInstance::createInstance();
    Setting::instance()->commTcp = false;
    int result = 0;
    {
        // The inner scope destroys the fixture, with its server and timer, while the application
        // and the Bluetooth instance still exist.
        TestAboutPanel test;
        result = QTest::qExec(&test, argc, argv);
    }
    BluetoothInstance::destroyInstance();
    return result;
}

#include "tst_aboutpanel.moc"

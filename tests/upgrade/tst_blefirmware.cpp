/*
 * Drives FWUpgradeDialog through a whole firmware lookup: a simulated controller in another
 * process answers over Bluetooth, a plain http server plays the version service and an https one
 * hands out the images. The main test sets a release with offer, starts the dialog and judges it
 * by its labels, the cache file, the server logs and the toasts that a timer has collected. The
 * controller type, the firmware id and the request logs outlive a single test, so the order of the
 * slots matters. main prepares the environment and the Bluetooth instance before the test object
 * exists and takes the instance down after it.
 */
#include "httptestserver.h"
#include "../comm/blesimprocess.h"
#include "../common/testhome.h"

#include "bluetoothinstance.h"
#include "bluetoothwinrt.h"
#include "commonhelper.h"
#include "config.h"
#include "fwupgradedialog.h"
#include "httpdownloadqt.h"
#include "httprequestqt.h"
#include "notificationwidget.h"
#include "protocol.h"
#include "setting.h"
#include "trtext.h"
#include "zvbutton.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A firmware image with the compact header: version at 32, project id at 80.
QByteArray compactImage(const QByteArray &p_projectId, quint8 p_major, quint8 p_minor, quint8 p_patch)
{
    // The version stands lowest part first: 1.2.0 is stored as 00 02 01 00 at 32 to 35. The id is
    // filled up with zero bytes to exactly 20, so replace() keeps the image at 4096 bytes.
    QByteArray image(4096, '\x33');
    image[32] = char(p_patch);
    image[33] = char(p_minor);
    image[34] = char(p_major);
    image[35] = 0;
    image.replace(80, 20, p_projectId.leftJustified(20, '\0'));
    return image;
}

QByteArray readAll(const QString &p_path)
{
    QFile file(p_path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}

// The Bluetooth firmware window against the simulated controller in its own
// process and a local version service: the controller's firmware is found,
// the newest release of it downloaded, checked and cached.
class TestBleFirmware : public QObject
{
    Q_OBJECT

    HttpTestServer m_server;
    // Firmware images come over https only.
    HttpTestServer m_files{true};
    // Toast texts in the order seen, filled by m_toastWatch. It is emptied before each test and
    // between the steps of the long one, so that an old toast cannot satisfy a later check.
    QStringList m_toasts;
    QTimer m_toastWatch;
    // The server matches this with its query, so only this id has an answer; other ids get a 404.
    const QString m_query = QStringLiteral("/app/version?appid=ZVSIM1");

    // Makes the service name p_version as the newest release for ZVSIM1. With p_secure false the
    // download address points at the plain http server.
    void offer(const QString &p_version, const QString &p_file, bool p_secure = true)
    {
        m_server.setJson(m_query, QStringLiteral(R"({"state":1,"appversion":"%1","appurl":"%2"})")
                                      .arg(p_version, (p_secure ? m_files : m_server).url(p_file))
                                      .toUtf8());
    }
    bool toasted(const QString &p_text) const
    {
        for (const QString &toast : m_toasts)
            if (toast.contains(p_text))
                return true;
        return false;
    }
    void cleanCache()
    {
        // The cache lies beside the test program and would outlast the run; an image left in it
        // could make an offered release look current already.
        QDir(QCoreApplication::applicationDirPath() + "/firmwares").removeRecursively();
    }

private slots:
    void initTestCase()
    {
        Config::init();
        Config::setString("upgrade.version_service_url", m_server.url());
        TRText::instance()->init();
        HttpRequestQt::setStallTimeout(1000);
        HttpDownloadqt::setStallTimeout(1000);
        // Type 12 is one of those whose image has the compact header that compactImage writes.
        CommonHelper::instance()->setControllerType(12, false);
        // A toast may be gone before a test looks for it, so its label texts are polled every 5 ms
        // and kept, joined with "|". One that stays up is logged once, as only a change from the
        // last entry is added.
        connect(&m_toastWatch, &QTimer::timeout, this, [this] {
            NotificationWidget *toast = NotificationWidget::current();
            if (!toast)
                return;
            QStringList texts;
            for (QLabel *label : toast->findChildren<QLabel *>())
                texts << label->text();
            const QString joined = texts.join('|');
            if (m_toasts.isEmpty() || m_toasts.last() != joined)
                m_toasts << joined;
        });
        m_toastWatch.start(5);
        // Both servers hold the same files, so when a plain http download is refused the cause is
        // the address and not an absent file. short.bin announces 4096 bytes and sends 50;
        // other.bin carries the project id of another controller.
        for (HttpTestServer *server : {&m_files, &m_server}) {
            server->set("/fw120.bin", {200, compactImage("ZVSIM1", 1, 2, 0), {}, -1, false});
            server->set("/fw130.bin", {200, compactImage("ZVSIM1", 1, 3, 0), {}, -1, false});
            server->set("/other.bin", {200, compactImage("VD4404", 1, 4, 0), {}, -1, false});
            server->set("/short.bin", {200, compactImage("ZVSIM1", 1, 4, 0), {}, 50, false});
        }
        cleanCache();
    }
    void cleanupTestCase() { cleanCache(); }
    void init() { m_toasts.clear(); }

    // Has to stay ahead of the tests that reach the service, because it expects an empty request
    // log and the log is never cleared. start(1, ...) gets the id from the connected controller,
    // while start(2, id) takes the one given.
    void askingWithoutALinkSaysSo()
    {
        FWUpgradeDialog dialog(nullptr);
        dialog.start(1, QString());
        QTRY_VERIFY(toasted("请使用蓝牙连接机器人"));
        QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
        QVERIFY(m_server.requests().isEmpty());
    }

    // The firmware id becomes a folder of the cache: letters, digits, "_" and "-" only.
    void unsafeFirmwareIdIsRefused_data()
    {
        QTest::addColumn<QString>("id");
        QTest::newRow("parent folders") << "../../etc";
        // A pattern ending in $ could let this one through, since $ also matches before a final
        // line break.
        QTest::newRow("trailing line break") << "ZVSIM1\n";
        QTest::newRow("inner blank") << "ZV SIM1";
        QTest::newRow("empty") << "";
    }
    void unsafeFirmwareIdIsRefused()
    {
        QFETCH(QString, id);
        // The log is shared by the whole run, so the size is compared with the one from before.
        // The extra 100 ms below give a wrong request time to arrive.
        const int asked = m_server.requests().size();
        FWUpgradeDialog dialog(nullptr);
        dialog.start(2, id);
        QTRY_VERIFY(FWUpgradeDialog::firmwareId().isEmpty());
        QTRY_VERIFY(toasted("未读出固件类型"));
        QTest::qWait(100);
        QCOMPARE(m_server.requests().size(), asked);
    }

    void findsDownloadsAndCachesTheNewestFirmware()
    {
#ifdef TF_SANITIZED_TLS
        QSKIP("OpenSSL's handshake stalls under the address sanitizer's slow unwinder");
#endif
        if (!m_files.isTls())
            QSKIP("openssl could not make a test certificate");
        BleSimProcess sim;
        QVERIFY(sim.start("zelvorine-fw"));
        // The link has to be up before the dialog opens, because mode 1 asks the controller for
        // its firmware id.
        BluetoothInstance::instance()->connectToDevice(sim.address());
        QTRY_VERIFY_WITH_TIMEOUT(BluetoothInstance::instance()->isConnected(), 5000);

        offer("1.2.0", "/fw120.bin");
        QWidget window;
        FWUpgradeDialog *dialog = FWUpgradeDialog::open(&window, 1, QString());
        QSignalSpy cached(dialog, &FWUpgradeDialog::firmwareCacheUpdated);
        QVERIFY(cached.wait(8000));
        QVERIFY(sim.framesIn().size() >= 1);
        // Byte 2 of a frame holds the command; the casts keep a signed char from comparing as a
        // negative number.
        QCOMPARE(quint8(sim.framesIn().last().at(2)), quint8(protocol::CmdFirmwareInfo));
        QCOMPARE(FWUpgradeDialog::firmwareId(), QString("ZVSIM1"));
        QVERIFY(dialog->messageLabel()->text().contains("ZVSIM1"));
        const QString cache = FWUpgradeDialog::firmwareFilePath();
        QVERIFY(cache.endsWith("/firmwares/artisan/ZVSIM1/UPDATE.bin"));
        QCOMPARE(readAll(cache), compactImage("ZVSIM1", 1, 2, 0));
        QCOMPARE(dialog->versionLabel()->text(), QString("V1.2.0"));
        QVERIFY(dialog->versionLabel()->isVisibleTo(dialog));

        // Current already: nothing fetched.
        m_toasts.clear();
        // The service still offers 1.2.0, which now equals the cached version:
        // firmwareCacheUpdated comes again, but the number of image downloads may not move.
        const int asked = m_files.requests().count("/fw120.bin");
        dialog->start(1, QString());
        QVERIFY(cached.wait(8000));
        QTRY_VERIFY(toasted("当前已是最新版本"));
        QCOMPARE(m_files.requests().count("/fw120.bin"), asked);

        // A release for another controller, or one cut short, leaves the cache as it was.
        for (const QString &file : {QStringLiteral("/other.bin"), QStringLiteral("/short.bin")}) {
            // 1.4.0 is above the cached 1.2.0, so both files are really requested and turned down
            // only afterwards, one for its project id and the other for having 50 of 4096 bytes.
            m_toasts.clear();
            offer("1.4.0", file);
            dialog->start(1, QString());
            QTRY_VERIFY_WITH_TIMEOUT(m_files.requests().contains(file), 8000);
            QTRY_VERIFY(toasted(file == "/other.bin" ? "固件错误" : "下载安装包失败"));
            QCOMPARE(readAll(cache), compactImage("ZVSIM1", 1, 2, 0));
        }
        // A newer release at a plain http address is not fetched at all.
        m_toasts.clear();
        // The image would fit, with the right project id, and m_server does hold it; only the http
        // address speaks against it.
        offer("1.4.0", "/fw130.bin", false);
        dialog->start(1, QString());
        QTRY_VERIFY_WITH_TIMEOUT(toasted("下载安装包失败"), 8000);
        QVERIFY(!m_server.requests().contains("/fw130.bin"));
        QCOMPARE(readAll(cache), compactImage("ZVSIM1", 1, 2, 0));

        // 1.3.0 is below the 1.4.0 of the failed tries but above the cached 1.2.0. That it is
        // taken shows that those tries left no higher version behind.
        offer("1.3.0", "/fw130.bin");
        dialog->start(1, QString());
        QVERIFY(cached.wait(8000));
        QCOMPARE(dialog->versionLabel()->text(), QString("V1.3.0"));

        // The checks before a transfer pass; the link has no transfer to offer.
        m_toasts.clear();
        QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
        QTRY_VERIFY(toasted("该功能暂不可用"));
        QTest::mouseClick(dialog->closeButton(), Qt::LeftButton);
        QVERIFY(!dialog->isVisible());
        // The Bluetooth instance is shared by the process, so the link is closed here for the
        // tests that follow, which work without one.
        BluetoothInstance::instance()->disconnectDevice();
        QTRY_VERIFY(!BluetoothInstance::instance()->isConnected());
    }

    // The cached header is read where the current controller type puts it.
    void cachedHeaderFollowsTheControllerType_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("shown");
        QTest::newRow("compact type 12") << 12 << "V1.1.1";
        QTest::newRow("compact type 21") << 21 << "V1.1.1";
        QTest::newRow("standard type 1") << 1 << "V2.2.2";
        QTest::newRow("standard type 19") << 19 << "V2.2.2";
    }
    void cachedHeaderFollowsTheControllerType()
    {
        QFETCH(int, type);
        // The image carries two headers that differ in version: 1.1.1 in the compact place and
        // 2.2.2 at 512, each with the same id at its own offset. The label therefore tells which
        // place was read.
        QByteArray image = compactImage("ZVSIM2", 1, 1, 1);
        image.replace(512, 4, QByteArray::fromHex("02020200"));
        image.replace(516, 20, QByteArray("ZVSIM2").leftJustified(20, '\0'));
        const QString cache = QCoreApplication::applicationDirPath() + "/firmwares/artisan/ZVSIM2/UPDATE.bin";
        QDir().mkpath(QFileInfo(cache).absolutePath());
        QFile file(cache);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(image);
        file.close();
        CommonHelper::instance()->setControllerType(type, false);
        FWUpgradeDialog dialog(nullptr);
        dialog.start(2, "ZVSIM2");
        QTRY_VERIFY(m_server.requests().contains("/app/version?appid=ZVSIM2"));
        // Set back ahead of the comparisons, since a failing one leaves the slot at once and the
        // type is shared by the process.
        CommonHelper::instance()->setControllerType(12, false);
        QTEST(dialog.versionLabel()->text(), "shown");
        QCOMPARE(dialog.localVersion(), dialog.versionLabel()->text().mid(1));
        // ZVSIM2 has no route, so the version query ends in a 404, which is reported as a network
        // error; the local version is shown all the same.
        QTRY_VERIFY(toasted("固件版本检测失败,网络错误"));
    }

    // The bar never goes back, ignores the first few per cent of a transfer and
    // shows 0 for the first tenth of a download; replies of another command change nothing.
    void progressAndStrayReplies()
    {
        FWUpgradeDialog dialog(nullptr);
        QProgressBar *bar = dialog.progressBar();
        dialog.onDownloadProgress(9, 100);
        QCOMPARE(bar->value(), 0);
        dialog.onDownloadProgress(37, 100);
        QCOMPARE(bar->value(), 37);
        // Back to 0 so that the transfer steps start afresh: 5 is ignored, 40 is shown, and 20 is
        // lower and leaves 40 standing.
        bar->setValue(0);
        dialog.onOtaProgress(5);
        QCOMPARE(bar->value(), 0);
        dialog.onOtaProgress(40);
        QCOMPARE(bar->value(), 40);
        dialog.onOtaProgress(20);
        QCOMPARE(bar->value(), 40);
        bar->setValue(48);
        dialog.onProgressTimerUpdate();
        QCOMPARE(bar->value(), 49);

        dialog.start(2, "ZVSIM3");
        QTRY_VERIFY(m_server.requests().contains("/app/version?appid=ZVSIM3"));
        const QString message = dialog.messageLabel()->text();
        // A firmware info frame with its command byte replaced has to leave id and message alone.
        // The empty reply further down does raise a toast, yet the id is kept there too.
        QByteArray stray = protocol::makeFirmwareInfoRequest();
        stray[2] = char(0xF8);
        dialog.onReceive(stray);
        QCOMPARE(FWUpgradeDialog::firmwareId(), QString("ZVSIM3"));
        QCOMPARE(dialog.messageLabel()->text(), message);
        m_toasts.clear();
        dialog.onReceive(QByteArray());
        QTRY_VERIFY(toasted("未读出固件类型"));
        QCOMPARE(FWUpgradeDialog::firmwareId(), QString("ZVSIM3"));
    }

    // start() was not called and no controller is connected, so the click on OK ends with the
    // message about the link, although the cache is empty as well.
    void cacheMissingIsReported()
    {
        cleanCache();
        FWUpgradeDialog dialog(nullptr);
        QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
        QTRY_VERIFY(toasted("请使用蓝牙连接机器人"));
    }
};

int main(int argc, char **argv)
{
    TestHome home;
    QTemporaryDir folder;
    // Set before the simulator is started, since a child process takes its environment from this
    // one.
    qputenv("TF_BLE_SIM_DIR", folder.path().toLocal8Bit());
    QApplication app(argc, argv);
    // Set before createInstance, so that the path is in place when the instance is made.
    BluetoothWinRT::setLibraryPath(QStringLiteral(TF_BLUETOOTH_API));
    BluetoothInstance::createInstance();
    Setting::instance()->commTcp = false;
    int result = 0;
    {
        // The inner block destroys the test object, with its servers and timer, before the
        // Bluetooth instance goes. qExec returns 0 when all tests passed, and that becomes the
        // exit code.
        TestBleFirmware test;
        result = QTest::qExec(&test, argc, argv);
    }
    BluetoothInstance::destroyInstance();
    return result;
}

#include "tst_blefirmware.moc"

#include "blesimprocess.h"

#include "bluetoothinstance.h"
#include "bluetoothlink.h"
#include "bluetoothwinrt.h"
#include "commonhelper.h"
#include "localadvert.h"
#include "protocol.h"
#include "queuedspy.h"
#include "setting.h"
#include "transporter.h"

#include <QSemaphore>
#include <QTemporaryDir>
#include <QtTest>

#include <iterator>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const Transporter::Cancel never = [] { return false; };

QByteArray motionFrame(int p_command, const QList<int>& p_bytes)
{
    QByteArray frame = protocol::makeFrame(quint8(p_command));
    for (int index = 0; index < p_bytes.size(); ++index)
        frame[3 + index] = char(p_bytes.at(index));
    return protocol::finishFrame(frame, true);
}

QByteArray queryFrame(int p_sub, int p_port)
{
    QByteArray frame = protocol::makeFrame(protocol::CmdQuery);
    frame[3] = char(p_sub);
    frame[4] = char(p_port);
    return protocol::finishFrame(frame, true);
}

// A backend that never answers a connect; a disconnect reports "not connected".
class SilentBackend : public BluetoothBase
{
public:
    bool isBluetoothOn() override { return true; }
    void sendMessage(const QByteArray&) override {}
    void readResponse() override {}
    void connectToDevice(const QString&) override {}
    void disconnectDevice() override
    {
        ++disconnects;
        emit connectStateChanged(false);
    }
    bool isConnected() override { return false; }
    void startScan(int) override {}
    void stopScan() override {}
    void report(bool p_state) { emit connectStateChanged(p_state); }
    void found(const QString& p_id, const QString& p_name) { emit discoveryDevice(p_id, p_name, 60); }

    std::atomic<int> disconnects{0};
};

} // namespace

// The Bluetooth LE link end to end: the studio's instance and library binding,
// our BluetoothAPI, and the simulated controller advertising in its own process.
// Puts back the variables the folder rule reads.
class EnvironmentGuard
{
public:
    EnvironmentGuard()
    {
        for (const char *name : kNames)
            m_saved << (qEnvironmentVariableIsSet(name) ? std::optional<QByteArray>(qgetenv(name)) : std::nullopt);
    }
    ~EnvironmentGuard()
    {
        for (int i = 0; i < int(std::size(kNames)); ++i) {
            if (m_saved.at(i))
                qputenv(kNames[i], *m_saved.at(i));
            else
                qunsetenv(kNames[i]);
        }
    }

private:
    static constexpr const char *kNames[] = {"TF_BLE_SIM_DIR", "XDG_RUNTIME_DIR", "TMPDIR"};
    QList<std::optional<QByteArray>> m_saved;
};

class TestBle : public QObject
{
    Q_OBJECT

    QTemporaryDir m_folder;

    BluetoothInstance *bluetooth() const { return BluetoothInstance::instance(); }

    void recreate(const QString &p_library = QStringLiteral(TF_BLUETOOTH_API))
    {
        BluetoothInstance::destroyInstance();
        BluetoothWinRT::setLibraryPath(p_library);
        BluetoothInstance::createInstance();
    }

    // Scans until the device shows up; its name and signal value.
    bool scanFor(const QString &p_address, QString *p_name = nullptr, int *p_rssi = nullptr, int p_ms = 5000)
    {
        QueuedSpy found(bluetooth(), &BluetoothBase::discoveryDevice);
        bluetooth()->startScan(0);
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < p_ms) {
            for (const QList<QVariant> &report : qAsConst(found)) {
                if (report.at(0).toString() != p_address)
                    continue;
                if (p_name)
                    *p_name = report.at(1).toString();
                if (p_rssi)
                    *p_rssi = report.at(2).toInt();
                bluetooth()->stopScan();
                return true;
            }
            found.wait(200);
        }
        bluetooth()->stopScan();
        return false;
    }

    bool connectTo(const QString &p_address, bool p_expected = true)
    {
        QueuedSpy state(bluetooth(), &BluetoothBase::connectStateChanged);
        bluetooth()->connectToDevice(p_address);
        if (!state.wait(5000) && state.isEmpty())
            return false;
        return state.first().at(0).toBool() == p_expected && bluetooth()->isConnected() == p_expected;
    }

    void disconnectNow()
    {
        QueuedSpy state(bluetooth(), &BluetoothBase::connectStateChanged);
        bluetooth()->disconnectDevice();
        QVERIFY(!bluetooth()->isConnected());
        QTRY_VERIFY(!state.isEmpty());
        QCOMPARE(state.first().at(0).toBool(), false);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        qputenv("TF_BLE_SIM_DIR", m_folder.path().toLocal8Bit());
        Setting::instance()->commTcp = false;
        recreate();
    }

    void cleanupTestCase()
    {
        BluetoothInstance::destroyInstance();
        QVERIFY(!BluetoothLink::current());
    }

    void scanListsTheSimulatorWithItsSignal()
    {
        BleSimProcess sim;
        QVERIFY(sim.start("zelvorine-sim", {"--rssi", "63"}));
        QString name;
        int rssi = -1;
        QVERIFY(scanFor(sim.address(), &name, &rssi));
        QCOMPARE(name, QStringLiteral("zelvorine-sim"));
        QCOMPARE(rssi, 63);
        // A simulator that has ended is no longer reported.
        sim.kill();
        QVERIFY(!scanFor(sim.address()));
    }

    // Types 10 to 13 match replies on the sequence and skip a motion's early acknowledgement;
    // the other Bluetooth types take the reply that carries the request's sequence.
    void exchangesFramesOverTheLink_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("kind");
        QTest::newRow("type 12") << 12 << int(Transporter::KindZippa);
        QTest::newRow("type 1") << 1 << int(Transporter::KindBrontel);
    }

    void exchangesFramesOverTheLink()
    {
        QFETCH(int, type);
        QFETCH(int, kind);
        CommonHelper::instance()->setControllerType(type, false);
        BleSimProcess sim;
        QStringList args{"--sensor", "5=1234"};
        if (kind == Transporter::KindZippa)
            args << "--motion-acks";
        QVERIFY(sim.start("zelvorine-a", args));
        QVERIFY(scanFor(sim.address()));
        QVERIFY(connectTo(sim.address()));

        Transporter *transporter = Transporter::instance();
        QCOMPARE(transporter->kind(), kind);
        const QByteArray query = queryFrame(5, 1);
        transporter->sendRequest(query, never);
        const QByteArray reply = transporter->getResponse(600, never);
        QCOMPARE(reply.size(), 20);
        QCOMPARE(reply.at(18), query.at(18));
        QCOMPARE(qint16(quint8(reply[5]) | (quint8(reply[6]) << 8)), qint16(1234));

        // A motion of about 500 ms: the wait ends with its end, not with an acknowledgement.
        const QByteArray motion = motionFrame(0x1B, {0, 50, 0, 50, 0x32, 0x00});
        QElapsedTimer clock;
        clock.start();
        transporter->sendRequest(motion, never);
        const QByteArray done = transporter->getMotorResponse(3000, never);
        QCOMPARE(done.size(), 20);
        QCOMPARE(done.at(18), motion.at(18));
        QCOMPARE(int(done.at(3)), 1);
        if (kind == Transporter::KindZippa)
            QVERIFY2(clock.elapsed() >= 300, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(sim.framesIn().mid(0, 2), (QList<QByteArray>{query, motion}));
        disconnectNow();
    }

    void refusesADeviceWithoutAControllerService()
    {
        BleSimProcess sim;
        QVERIFY(sim.start("zelvorine-other", {"--ble-services", "0000180f-0000-1000-8000-00805f9b34fb"}));
        QVERIFY(scanFor(sim.address()));
        QVERIFY(connectTo(sim.address(), false));
        // The vendor service counts as well.
        BleSimProcess vendor;
        QVERIFY(vendor.start("zelvorine-b", {"--ble-services", "F000FFF0-0451-4000-B000-000000000000"}));
        QVERIFY(scanFor(vendor.address()));
        QVERIFY(connectTo(vendor.address()));
        disconnectNow();
    }

    // A controller that goes away mid-exchange: the state drops and the wait ends at its time-out.
    void lostLinkEndsTheWait()
    {
        CommonHelper::instance()->setControllerType(12, false);
        BleSimProcess sim;
        QVERIFY(sim.start("zelvorine-c", {"--fault", "disconnect@2"}));
        QVERIFY(scanFor(sim.address()));
        QVERIFY(connectTo(sim.address()));
        Transporter *transporter = Transporter::instance();
        transporter->sendRequest(queryFrame(5, 1), never);
        QCOMPARE(transporter->getResponse(600, never).size(), 20);

        QueuedSpy state(bluetooth(), &BluetoothBase::connectStateChanged);
        QElapsedTimer clock;
        clock.start();
        transporter->sendRequest(queryFrame(5, 1), never);
        QVERIFY(transporter->getResponse(600, never).isEmpty());
        QVERIFY(clock.elapsed() < 1500);
        QTRY_COMPARE(state.size(), 1);
        QCOMPARE(state.first().at(0).toBool(), false);
        QVERIFY(!bluetooth()->isConnected());
        // Frames written after the loss go nowhere and fail at their time-out.
        transporter->sendRequest(queryFrame(5, 1), never);
        QVERIFY(transporter->getResponse(100, never).isEmpty());
    }

    void oneConnectAtATimeUntilAScan()
    {
        BleSimProcess sim;
        QVERIFY(sim.start("zelvorine-d"));
        QVERIFY(scanFor(sim.address()));
        QueuedSpy state(bluetooth(), &BluetoothBase::connectStateChanged);
        // The library fails an unknown device at once on the Bluetooth thread, which would end
        // the first connect before the second is asked on a busy machine: that thread is held
        // until both have been asked.
        QSemaphore held, release;
        QMetaObject::invokeMethod(bluetooth(), [&held, &release] {
            held.release();
            release.acquire();
        }, Qt::QueuedConnection);
        held.acquire();
        bluetooth()->connectToDevice(QStringLiteral("C0:00:00:00:00:01"));
        bluetooth()->connectToDevice(sim.address());  // dropped: the first is still pending
        release.release();
        QTRY_VERIFY(!state.isEmpty());
        QTest::qWait(300);
        // The unknown device fails; the dropped connect to the simulator never comes up. (A
        // busy machine may still deliver an earlier link's loss here, which is also "false".)
        for (const QList<QVariant> &change : state)
            QCOMPARE(change.at(0).toBool(), false);
        QVERIFY(!bluetooth()->isConnected());
        QVERIFY(connectTo(sim.address()));
        disconnectNow();
    }

    void connectWithoutAnswerTimesOut_data()
    {
        QTest::addColumn<int>("btType");
        QTest::addColumn<int>("limitMs");
        QTest::newRow("types 10 to 13") << 1 << 2000;
        QTest::newRow("other types") << 0 << 4000;
    }

    void connectWithoutAnswerTimesOut()
    {
        QFETCH(int, btType);
        QFETCH(int, limitMs);
        auto *backend = new SilentBackend;
        BluetoothInstance::destroyInstance();
        BluetoothInstance::createInstance(backend);
        QueuedSpy state(bluetooth(), &BluetoothBase::connectStateChanged);
        bluetooth()->startScan(btType);
        QElapsedTimer clock;
        clock.start();
        bluetooth()->connectToDevice(QStringLiteral("C0:00:00:00:00:02"));
        QVERIFY(state.wait(limitMs + 1000));
        QVERIFY2(clock.elapsed() >= limitMs - 50, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(state.first().at(0).toBool(), false);
        QCOMPARE(backend->disconnects.load(), 1);

        // A state report in time stops the timer; a name "Robot.03" asks for the upgrade.
        QueuedSpy upgrade(bluetooth(), &BluetoothInstance::serviceOTAStateChanged);
        QMetaObject::invokeMethod(backend, [backend] { backend->found("C0:00:00:00:00:03", "Robot.03"); });
        QTest::qWait(50);
        bluetooth()->connectToDevice(QStringLiteral("C0:00:00:00:00:03"));
        QMetaObject::invokeMethod(backend, [backend] { backend->report(true); });
        QTRY_COMPARE(upgrade.size(), 1);
        QCOMPARE(upgrade.first().at(0).toString(), QStringLiteral("03"));
        QTest::qWait(limitMs + 300);
        QCOMPARE(backend->disconnects.load(), 1);
        recreate();
    }

    // Without the library, or without some entry points, the calls do nothing and one warning says why.
    void missingLibraryOrEntryPoints()
    {
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("BluetoothAPI not loaded"));
        recreate(QStringLiteral("/nonexistent/BluetoothAPI"));
        QueuedSpy state(bluetooth(), &BluetoothBase::connectStateChanged);
        bluetooth()->startScan(0);
        bluetooth()->connectToDevice(QStringLiteral("C0:00:00:00:00:04"));
        bluetooth()->sendMessage(queryFrame(5, 1));
        bluetooth()->readResponse();
        bluetooth()->stopScan();
        QVERIFY(bluetooth()->isBluetoothOn());
        QVERIFY(!bluetooth()->isConnected());
        bluetooth()->disconnectDevice();
        QTRY_COMPARE(state.size(), 1);
        QCOMPARE(state.first().at(0).toBool(), false);

        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("BluetoothAPI lacks.*uninitialize_impl.*readValue"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("InitializeHandler ret 7"));
        recreate(QStringLiteral(TF_PARTIAL_BLUETOOTH_API));
        bluetooth()->startScan(0);
        bluetooth()->connectToDevice(QStringLiteral("C0:00:00:00:00:05"));
        bluetooth()->sendMessage(queryFrame(5, 1));
        bluetooth()->readResponse();
        QVERIFY(bluetooth()->isConnected());  // the one entry point there is still answers
        recreate();
    }

    // Going to another device drops the link that was up: an attempt that fails leaves no link.
    void failedConnectLeavesNoLink()
    {
        BleSimProcess sim;
        QVERIFY(sim.start("zelvorine-e"));
        QVERIFY(scanFor(sim.address()));
        QVERIFY(connectTo(sim.address()));
        QVERIFY(connectTo(QStringLiteral("C0:00:00:00:00:06"), false));
        QVERIFY(connectTo(sim.address()));
        disconnectNow();
    }

    // An id too long for an address still gets its one state report, at once.
    void overlongIdIsReported()
    {
        BleSimProcess sim;
        QVERIFY(sim.start("zelvorine-f"));
        QVERIFY(scanFor(sim.address()));
        QueuedSpy state(bluetooth(), &BluetoothBase::connectStateChanged);
        bluetooth()->connectToDevice(QString(80, QLatin1Char('C')));
        QVERIFY(state.wait(1000));
        QCOMPARE(state.first().at(0).toBool(), false);
        QVERIFY(!bluetooth()->isConnected());
        QVERIFY(connectTo(sim.address()));
        disconnectNow();
    }

    // A library of another maker that keeps to the entry points' contract: lengths are 16-bit
    // counts, the state is the low byte, and it answers a connect at once on the calling thread.
    void bindsAPeerLibrary()
    {
        QLibrary peer(QStringLiteral(TF_PEER_BLUETOOTH_API));
        QVERIFY(peer.load());
        auto calls = reinterpret_cast<const char *(*)()>(peer.resolve("peer_calls"));
        QVERIFY(calls);
        auto callList = [calls] { return QString::fromUtf8(calls()).split('\n', Qt::SkipEmptyParts); };

        QTest::ignoreMessage(QtWarningMsg, "winrt BLE logger: peer up");
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("InitializeHandler ret 42"));
        recreate(QStringLiteral(TF_PEER_BLUETOOTH_API));
        QCOMPARE(callList(), (QStringList{"set_loger", "initialise_impl"}));

        QueuedSpy found(bluetooth(), &BluetoothBase::discoveryDevice);
        QueuedSpy state(bluetooth(), &BluetoothBase::connectStateChanged);
        QueuedSpy upgrade(bluetooth(), &BluetoothInstance::serviceOTAStateChanged);
        bluetooth()->startScan(1);
        QTRY_COMPARE(found.size(), 1);
        QTest::qWait(50);
        QCOMPARE(found.size(), 1);
        QCOMPARE(found.first(), (QList<QVariant>{"C0:FF:EE:00:00:01", "Robot.03", 60}));

        bluetooth()->connectToDevice(QStringLiteral("C0:FF:EE:00:00:01"));
        QTRY_COMPARE(state.size(), 1);
        QCOMPARE(state.first().at(0).toBool(), true);
        QTRY_COMPARE(upgrade.size(), 1);
        QCOMPARE(upgrade.first().at(0).toString(), QStringLiteral("03"));
        QVERIFY(callList().contains("connectToDevice C0:FF:EE:00:00:01 17 terminated"));
        // The connect limit after a scan of kind 1 is 2000 ms: the link that came up stays up.
        QTest::qWait(2500);
        QCOMPARE(state.size(), 1);
        QVERIFY(bluetooth()->isConnected());
        QVERIFY(!callList().contains("disconnectToDevice"));

        QueuedSpy received(bluetooth(), &BluetoothBase::received);
        const QByteArray frame = queryFrame(5, 1);
        bluetooth()->sendMessage(frame);
        QTRY_COMPARE(received.size(), 1);
        QCOMPARE(received.first().at(0).toByteArray(), frame);
        bluetooth()->readResponse();

        BluetoothInstance::destroyInstance();
        const QStringList all = callList();
        QCOMPARE(all.mid(all.size() - 4),
                 (QStringList{"sendMessage 20", "readValue", "disconnectToDevice", "uninitialize_impl"}));
        recreate();
    }

    // Without TF_BLE_SIM_DIR the simulator and the studio's BluetoothAPI meet in the user's
    // runtime folder, else in a folder of the user's alone under the temp folder.
    void folderRule_data()
    {
        QTest::addColumn<QString>("runtime");
        QTest::addColumn<bool>("underRuntime");
        QTest::newRow("runtime folder") << "private" << true;
        QTest::newRow("no runtime folder") << "" << false;
        QTest::newRow("runtime folder others may write") << "loose" << false;
        QTest::newRow("relative runtime folder") << "relative" << false;
    }
    void folderRule()
    {
        QFETCH(QString, runtime);
        QFETCH(bool, underRuntime);
        QTemporaryDir run;
        QTemporaryDir temp;
        const EnvironmentGuard guard;
        qunsetenv("TF_BLE_SIM_DIR");
        qputenv("TMPDIR", QFile::encodeName(temp.path()));
        if (runtime.isEmpty())
            qunsetenv("XDG_RUNTIME_DIR");
        else
            qputenv("XDG_RUNTIME_DIR", runtime == "relative" ? QByteArray("run/user") : QFile::encodeName(run.path()));
        if (runtime == "loose")
            QCOMPARE(::chmod(QFile::encodeName(run.path()).constData(), 0777), 0);

        const QString expected = underRuntime ? run.path() + "/tile-foundry-ble"
                                              : temp.path() + "/tile-foundry-ble-" + QString::number(::getuid());
        QCOMPARE(localadvert::folder(), expected);
        BleSimProcess sim;
        QVERIFY(sim.start("zelvorine-rule"));
        QVERIFY(QFile::exists(localadvert::advertPath(expected, sim.address())));
        QVERIFY(scanFor(sim.address()));
    }

    // The fallback folder can be made by anyone before the user: only one of the user's own
    // that no one else may write is used, and an advert planted in another is not listed.
    void precreatedFolderRefused_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("the user's own") << "own" << true;
        QTest::newRow("others may write") << "loose" << false;
        QTest::newRow("another user's") << "foreign" << false;
        QTest::newRow("a link to a private folder") << "link" << false;
    }
    void precreatedFolderRefused()
    {
        QFETCH(QString, kind);
        QFETCH(bool, accepted);
        if (kind == "foreign" && ::getuid() != 0)
            QSKIP("needs root to give a folder to another user");
        QTemporaryDir temp;
        const EnvironmentGuard guard;
        qunsetenv("TF_BLE_SIM_DIR");
        qunsetenv("XDG_RUNTIME_DIR");
        qputenv("TMPDIR", QFile::encodeName(temp.path()));
        const QString folder = localadvert::folder();
        const QByteArray name = QFile::encodeName(folder);
        if (kind == "link") {
            QVERIFY(QDir().mkpath(temp.path() + "/elsewhere"));
            QVERIFY(QFile::link(temp.path() + "/elsewhere", folder));
        } else {
            QCOMPARE(::mkdir(name.constData(), 0700), 0);
        }
        if (kind == "loose")
            QCOMPARE(::chmod(name.constData(), 0777), 0);
        if (kind == "foreign")
            QCOMPARE(::chown(name.constData(), 65534, 65534), 0);
        const QString address = QStringLiteral("C0:FF:EE:00:00:42");
        QVERIFY(localadvert::writeAdvert(folder, {address, "zelvorine-planted", 60, QCoreApplication::applicationPid()}));

        QCOMPARE(localadvert::makeFolder(folder), accepted);
        // A scan reports the adverts it finds at once; two seconds tell none is coming.
        QCOMPARE(scanFor(address, nullptr, nullptr, 2000), accepted);
        struct stat info {};
        QCOMPARE(::stat(name.constData(), &info), 0);
        if (kind == "loose")
            QCOMPARE(info.st_mode & 0777, mode_t(0777));
    }
};

QTEST_MAIN(TestBle)
#include "tst_ble.moc"

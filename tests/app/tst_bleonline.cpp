#include "../common/jsonfixture.h"
#include "../comm/blesimprocess.h"
#include "../common/testhome.h"

#include "application.h"
#include "bluetoothdialog.h"
#include "bluetoothinstance.h"
#include "bluetoothwinrt.h"
#include "btlistwidget.h"
#include "canvascontext.h"
#include "canvasshell.h"
#include "commandlist.h"
#include "commonhelper.h"
#include "mainwindow.h"
#include "runcommands.h"
#include "manualconnectwidget.h"
#include "notificationwidget.h"
#include "protocol.h"
#include "runcontroller.h"
#include "scriptspane.h"
#include "setting.h"
#include "startup.h"
#include "startupchecks.h"
#include "trtext.h"
#include "zvbutton.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Below the reply waits (600 ms), so a wait on the window thread shows; above what a busy
// machine under the sanitizer gave (about 350 ms).
#ifdef TF_SANITIZED_BUILD
// Under the sanitizer on a loaded machine the script threads end only within the stop's own
// one-second wait: the bound there only catches a window thread that hangs.
constexpr qint64 kLongestGapMs = 1500;
#else
constexpr qint64 kLongestGapMs = 550;
#endif

QJsonArray block(const QString &p_opcode, int p_id, const QJsonArray &p_rest = {})
{
    QJsonArray array{p_opcode, QStringLiteral("%1").arg(p_id, 32, 16, QLatin1Char('0'))};
    for (const QJsonValue &value : p_rest)
        array.append(value);
    return array;
}

// main: read the light sensor into "light" and wait, for ever. Without a controller
// name: the window's type stands (types 10 to 13 are not offered for projects).
QByteArray sensorLoop()
{
    const QJsonArray read = block("changeVariable", 3, {"light", "setVar:to:", block("sensor_light_so", 4, {"1"})});
    QJsonArray stacks;
    stacks.append(QJsonArray{read, block("controlWait", 5, {"0.1"})});
    const QJsonArray script{block("main", 1), block("controlForever", 2, stacks)};
    const QJsonObject object{{"Version", "3"},
                             {"Edition", "standard"},
                             {"Scripts", one(QJsonArray{40, 40, script})},
                             {"scriptComments", QJsonArray()}};
    return QJsonDocument(object).toJson();
}

QList<quint8> commandsOf(const QList<QByteArray> &p_frames)
{
    QList<quint8> commands;
    for (const QByteArray &frame : p_frames)
        commands << quint8(frame.at(2));
    return commands;
}

} // namespace

// Online runs over Bluetooth LE against the simulated controller in its own
// process: found and chosen in the connect dialog, run, stopped, and lost.
class TestBleOnline : public QObject
{
    Q_OBJECT

    MainWindow *m_window = nullptr;
    QStringList m_toasts;
    QTimer m_beat;
    QElapsedTimer m_sinceBeat;
    qint64 m_longestGap = 0;

    BluetoothDialog *dialog() const
    {
        return m_window->findChild<BluetoothDialog *>(QString(), Qt::FindDirectChildrenOnly);
    }

    void openWindow(int p_type)
    {
        CommonHelper::instance()->setControllerType(p_type, false);
        CommandList::instance()->setType(p_type);
        m_window = startup::createMainWindow();
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
        waitForStartupChecks(m_window);
    }

    void closeWindow()
    {
        if (BluetoothInstance::instance()->isConnected())
            m_window->findChild<RunCommands *>()->disconnectBluetooth();
        QTRY_VERIFY(!BluetoothInstance::instance()->isConnected());
        delete m_window;
        m_window = nullptr;
    }

    // Opens the connect dialog, waits for the device in its list and presses it.
    void connectThroughDialog(const QString &p_label)
    {
        m_window->findChild<RunCommands *>()->showBluetoothDialog();
        QVERIFY(dialog());
        QVERIFY(dialog()->isVisible());
        QCOMPARE(dialog()->page(), 2);
        BtListWidget *list = dialog()->manualPage()->list();
        QPushButton *button = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((button = [list, &p_label]() -> QPushButton * {
                                     for (QPushButton *candidate : list->buttons())
                                         if (candidate->text() == p_label)
                                             return candidate;
                                     return nullptr;
                                 }()) != nullptr,
                                 5000);
        QTest::mousePress(button, Qt::LeftButton);
        QTest::mouseRelease(button, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(BluetoothInstance::instance()->isConnected(), 5000);
        QTRY_VERIFY(!dialog()->isVisible());
    }

    void startRun()
    {
        // The window's own shell but for the message box of a refused project.
        struct Shell : CanvasShell
        {
            bool showBlockPalette(bool p_visible) override { return window->showBlockPalette(p_visible); }
            QWidget *dialogParent() override { return window->dialogParent(); }
            void showToast(const QString &p_text) override { window->showToast(p_text); }
            void showCritical(const QString &, const QString &p_text) override
            {
                qWarning() << "project not loaded:" << p_text;
            }
            QString generateCCode(const Program &p_program, const QVector<ProgramVariable> &p_variables) override
            {
                return window->generateCCode(p_program, p_variables);
            }
            CanvasShell *window = nullptr;
        };
        static Shell shell;
        if (&m_window->page().canvas()->context().shell() != &shell) {
            shell.window = &m_window->page().canvas()->context().shell();
            m_window->page().canvas()->context().setShell(&shell);
        }
        QVERIFY(m_window->page().canvas()->loadProject(sensorLoop()));
        m_longestGap = 0;
        m_sinceBeat.start();
        m_window->page().canvas()->runScripts();
        QTRY_VERIFY_WITH_TIMEOUT(m_window->page().canvas()->runController().isRunning(), 3000);
    }

private slots:
    void initTestCase()
    {
        auto *toasts = new QTimer(this);
        connect(toasts, &QTimer::timeout, this, [this] {
            NotificationWidget *toast = NotificationWidget::current();
            if (toast && toast->isVisible()) {
                QStringList texts;
                for (QLabel *label : toast->findChildren<QLabel *>())
                    texts << label->text();
                const QString joined = texts.join(QLatin1Char('|'));
                if (m_toasts.isEmpty() || m_toasts.last() != joined)
                    m_toasts << joined;
            }
        });
        toasts->start(5);
        connect(&m_beat, &QTimer::timeout, this,
                [this] { m_longestGap = qMax(m_longestGap, m_sinceBeat.restart()); });
        m_beat.start(5);
        QVERIFY(BluetoothInstance::instance());
    }

    void init() { m_toasts.clear(); }

    // The dialog lists the controllers by name and signal, a click links, the
    // controller chimes, the run drives it with the request and reply matching of
    // the type, and stop ends the run with a stop-all.
    void runOverBluetooth_data()
    {
        QTest::addColumn<int>("type");
        QTest::newRow("type 12") << 12;
        QTest::newRow("type 1") << 1;
    }

    void runOverBluetooth()
    {
        QFETCH(int, type);
        openWindow(type);
        BleSimProcess sim;
        QStringList args{"--rssi", "63", "--sensor", "5=2000"};
        if (type == 12)
            args << "--motion-acks";
        QVERIFY(sim.start("zelvorine-sim", args));
        BleSimProcess stranger;
        QVERIFY(stranger.start("robot-x", {"--rssi", "90"}));

        connectThroughDialog(QStringLiteral("zelvorine-sim(63)"));
        for (QPushButton *button : dialog()->manualPage()->list()->buttons())
            QVERIFY(!button->text().startsWith("robot-x"));
        // The chime a second after linking, without waiting for replies.
        QTRY_VERIFY_WITH_TIMEOUT(commandsOf(sim.framesIn()).contains(protocol::CmdNote), 3000);
        QCOMPARE(commandsOf(sim.framesIn()).mid(0, 2), (QList<quint8>{0x10, protocol::CmdNote}));

        startRun();
        QTRY_VERIFY_WITH_TIMEOUT(commandsOf(sim.framesIn()).count(protocol::CmdQuery) >= 3, 5000);
        QVERIFY(m_window->page().canvas()->runController().isRunning());
        m_window->page().canvas()->stopRun();
        QTRY_VERIFY_WITH_TIMEOUT(!m_window->page().canvas()->runController().isRunning(), 2000);
        QTRY_VERIFY_WITH_TIMEOUT(commandsOf(sim.framesIn()).contains(protocol::CmdStopAll), 2000);
        QVERIFY2(m_longestGap < kLongestGapMs, qPrintable(QString::number(m_longestGap)));
        QVERIFY(m_toasts.isEmpty());
        closeWindow();
    }

    // The controller goes away mid-run: the run ends with the link failure message
    // and the studio keeps running; the dialog then finds it again once it is back.
    void lostControllerEndsTheRun()
    {
        openWindow(12);
        auto sim = std::make_unique<BleSimProcess>();
        QVERIFY(sim->start("zelvorine-lost", {"--sensor", "5=2000"}));
        connectThroughDialog(QStringLiteral("zelvorine-lost(60)"));
        startRun();
        QTRY_VERIFY_WITH_TIMEOUT(commandsOf(sim->framesIn()).count(protocol::CmdQuery) >= 2, 5000);

        sim->kill();
        QTRY_VERIFY_WITH_TIMEOUT(!m_window->page().canvas()->runController().isRunning(), 3000);
        QVERIFY(!BluetoothInstance::instance()->isConnected());
        QTRY_VERIFY(m_toasts.join('\n').contains(TRText::instance()->text("k_connect_controller_fail")));
        QVERIFY2(m_longestGap < kLongestGapMs, qPrintable(QString::number(m_longestGap)));

        sim = std::make_unique<BleSimProcess>();
        QVERIFY(sim->start("zelvorine-back"));
        connectThroughDialog(QStringLiteral("zelvorine-back(60)"));
        closeWindow();
    }

    // Closing the dialog by hand drops a live link, also in the middle of a run;
    // stop still works afterwards.
    void closeButtonDropsTheLinkMidRun()
    {
        openWindow(1);
        BleSimProcess sim;
        QVERIFY(sim.start("zelvorine-close", {"--sensor", "5=2000"}));
        connectThroughDialog(QStringLiteral("zelvorine-close(60)"));
        startRun();
        QTRY_VERIFY_WITH_TIMEOUT(commandsOf(sim.framesIn()).count(protocol::CmdQuery) >= 2, 5000);

        m_window->findChild<RunCommands *>()->showBluetoothDialog();
        QVERIFY(dialog()->isVisible());
        QTest::mouseClick(dialog()->closeButton(), Qt::LeftButton);
        QVERIFY(!dialog()->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(!BluetoothInstance::instance()->isConnected(), 2000);
        QTRY_VERIFY_WITH_TIMEOUT(!m_window->page().canvas()->runController().isRunning(), 3000);
        m_window->page().canvas()->stopRun();
        QVERIFY(!m_window->page().canvas()->runController().isRunning());
        QVERIFY2(m_longestGap < kLongestGapMs, qPrintable(QString::number(m_longestGap)));
        closeWindow();
    }
};

int main(int argc, char **argv)
{
    TestHome home;
    QTemporaryDir folder;
    qputenv("TF_BLE_SIM_DIR", folder.path().toLocal8Bit());
    Application app(argc, argv);
    startup::setApplicationIdentity();
    BluetoothWinRT::setLibraryPath(QStringLiteral(TF_BLUETOOTH_API));
    startup::initServices();
    Setting::instance()->commTcp = false;
    TestBleOnline test;
    const int result = QTest::qExec(&test, argc, argv);
    startup::releaseServices();
    return result;
}

#include "tst_bleonline.moc"

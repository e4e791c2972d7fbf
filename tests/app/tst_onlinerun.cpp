#include "../common/jsonfixture.h"
#include "../common/testhome.h"
#include "../online/simprocess.h"

#include "application.h"
#include "chartbar.h"
#include "chartview.h"
#include "commandlist.h"
#include "commchannelinstance.h"
#include "commchanneltcp.h"
#include "commonhelper.h"
#include "debugview.h"
#include "codepreview.h"
#include "mainwindow.h"
#include "runcommands.h"
#include "notificationwidget.h"
#include "portlistsource.h"
#include "portopendailog.h"
#include "protocol.h"
#include "runcontroller.h"
#include "runmonitors.h"
#include "scriptspane.h"
#include "serialport.h"
#include "setting.h"
#include "toolbox.h"
#include "startup.h"
#include "startupchecks.h"
#include "trtext.h"
#include "usblistener.h"
#include "zvblockbase.h"
#include "zvbutton.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMutex>
#include <QSplineSeries>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Below the firmware-info wait (600 ms) and the link wait (3 s), so a wait on the window thread
// shows; above what a busy machine under the sanitizer gave (about 350 ms).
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

// main: read the light sensor into "light", then wait; in a loop of its own when p_forever.
QByteArray sensorProgram(bool p_forever)
{
    const QJsonArray read = block("changeVariable", 3, {"light", "setVar:to:", block("sensor_light_so", 4, {"1"})});
    const QJsonArray body{read, block("controlWait", 5, {"0.2"})};
    QJsonArray script = one(block("main", 1));
    if (p_forever) {
        QJsonArray stacks;
        stacks.append(body);
        script.append(block("controlForever", 2, stacks));
    } else {
        script.append(read);
        script.append(block("controlWait", 5, {"0.2"}));
    }
    const QJsonObject object{{"Version", "3"},
                             {"Edition", "standard"},
                             {"Controller", CommonHelper::controllerTypeName(19)},
                             {"Scripts", one(QJsonArray{40, 40, script})},
                             {"scriptComments", QJsonArray()}};
    return QJsonDocument(object).toJson();
}

// main: read the light sensor, show it on the debugger list and on a chart, wait.
QByteArray liveProgram()
{
    const QJsonArray read = block("changeVariable", 3, {"light", "setVar:to:", block("sensor_light_so", 4, {"1"})});
    QJsonArray script = one(block("main", 1));
    script.append(read);
    script.append(block("debugger", 6, {"light", block("readVariable", 7, {"light"})}));
    script.append(block("chart", 8, {"light", block("readVariable", 9, {"light"})}));
    script.append(block("controlWait", 5, {"0.2"}));
    const QJsonObject object{{"Version", "3"},
                             {"Edition", "standard"},
                             {"Controller", CommonHelper::controllerTypeName(19)},
                             {"Scripts", one(QJsonArray{40, 40, script})},
                             {"scriptComments", QJsonArray()}};
    return QJsonDocument(object).toJson();
}

ZVBlockBase *blockNumber(int p_id)
{
    return ZVBlockBase::blockById(QStringLiteral("%1").arg(p_id, 32, 16, QLatin1Char('0')));
}

QString text(const char *p_key)
{
    return TRText::instance()->text(QLatin1String(p_key));
}

QString userProgramText()
{
    return MainWindow::tr("控制器正在运行用户程序,请先复位控制器");
}

quint16 closedPort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

// A peer that never takes a connection: its backlog is full, so a connect stays
// pending as it does towards a host that does not answer.
class StuckPeer
{
public:
    StuckPeer()
    {
        m_listener = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof(address);
        if (::bind(m_listener, reinterpret_cast<sockaddr *>(&address), length) != 0
            || ::listen(m_listener, 0) != 0
            || ::getsockname(m_listener, reinterpret_cast<sockaddr *>(&address), &length) != 0)
            return;
        m_port = ntohs(address.sin_port);
        for (auto &filler : m_fillers) {
            filler = new QTcpSocket;
            filler->connectToHost(QHostAddress::LocalHost, m_port);
        }
        QTest::qWait(100);
    }
    ~StuckPeer()
    {
        for (QTcpSocket *filler : m_fillers)
            delete filler;
        ::close(m_listener);
    }
    quint16 port() const { return m_port; }

private:
    int m_listener = -1;
    quint16 m_port = 0;
    QTcpSocket *m_fillers[3] = {};
};

// The serial ports of the PC, as the test plugs and pulls them.
class PluggedPorts : public PortListSource
{
public:
    QStringList portNames() override
    {
        QMutexLocker locker(&m_lock);
        return m_names;
    }
    void set(const QStringList &p_names)
    {
        QMutexLocker locker(&m_lock);
        m_names = p_names;
    }

private:
    QMutex m_lock;
    QStringList m_names;
};

} // namespace

// The play button of a serial-type controller over TCP, against the simulated
// controller in its own process: link set-up off the GUI thread, the run's end
// on screen, and honest messages when the link is missing or lost.
class TestOnlineRun : public QObject
{
    Q_OBJECT

private:
    MainWindow *m_window = nullptr;
    QString m_host = QStringLiteral("127.0.0.1");
    int m_hostPrompts = 0;
    QStringList m_toasts;
    // The GUI thread's heartbeat while a link is being set up.
    QTimer m_beat;
    QElapsedTimer m_sinceBeat;
    qint64 m_longestGap = 0;
    bool m_sawBusy = false;

    zvButton *play() const { return m_window->findChild<RunCommands *>()->playButton(); }

    void unlink()
    {
        CommChannelInstance::instance()->unlink();
        QTRY_VERIFY(!CommChannelInstance::instance()->isConnected());
        QTRY_VERIFY(!m_window->page().canvas()->runController().isRunning());
    }

    void clickPlay()
    {
        m_longestGap = 0;
        m_sawBusy = false;
        m_sinceBeat.start();
        QTest::mouseClick(play(), Qt::LeftButton);
    }

private slots:
    void initTestCase()
    {
        MainWindow::Prompts &prompts = ProjectCommands::prompts();
        prompts.hostAddress = [this](QString &p_address) {
            ++m_hostPrompts;
            p_address = m_host;
            return true;
        };
        prompts.saveQuestion = [] { return int(MainWindow::AnswerNo); };
        // Every toast shown, by its texts.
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
        connect(&m_beat, &QTimer::timeout, this, [this] {
            m_longestGap = qMax(m_longestGap, m_sinceBeat.restart());
            m_sawBusy = m_sawBusy || (m_window && m_window->findChild<RunCommands *>()->linkBusyIndicator()->isVisible());
        });
        m_beat.start(5);

        // The TCP link is dialled as the window is built; a host that does not answer
        // must not hold the window up for the dial's 30 s wait. Building the window takes
        // well under a second, several under the address sanitizer on a busy machine.
        Setting::instance()->commTcp = true;
        StuckPeer stuck;
        QVERIFY(stuck.port());
        CommChannelTCP::setHostAddress(QHostAddress(QHostAddress::LocalHost));
        CommChannelTCP::setHostPort(stuck.port());
        QElapsedTimer clock;
        clock.start();
        m_window = startup::createMainWindow();
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
        QVERIFY2(clock.elapsed() < 10000, qPrintable(QString::number(clock.elapsed())));
        QVERIFY(play());
        QVERIFY(play()->isVisible());

        waitForStartupChecks(m_window);
    }

    void cleanupTestCase() { delete m_window; }

    void init()
    {
        // The last case's toast has gone.
        QTRY_VERIFY_WITH_TIMEOUT(!NotificationWidget::current() || !NotificationWidget::current()->isVisible(), 5000);
        m_toasts.clear();
        m_hostPrompts = 0;
        m_host = QStringLiteral("127.0.0.1");
    }

    // A controller plugged in while the studio runs is linked by itself (Linux has no
    // device-change messages: the port list is scanned).
    void pluggedPortIsLinked()
    {
        auto *ports = new PluggedPorts;
        ports->set({"ttyS0"});
        QStringList opened;
        PortOpenDailog::setLink({[ports] { return ports->portNames(); },
                                 [&opened](const QString &p_name, int, int) {
                                     opened << p_name;
                                     return true;
                                 },
                                 [] {}});
        QVERIFY(USBListener::instance());
        USBListener::instance()->scanPorts(std::unique_ptr<PortListSource>(ports), 10);
        QTest::qWait(50);
        QVERIFY(opened.isEmpty());
        ports->set({"ttyS0", "ttyUSB0"});
        QTRY_COMPARE(opened, QStringList{"ttyUSB0"});
        PortOpenDailog::setLink({[] { return SerialPort::portNames(); },
                                 [](const QString &p_name, int p_baud, int p_timeout) {
                                     return SerialPort::instance()->openPort(p_name, p_baud, p_timeout);
                                 },
                                 [] { SerialPort::instance()->closePort(); }});
        USBListener::instance()->scanPorts(std::make_unique<PluggedPorts>(), 1000);
    }

    // A short program ends by itself, but the button stays on stop: the program may have
    // left a motor running, and only the user's release sends the stop-all.
    void scriptsEndingLeaveTheStopToTheUser()
    {
        SimProcess sim;
        QVERIFY(sim.start());
        CommChannelTCP::setHostPort(sim.port());
        QVERIFY(m_window->page().canvas()->loadProject(sensorProgram(false)));

        clickPlay();
        QVERIFY(play()->isChecked());
        QTRY_VERIFY_WITH_TIMEOUT(m_window->page().canvas()->runController().isRunning(), 5000);
        QCOMPARE(m_hostPrompts, 1);
        QVERIFY(m_sawBusy);
        QVERIFY2(m_longestGap < kLongestGapMs, qPrintable(QString::number(m_longestGap)));
        QVERIFY(!m_window->findChild<RunCommands *>()->linkBusyIndicator()->isVisible());
        QVERIFY(play()->isChecked());

        QTRY_VERIFY_WITH_TIMEOUT(!m_window->page().canvas()->runController().isRunning(), 3000);
        QTest::qWait(400);
        QVERIFY(play()->isChecked());
        const auto commands = [&sim] {
            QList<quint8> commands;
            for (const QByteArray &frame : sim.frames())
                commands << quint8(frame.at(2));
            return commands;
        };
        QCOMPARE(commands(), (QList<quint8>{protocol::CmdFirmwareInfo, protocol::CmdQuery}));

        QTest::mouseClick(play(), Qt::LeftButton);
        QVERIFY(!play()->isChecked());
        QTRY_COMPARE_WITH_TIMEOUT(commands(),
                                  (QList<quint8>{protocol::CmdFirmwareInfo, protocol::CmdQuery, protocol::CmdStopAll}),
                                  3000);
        QVERIFY(m_toasts.isEmpty());
        unlink();
    }

    // A run started by the play button fills the canvas's debug view and chart; the
    // tool box's buttons open and close the two panels.
    void liveViewsShowTheRunsValues()
    {
        SimProcess sim;
        QVERIFY(sim.start());
        CommChannelTCP::setHostPort(sim.port());
        ScriptsPane *canvas = m_window->page().canvas();
        QVERIFY(canvas->loadProject(liveProgram()));
        auto *debug = dynamic_cast<DebugView *>(canvas->findChild<RunMonitors *>()->debugView());
        auto *charts = dynamic_cast<ChartBar *>(canvas->findChild<RunMonitors *>()->chartBar());
        QVERIFY(debug && charts);
        QVERIFY(canvas->toolBox()->isVisible());
        QVERIFY(canvas->toolBox()->buttonOf(debug) && canvas->toolBox()->buttonOf(charts));

        clickPlay();
        QTRY_VERIFY_WITH_TIMEOUT(canvas->runController().isRunning(), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(!canvas->runController().isRunning(), 5000);
        const DebugView::ItemView *row = debug->rowOf(blockNumber(6));
        QVERIFY(row);
        QCOMPARE(row->keyLabel->text(), text("k_data") + QStringLiteral("light:"));
        QTRY_COMPARE(row->valueLabel->text(), QStringLiteral("50.00"));
        ChartView *chart = charts->chartOf(blockNumber(8));
        QVERIFY(chart && chart->isVisible());
        QCOMPARE(chart->samples().size(), 1);
        QCOMPARE(chart->series()->pointsVector().size(), 2);
        QCOMPARE(chart->series()->pointsVector().last(), QPointF(220, 50));
        QVERIFY(!chart->isRunning());

        // The debug view opened with its first row; its tool box button closes and reopens it.
        zvButton *debugButton = canvas->toolBox()->buttonOf(debug);
        QVERIFY(debug->isVisible());
        QTest::mouseClick(debugButton, Qt::LeftButton);
        QTRY_VERIFY(!debug->isVisible());
        QTest::mouseClick(debugButton, Qt::LeftButton);
        QTRY_VERIFY(debug->isVisible() && !debug->isAnimating());
        // The run's scripts are over; the user's release ends it on screen too.
        QVERIFY(play()->isChecked());
        QTest::mouseClick(play(), Qt::LeftButton);
        QVERIFY(!play()->isChecked());
        unlink();
    }

    // The controller goes away mid-run: the run ends with the link failure message,
    // and the next run says the link failed, not that a user program runs.
    void lostLinkIsAnnounced()
    {
        SimProcess sim;
        QVERIFY(sim.start());
        CommChannelTCP::setHostPort(sim.port());
        QVERIFY(m_window->page().canvas()->loadProject(sensorProgram(true)));
        clickPlay();
        QTRY_VERIFY_WITH_TIMEOUT(m_window->page().canvas()->runController().isRunning(), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(sim.frames().size() >= 3, 5000);

        sim.kill();
        QTRY_VERIFY_WITH_TIMEOUT(!m_window->page().canvas()->runController().isRunning(), 3000);
        QVERIFY(!play()->isChecked());
        QTRY_VERIFY(m_toasts.join('\n').contains(text("k_connect_controller_fail")));

        m_toasts.clear();
        clickPlay();
        QTRY_VERIFY_WITH_TIMEOUT(!m_window->findChild<RunCommands *>()->isLinkBusy(), 6000);
        QVERIFY(!play()->isChecked());
        QCOMPARE(m_hostPrompts, 2);
        QVERIFY(m_sawBusy);
        QVERIFY2(m_longestGap < kLongestGapMs, qPrintable(QString::number(m_longestGap)));
        QTRY_VERIFY(m_toasts.join('\n').contains(text("k_connect_controller_fail")));
        QVERIFY(!m_toasts.join('\n').contains(userProgramText()));
        QVERIFY(!m_window->page().canvas()->runController().isRunning());
    }

    // While the link is tried and the controller asked, the GUI thread keeps running
    // and shows that it is busy; what went wrong is then said as it is.
    void guiStaysResponsiveWhileLinking_data()
    {
        QTest::addColumn<QString>("peer");
        QTest::addColumn<QString>("message");
        QTest::newRow("silent peer") << "silent" << userProgramText();
        QTest::newRow("nobody listening") << "closed" << text("k_connect_controller_fail");
        QTest::newRow("connect never answered") << "stuck" << text("k_connect_controller_fail");
    }
    void guiStaysResponsiveWhileLinking()
    {
        QFETCH(QString, peer);
        QFETCH(QString, message);
        // A peer that accepts the connection and never answers.
        QTcpServer silent;
        std::unique_ptr<StuckPeer> stuck;
        if (peer == QLatin1String("silent")) {
            QVERIFY(silent.listen(QHostAddress::LocalHost, 0));
            CommChannelTCP::setHostPort(silent.serverPort());
        } else if (peer == QLatin1String("stuck")) {
            stuck = std::make_unique<StuckPeer>();
            QVERIFY(stuck->port());
            CommChannelTCP::setHostPort(stuck->port());
        } else {
            CommChannelTCP::setHostPort(closedPort());
        }
        QVERIFY(m_window->page().canvas()->loadProject(sensorProgram(false)));

        QElapsedTimer clock;
        clock.start();
        clickPlay();
        QTRY_VERIFY_WITH_TIMEOUT(!m_window->findChild<RunCommands *>()->isLinkBusy(), 8000);
        QVERIFY(m_sawBusy);
        QVERIFY2(m_longestGap < kLongestGapMs, qPrintable(QString::number(m_longestGap)));
        QVERIFY(!m_window->findChild<RunCommands *>()->linkBusyIndicator()->isVisible());
        QVERIFY(!play()->isChecked());
        QVERIFY(!m_window->page().canvas()->runController().isRunning());
        QTRY_VERIFY(m_toasts.join('\n').contains(message));
        QVERIFY2(m_toasts.size() == 1, qPrintable(m_toasts.join(" / ")));
        unlink();
    }
};

int main(int argc, char **argv)
{
    TestHome home;
    Application app(argc, argv);
    startup::setApplicationIdentity();
    startup::initServices();
    // A controller reached over a serial port, here through its TCP stand-in: it has the play button.
    CommonHelper::instance()->setControllerType(19, false);
    CommandList::instance()->setType(19);
    TestOnlineRun test;
    const int result = QTest::qExec(&test, argc, argv);
    startup::releaseServices();
    return result;
}

#include "tst_onlinerun.moc"

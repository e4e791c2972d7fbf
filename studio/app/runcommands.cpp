/*
 * Brings up the link to the controller and runs the canvas's scripts over it. Play splits by
 * controller type: Bluetooth types run at once when connected, serial types first prepare a link
 * function and a request and hand both to the probe. The answer comes back in onLinkProbeFinished,
 * which starts the scripts only when the probe was meant for a run and the controller answered.
 * The member m_probePurpose carries that intent from start to finish, and releasing the button
 * resets it, so a late answer starts nothing.
 */
#include "runcommands.h"

#include "blocktoolbox.h"
#include "bluetoothdialog.h"
#include "bluetoothinstance.h"
#include "commchannelinstance.h"
#include "commchanneltcp.h"
#include "commonhelper.h"
#include "linkprobe.h"
#include "mainwindow.h"
#include "notificationcenter.h"
#include "notificationwidget.h"
#include "portopendailog.h"
#include "protocol.h"
#include "runcontroller.h"
#include "scriptspane.h"
#include "serialport.h"
#include "setting.h"
#include "transporter.h"
#include "trtext.h"
#include "usblistener.h"
#include "zvbutton.h"
#include "zwtoolbar.h"

#include <QApplication>
#include <QGuiApplication>
#include <QHostAddress>
#include <QInputDialog>
#include <QPixmap>
#include <QProgressBar>
#include <QScreen>
#include <QThread>
#include <QtDebug>

namespace {

QString k(const char *p_key)
{
    return TRText::instance()->text(QLatin1String(p_key));
}

} // namespace

RunCommands::RunCommands(MainWindow *p_window)
    : QObject(p_window)
    , m_window(p_window)
{
    m_usbListener = USBListener::install(p_window);
}

// Must run before the first startLinkProbe, which uses both the probe and the bar, and after the
// page widget exists, since the bar is its child.
void RunCommands::createLinkProbe()
{
    // Link set-up and the controller check run off the GUI thread; the bar shows they are under way.
    m_linkProbe = new LinkProbe(m_window);
    connect(m_linkProbe, &LinkProbe::finished, this, &RunCommands::onLinkProbeFinished);
    auto *busy = new QProgressBar(m_window->page().widget());
    busy->setObjectName(QStringLiteral("MainWindow_linkBusy"));
    // A range of 0 to 0 shows a moving bar without a percentage, as the length of a probe is not
    // known.
    busy->setRange(0, 0);
    busy->setTextVisible(true);
    busy->setFormat(k("k_connect_controller"));
    busy->setFixedSize(240, 24);
    busy->hide();
    m_linkBusy = busy;
    // Emitted on the link's thread; a link lost mid-run ends the run with a message.
    connect(CommChannelInstance::instance(), &CommChannel::connectStateChanged, this,
            &RunCommands::onLinkStateChanged, Qt::QueuedConnection);
}

void RunCommands::connectHotPlug(int p_type)
{
    if (!m_usbListener)
        return;
    // Earlier connections to the window go first. A second call then does not make each plug event
    // arrive twice, and a type without automatic linking ends up with none.
    disconnect(m_usbListener, nullptr, m_window, nullptr);
    if (MainWindow::serialTypes.contains(p_type) && Setting::instance()->autoLinkSerial) {
        connect(m_usbListener, &USBListenerBase::added, m_window, &MainWindow::onPortAdded);
        connect(m_usbListener, &USBListenerBase::removed, m_window, &MainWindow::onPortRemoved);
    }
}

void RunCommands::createPlayButton()
{
    if (!MainWindow::playButtonTypes.contains(CommonHelper::instance()->controllerType()))
        return;
    m_playButton = new zvButton(m_window->page().widget());
    m_playButton->setCheckable(true);
    m_playButton->setObjectName(QStringLiteral("MainWindow_playbutton"));
    const QSize picture = QPixmap(QStringLiteral(":/mobile_play_nol.png")).size();
    // Turns the picture's pixels into logical ones: 200 pixels at a ratio of 2 give a width of
    // 100. Without a screen the ratio is 1.
    const qreal ratio = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->devicePixelRatio() : 1;
    const QSize size(int(picture.width() / ratio), int(picture.height() / ratio));
    m_playButton->resize(size);
    m_playButton->move(m_window->width() - size.width() - 10, m_window->height() - size.height() - 10);
    connect(m_playButton, &QPushButton::clicked, m_window, &MainWindow::OnPlay);
}

void RunCommands::placePlayButton()
{
    if (!m_playButton)
        return;
    m_playButton->resize(100, 100);
    if (BlockToolBox *toolBox = m_window->page().blockToolBox()) {
        // Above the palette strip's right end, clear of the category tabs on its left.
        const QRect box = toolBox->geometry();
        // With a strip at x 0, y 500 and width 800 the button lands at 690, 390, so it ends 10
        // short of the right end and 10 above the strip.
        m_playButton->move(box.x() + box.width() - 10 - 100, box.y() - 10 - 100);
    } else {
        QWidget *page = m_window->page().widget();
        m_playButton->move(page->width() - 100 - 20, page->height() - 100 - 20);
    }
    // Siblings created later would otherwise lie over the button.
    m_playButton->raise();
}

// Acts only when the need for a button changes, so a switch between two types that both have one
// keeps the same button and its checked state.
void RunCommands::followControllerType(int p_type)
{
    if (MainWindow::playButtonTypes.contains(p_type) && !m_playButton) {
        createPlayButton();
        // The button may still be null: createPlayButton asks CommonHelper for the type and does
        // not use p_type.
        if (m_playButton) {
            placePlayButton();
            m_playButton->show();
        }
    } else if (!MainWindow::playButtonTypes.contains(p_type) && m_playButton) {
        delete m_playButton;
        // The other methods take a null pointer to mean that there is no button.
        m_playButton = nullptr;
    }
}

// The canvas runs its own scripts (and stops them when it is cleared).
void RunCommands::runScripts()
{
    if (ScriptsPane *canvas = m_window->page().canvas())
        canvas->runScripts();
}

void RunCommands::stopScripts()
{
    if (ScriptsPane *canvas = m_window->page().canvas())
        canvas->stopRun();
}

bool RunCommands::isRunning() const
{
    ScriptsPane *canvas = m_window->page().canvas();
    return canvas && canvas->runController().isRunning();
}

void RunCommands::showBluetoothDialog()
{
    // Searches the window's direct children, so a dialog opened earlier is shown again and no
    // second one is made.
    auto *dialog = m_window->findChild<BluetoothDialog *>(QString(), Qt::FindDirectChildrenOnly);
    if (!dialog)
        dialog = new BluetoothDialog(m_window);
    dialog->show();
    dialog->raise();
}

void RunCommands::disconnectBluetooth()
{
    if (BluetoothInstance *bluetooth = BluetoothInstance::instance())
        bluetooth->disconnectDevice();
}

void RunCommands::play(bool p_checked)
{
    if (!p_checked) {
        // A probe under way is not stopped; it finishes with no purpose and its result is dropped.
        m_probePurpose = ProbePurpose::None;
        stopScripts();
        return;
    }
    notification::NotificationCenter::instance()->post(notification::Event(notification::sServeInfoViewHideEventId));
    if (MainWindow::serialTypes.contains(CommonHelper::instance()->controllerType())) {
        serialPortPlay();
        return;
    }
    BluetoothInstance *bluetooth = BluetoothInstance::instance();
    if (!bluetooth || !bluetooth->isBluetoothOn()) {
        uncheckPlayButton();
        NotificationWidget::showMessage(MainWindow::tr("提示"), MainWindow::tr("请打开蓝牙"), 1, m_window);
        return;
    }
    // A connected Bluetooth link runs straight away, without a probe.
    if (bluetooth->isConnected()) {
        runScripts();
        return;
    }
    // No run waits behind the dialog: the button goes back up, and the user presses play again
    // once connected.
    uncheckPlayButton();
    showBluetoothDialog();
}

void RunCommands::serialPortPlay()
{
    qDebug() << "void MainWindow::serialPortPlay(bool)" << QThread::currentThread()
             << QThread::currentThread()->objectName();
    // The function stored here runs on the probe's thread, so everything that may ask the user
    // happens before it is handed over.
    std::function<bool()> link;
    if (Setting::instance()->commTcp) {
        // An existing TCP link is used as it is. The host is asked for only when there is none,
        // and a cancel ends the run.
        if (!CommChannelInstance::instance()->isConnected() && !askTcpHost()) {
            uncheckPlayButton();
            return;
        }
        link = [] {
            CommChannelInstance *channel = CommChannelInstance::instance();
            if (!channel->isConnected())
                channel->link();
            return channel->isConnected();
        };
    } else if (SerialPort::instance()->isOpen() && SerialPort::portNames().contains(SerialPort::portName())) {
        // Name and baud rate are copied now, so the port reopens with the same settings after the
        // close on the probe's thread.
        const QString name = SerialPort::portName();
        const int baud = SerialPort::baudRate();
        link = [name, baud] {
            SerialPort::instance()->closePort();
            return SerialPort::instance()->openPort(name, baud, 500);
        };
    } else {
        // Reached when no port is open, or when the open one is no longer listed; the latter is
        // closed before another is chosen.
        if (SerialPort::instance()->isOpen())
            SerialPort::instance()->closePort();
        // A failure has already released the button and told the tool bar.
        if (!connectSerialPort())
            return;
        link = [] { return SerialPort::instance()->isOpen(); };
    }

    const QByteArray request = CommonHelper::instance()->controllerType() == 16
                                   ? protocol::makeVarFrame(1, 101, QByteArray(), 0)
                                   : protocol::makeFirmwareInfoRequest();
    startLinkProbe(std::move(link), request, true);
}

bool RunCommands::isLinkBusy() const
{
    return m_linkProbe && m_linkProbe->isBusy();
}

void RunCommands::startLinkProbe(std::function<bool()> p_link, const QByteArray &p_request, bool p_run)
{
    // Chosen here so that no link or transporter is ever created on the probe's thread.
    CommChannelInstance::instance();
    Transporter::instance();
    if (!m_linkProbe->start(std::move(p_link), p_request)) {
        // One probe at a time: a run asked for while one is under way is refused.
        if (p_run)
            uncheckPlayButton();
        return;
    }
    // Set only once the probe has started, so a refused request leaves the purpose of the running
    // probe alone.
    m_probePurpose = p_run ? ProbePurpose::Run : ProbePurpose::Link;
    QWidget *page = m_window->page().widget();
    // Centred, 20 above the bottom edge: on a page of 1000 by 600 the bar of 240 by 24 goes to
    // 380, 556.
    m_linkBusy->move((page->width() - m_linkBusy->width()) / 2, page->height() - m_linkBusy->height() - 20);
    m_linkBusy->show();
    m_linkBusy->raise();
    // Override cursors stack, so this one is paired with the restore in onLinkProbeFinished; a
    // refused start returns before reaching it.
    QApplication::setOverrideCursor(Qt::BusyCursor);
}

void RunCommands::onLinkProbeFinished(int p_outcome)
{
    // The bar and the cursor are put back before the purpose is looked at, so a run given up
    // meanwhile does not leave them showing.
    m_linkBusy->hide();
    QApplication::restoreOverrideCursor();
    // Taken and reset before the returns below, so none of them leaves an old purpose for the next
    // probe.
    const ProbePurpose purpose = m_probePurpose;
    m_probePurpose = ProbePurpose::None;
    if (purpose == ProbePurpose::None)
        return;
    // A missing link is reported for both purposes, since the user asked for one either way.
    if (p_outcome == LinkProbe::NoLink) {
        uncheckPlayButton();
        NotificationWidget::showMessage(MainWindow::tr("提示"), k("k_connect_controller_fail"), 1);
        return;
    }
    // A probe made only to link ends here; whether the controller answered matters just for a run.
    if (purpose != ProbePurpose::Run)
        return;
    if (p_outcome == LinkProbe::Answered) {
        runScripts();
        return;
    }
    // The link is up and the controller is silent: it runs its own program or is off.
    NotificationWidget::showMessage(MainWindow::tr("提示"),
                                    MainWindow::tr("控制器正在运行用户程序,请先复位控制器") + QStringLiteral(",") +
                                        MainWindow::tr("或关机状态"),
                                    1);
    uncheckPlayButton();
}

void RunCommands::onLinkStateChanged(bool p_connected)
{
    // Queued: the link may have come back since.
    if (p_connected || CommChannelInstance::instance()->isConnected())
        return;
    // A link lost while no script runs is passed over without a message.
    ScriptsPane *canvas = m_window->page().canvas();
    if (!canvas || !canvas->runController().isRunning())
        return;
    stopScripts();
    uncheckPlayButton();
    NotificationWidget::showMessage(MainWindow::tr("提示"), k("k_connect_controller_fail"), 1);
}

// A change made by code emits toggled but not clicked, and play hangs on clicked, so this does not
// call play again.
void RunCommands::uncheckPlayButton()
{
    if (m_playButton)
        m_playButton->setChecked(false);
}

void RunCommands::runStatusChanged(bool p_isRunning)
{
    // Only a start checks the button. Scripts that end leave it checked, so that the
    // user's release sends the stop-all that halts what the program left running.
    if (p_isRunning && m_playButton)
        m_playButton->setChecked(true);
}

bool RunCommands::connectSerialPort()
{
    if (PortOpenDailog::openSerialPort(true))
        return true;
    uncheckPlayButton();
    m_window->page().toolBar()->setSerialPortConnected(false, QString());
    return false;
}

bool RunCommands::askTcpHost()
{
    // Keeps the last accepted address for the process, starting from the local one. The prompts
    // edit a copy, so a cancel leaves it unchanged.
    static QString address;
    if (address.isEmpty())
        address = CommChannelTCP::localAddress().toString();
    QString text = address;
    bool ok = false;
    if (ProjectCommands::prompts().hostAddress)
        ok = ProjectCommands::prompts().hostAddress(text);
    else
        text = QInputDialog::getText(nullptr, MainWindow::tr("TCP连接"), MainWindow::tr("控制器IP地址:"),
                                     QLineEdit::Normal, address, &ok);
    if (!ok)
        return false;
    address = text;
    CommChannelTCP::setHostAddress(QHostAddress(address));
    return true;
}

// True means that the host was accepted, not that the link is up; a failed link is reported by
// onLinkProbeFinished.
bool RunCommands::connectTcp()
{
    if (!askTcpHost())
        return false;
    startLinkProbe([] {
        CommChannelInstance *channel = CommChannelInstance::instance();
        // The empty request and the false below mark this as a link without a run.
        channel->link();
        return channel->isConnected();
    }, QByteArray(), false);
    return true;
}

void RunCommands::serialPortButton()
{
    // The button works as a switch in both modes: it drops a link that is up and otherwise sets
    // one up.
    if (Setting::instance()->commTcp) {
        if (CommChannelInstance::instance()->isConnected())
            CommChannelInstance::instance()->unlink();
        else
            connectTcp();
        return;
    }
    if (SerialPort::instance()->isOpen())
        SerialPort::instance()->closePort();
    else
        connectSerialPort();
}

void RunCommands::portAdded(const QString &p_name)
{
    qDebug() << "MainWindow::onPortAdded" << p_name;
    // A port already open keeps the link when another is plugged in. Otherwise the new one is
    // opened by name, without the chooser.
    if (!SerialPort::instance()->isOpen())
        PortOpenDailog::openListedPort(p_name);
}

void RunCommands::portRemoved(const QString &p_name)
{
    // Only the removal of the open port counts: with COM3 open, unplugging COM4 changes nothing.
    if (SerialPort::instance()->isOpen() && SerialPort::portName() == p_name)
        SerialPort::instance()->closePort();
}

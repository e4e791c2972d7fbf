/*
 * Runs the overlay that finds a Bluetooth controller and connects to it. Showing it empties the
 * list and starts a scan after a short delay. Devices then arrive in onDiscoveryBtDevice(), where
 * m_page decides: page 1 posts a connect request to the dialog itself, page 2 lists the device for
 * the user to click. A connection that comes up stops the scan and closes the dialog.
 * BluetoothInstance::instance() can be null, so its users test it first.
 */
#include "bluetoothdialog.h"

#include "animatewidget.h"
#include "application.h"
#include "autoconnectwidget.h"
#include "bluetoothinstance.h"
#include "btlistwidget.h"
#include "commonhelper.h"
#include "manualconnectwidget.h"
#include "notificationwidget.h"
#include "protocol.h"
#include "tevent.h"
#include "transporterasync.h"
#include "zvbutton.h"

#include <QDebug>
#include <QGuiApplication>
#include <QPointer>
#include <QPushButton>
#include <QScreen>

namespace {

// The least time between two automatic connection attempts, in milliseconds.
constexpr int kAutoConnectEveryMs = 4000;
// The lowest signal value that connects automatically: 50 is accepted, 49 is not.
constexpr int kNearRssi = 50;

QSize screenSize()
{
    QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->size() : QSize(1024, 768);
}

} // namespace

BluetoothDialog::BluetoothDialog(QWidget *p_parent) : QWidget(p_parent)
{
    m_clock.start();
    resize(screenSize());
    setObjectName(QStringLiteral("BluetoothDialog"));
    setStyleSheet(QStringLiteral("QWidget#BluetoothDialog{background-color: rgba(0, 0, 0, 0%); }"));

    m_mask = new QWidget(this);
    m_mask->setObjectName(QStringLiteral("BluetoothDialog_mask"));
    m_mask->setStyleSheet(QStringLiteral("QWidget#BluetoothDialog_mask{background-color: rgba(0, 0, 0, 30%); }"));
    m_mask->setGeometry(QRect(QPoint(0, 0), screenSize()));

    m_panel = new QWidget(this);
    m_panel->setObjectName(QStringLiteral("BluetoothDialog_bg"));
    m_panel->setStyleSheet(
        QStringLiteral("QWidget#BluetoothDialog_bg{background-color: rgb(255, 255, 255);border-radius: 20px;}"));
    // The pages and the close button do not exist yet, so this call places just the panel; the
    // call further down places them too.
    layoutPanel();

    m_autoPage = new AutoConnectWidget(m_panel);
    connect(m_autoPage->pageButton(), &QPushButton::released, this, &BluetoothDialog::onManualButtonRelease);
    m_manualPage = new ManualConnectWidget(m_panel);
    // The page shown here must agree with the initial m_page of 2.
    m_manualPage->show();
    m_autoPage->hide();
    connect(m_manualPage->pageButton(), &QPushButton::released, this, &BluetoothDialog::onAutoButtonRelease);
    connect(m_manualPage->list(), &BtListWidget::btClicked, this, &BluetoothDialog::onBtItemClicked);
    connect(m_manualPage->refreshButton(), &QPushButton::released, this, &BluetoothDialog::onRefreshReleased);

    m_closeButton = new QPushButton(m_panel);
    m_closeButton->setObjectName(QStringLiteral("BluetoothDialog_closeBtn"));
    connect(m_closeButton, &QPushButton::released, this, &BluetoothDialog::OnCloce);
    layoutPanel();

    if (BluetoothInstance *bluetooth = BluetoothInstance::instance()) {
        // Queued connections deliver these signals from the event loop, not from inside the
        // emitter's own call.
        connect(bluetooth, &BluetoothBase::connectStateChanged, this, &BluetoothDialog::OnConnectBle,
                Qt::QueuedConnection);
        connect(bluetooth, &BluetoothBase::discoveryDevice, this, &BluetoothDialog::onDiscoveryBtDevice,
                Qt::QueuedConnection);
    }

    // Created without a parent, so the destructor has to release it.
    m_transporter = new TransporterAsync;
    connect(m_transporter, &TransporterAsync::received, this, &BluetoothDialog::onReceive, Qt::QueuedConnection);
}

BluetoothDialog::~BluetoothDialog()
{
    m_transporter->deleteLater();
}

void BluetoothDialog::layoutPanel()
{
    // Sizes come from the parent's top-level window, since the dialog itself is as large as the
    // screen.
    QWidget *window = parentWidget() ? parentWidget()->window() : this;
    const int fullWidth = window->width();
    const int fullHeight = window->height();
    // In a window 1000 high the panel is 800 high and 800 * 102 / 88 = 927 wide. A window 300 high
    // would give 240, which is raised to 300.
    const int h = qMax(fullHeight * 8 / 10, 300);
    const int w = h * 102 / 88;
    m_panel->setGeometry((fullWidth - w) / 2, (fullHeight - h) / 2, w, h);
    if (m_autoPage && m_manualPage && m_closeButton) {
        m_autoPage->setGeometry(0, 0, w, h);
        m_manualPage->setGeometry(0, 0, w, h);
        m_closeButton->setGeometry(w - 40, 10, 30, 30);
    }
}

bool BluetoothDialog::isBluetoothOn()
{
    BluetoothInstance *bluetooth = BluetoothInstance::instance();
    return bluetooth && bluetooth->isBluetoothOn();
}

void BluetoothDialog::disconnectDevice()
{
    if (BluetoothInstance *bluetooth = BluetoothInstance::instance())
        bluetooth->disconnectDevice();
}

void BluetoothDialog::startScan()
{
    const int type = CommonHelper::instance()->controllerType();
    // Controller types 10 to 13 scan with mode 1, the others with mode 0.
    if (BluetoothInstance *bluetooth = BluetoothInstance::instance())
        bluetooth->startScan(type >= 10 && type <= 13 ? 1 : 0);
}

void BluetoothDialog::setControllerType(int p_type)
{
    m_autoPage->animation()->setControllerType(p_type);
}

void BluetoothDialog::showEvent(QShowEvent *p_event)
{
    QWidget::showEvent(p_event);
    // The window may have changed size since the dialog was built or last shown.
    layoutPanel();
    m_manualPage->list()->clearDevices();
    // The dialog may be destroyed before the delay is over; the guarded pointer then turns the
    // call into nothing.
    QPointer<BluetoothDialog> self(this);
    Application::runLater(500, [self] {
        if (self)
            self->startScan();
    });
}

void BluetoothDialog::hideEvent(QHideEvent *p_event)
{
    QWidget::hideEvent(p_event);
    if (BluetoothInstance *bluetooth = BluetoothInstance::instance())
        bluetooth->stopScan();
}

void BluetoothDialog::onDiscoveryBtDevice(QString p_devId, QString p_name, int p_rssi)
{
    // Values above 200 are taken as 0 and so fail the near test: 200 stays 200, 201 becomes 0.
    const int rssi = p_rssi <= 200 ? p_rssi : 0;
    if (m_page == 1) {
        const qint64 now = m_clock.elapsed();
        // The clock starts with the dialog and the last attempt is 0 at first, so nothing connects
        // automatically in its first 4 seconds. After an attempt at 5000 the next can come at
        // 9000.
        if (rssi >= kNearRssi && now - qint64(m_lastAutoConnect) >= kAutoConnectEveryMs) {
            m_lastAutoConnect = quint32(now);
            // Posting lets this handler return before the connection starts; event() picks the
            // request up. Qt deletes the event after delivery.
            QCoreApplication::postEvent(this, new TEvent<QString>(kDeferredConnectEvent, p_devId));
        }
        return;
    }
    // The manual page lists just the devices whose name starts with this prefix, in exactly this
    // case.
    if (p_name.startsWith(QLatin1String("zelvorine")))
        m_manualPage->list()->addDevice(p_devId, p_name, rssi);
}

bool BluetoothDialog::event(QEvent *p_event)
{
    // The cast below relies on this event number being posted with a TEvent<QString> and nothing
    // else.
    if (p_event->type() == QEvent::Type(kDeferredConnectEvent)) {
        if (BluetoothInstance *bluetooth = BluetoothInstance::instance())
            bluetooth->connectToDevice(static_cast<TEvent<QString> *>(p_event)->value());
        return true;
    }
    return QWidget::event(p_event);
}

void BluetoothDialog::onBtItemClicked(QString p_devId)
{
    if (BluetoothInstance *bluetooth = BluetoothInstance::instance())
        bluetooth->connectToDevice(p_devId);
}

void BluetoothDialog::OnConnectBle(bool p_state)
{
    qWarning() << "BluetoothDialog close ---- " << p_state << isVisible();
    // A connection that fails or drops leaves the dialog as it is.
    if (!p_state)
        return;
    if (BluetoothInstance *bluetooth = BluetoothInstance::instance())
        bluetooth->stopScan();
    close();
    // The controller plays a short tune to say it is linked.
    Application::runLater(1000, [] {
        // The lambda captures nothing of the dialog, so it can run after the dialog is gone.
        TransporterAsync *async = TransporterAsync::instance();
        QByteArray sound = protocol::makeFrame(protocol::CmdSound);
        sound[3] = char(25);
        async->request(protocol::finishFrame(sound, true), 0);
        async->request(protocol::makeNoteFrame(4, 3), 0);
    });
}

void BluetoothDialog::OnCloce()
{
    close();
    // Unlike the close in OnConnectBle(), which keeps the link, the user's close also drops the
    // connection. The work is put off until the dialog has had time to disappear, and it captures
    // nothing of it.
    Application::runLater(100, [] {
        if (BluetoothInstance *bluetooth = BluetoothInstance::instance()) {
            bluetooth->stopScan();
            bluetooth->disconnectDevice();
        }
    });
}

void BluetoothDialog::onAutoButtonRelease()
{
    // No scan is started here; the automatic page uses the results of whatever scan is running.
    m_page = 1;
    m_manualPage->hide();
    m_autoPage->show();
}

void BluetoothDialog::onManualButtonRelease()
{
    m_page = 2;
    m_manualPage->show();
    m_autoPage->hide();
    // Cleared before the scan starts, so that no new find is wiped.
    m_manualPage->list()->clearDevices();
    startScan();
}

void BluetoothDialog::onRefreshReleased()
{
    m_manualPage->list()->clearDevices();
    startScan();
}

void BluetoothDialog::onReceive(QByteArray data)
{
    // The size test comes first because it makes reading byte 2 valid. Frames with another command
    // are ignored here.
    if (data.size() < 3 || quint8(data[2]) != protocol::CmdFirmwareInfo)
        return;
    QString code;
    QString version;
    if (!protocol::parseFirmwareInfo(data, code, version))
        return;
    CommonHelper *helper = CommonHelper::instance();
    // The device's code and version are stored even when the type does not match; a mismatch shows
    // a message and leaves the selected type unchanged.
    helper->m_deviceModelCode = code;
    helper->m_deviceFirmwareVersion = version;
    if (controllerTypeOfCode(code) != helper->controllerType())
        NotificationWidget::showMessage(QString(), tr("控制器类型与文件的不一致,请切换软件当前控制器类型"), 2);
}

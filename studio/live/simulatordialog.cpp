/*
 * Lets the user read sensor ports and set motor speeds on a connected controller. HidConnecting
 * opens the link, a SendCommand then asks for the controller type, and only after that check do
 * port and motor changes go straight out. Changes made earlier are parked in the pending members
 * and sent when the check ends without a mismatch. Sensor values come back through PortFetch and
 * are turned into lines for the port columns. A watch timer starts connecting again whenever the
 * link is found down while the window is visible.
 */
#include "simulatordialog.h"

#include "commonhelper.h"
#include "controllerreply.h"
#include "hidcommuncation.h"
#include "hidconnecting.h"
#include "makebuttonstylesheet.h"
#include "motorwidget.h"
#include "portwidget.h"
#include "sendcommand.h"
#include "sensorselector.h"
#include "tipsbar.h"
#include "trtext.h"
#include "widgetmover.h"
#include "zvcombobox.h"
#include "windowshape.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTimer>
#include <QVBoxLayout>
#include <QtDebug>

namespace {

// Serves both as the interval given to HidConnecting and as the watch timer's period, there in
// milliseconds.
constexpr int kConnectInterval = 1000;
constexpr int kConnectTries = 60;
constexpr int kTypeCheckTimeout = 2000;
constexpr unsigned char kMotorCommand = 0x10;

QFont pixelFont(const QWidget *p_widget, int p_pixels)
{
    QFont font = p_widget->font();
    font.setPixelSize(p_pixels);
    return font;
}

} // namespace

SimulatorDialog::SimulatorDialog(QWidget *p_parent)
    : QWidget(p_parent)
{
    new WidgetMover(this);
    // Comes first: the slots connected below use the status label and the port widgets created
    // here.
    setupUi();

    m_portFetch = new PortFetch(this);
    connect(m_portFetch, &PortFetch::portValueChanged, this, &SimulatorDialog::onPortValueChanged);

    m_connecting = new HidConnecting(this, kConnectInterval, kConnectTries);
    connect(m_connecting, &HidConnecting::connectCompleted, this, &SimulatorDialog::onConnectCompleted);
    m_connecting->start();

    m_tips = new TipsBar(this);
    m_tips->hide();

    m_watchTimer = new QTimer(this);
    m_watchTimer->setInterval(kConnectInterval);
    connect(m_watchTimer, &QTimer::timeout, this, &SimulatorDialog::onWatchTimeout);
    m_watchTimer->start();
}

// Builds the window for the controller type set at this moment; a later change of type does not
// rebuild the ports or the picture.
void SimulatorDialog::setupUi()
{
    resize(518, 598);
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    const int type = CommonHelper::instance()->controllerType();
    TRText *texts = TRText::instance();

    auto *outer = new QHBoxLayout(this);
    auto *background = new QWidget(this);
    background->setObjectName(QStringLiteral("SimulatorDialog_bg"));
    // The colour shows where the picture is missing from the resources.
    background->setStyleSheet(QStringLiteral(
        "QWidget#SimulatorDialog_bg{border-image:url(:/simu_bg.png); background-color: rgb(255, 244, 236);}"));
    outer->addWidget(background);
    WindowShape::keepOpaque(this, background);
    auto *layout = new QVBoxLayout(background);
    layout->setContentsMargins(20, 20, 20, 20);

    auto *titleRow = new QHBoxLayout();
    titleRow->addStretch(1);
    auto *title = new QLabel(tr("调试器"), background);
    title->setFont(pixelFont(title, 24));
    title->setAlignment(Qt::AlignCenter);
    title->setMinimumHeight(60);
    titleRow->addWidget(title, 8);
    m_closeButton = new QPushButton(background);
    m_closeButton->setStyleSheet(makeButtonStyleSheet(QStringLiteral(":/simu_close_nol.png"),
                                                      QStringLiteral(":/simu_close_hov.png"),
                                                      QStringLiteral(":/simu_close_hov.png"),
                                                      QStringLiteral("rgb(0,0,0)")));
    m_closeButton->setMinimumSize(30, 30);
    connect(m_closeButton, &QPushButton::released, this, &QWidget::close);
    titleRow->addWidget(m_closeButton, 1, Qt::AlignLeft);
    layout->addLayout(titleRow);

    auto *portRow = new QHBoxLayout();
    portRow->setContentsMargins(20, 10, 20, 10);
    // Type 5 gets ports 1 and 2, other types get 1 to 5. The id is also the key in m_portWidgets,
    // where incoming values look for their column.
    const int ports = type == 5 ? 2 : 5;
    for (int id = 1; id <= ports; ++id) {
        auto *port = new PortWidget(background);
        port->button()->setText(texts->text(QStringLiteral("k_simu_port")) + QString::number(id));
        port->setPortId(id);
        if (id <= 2)
            port->setMaximumWidth(100);
        connect(port, &PortWidget::toggled, this, &SimulatorDialog::onPortToggled);
        m_portWidgets.insert(id, port);
        portRow->addWidget(port);
    }
    layout->addLayout(portRow, 1);

    auto *pictureRow = new QHBoxLayout();
    pictureRow->addStretch(4);
    m_picture = new QWidget(background);
    m_picture->setObjectName(QStringLiteral("SimulatorDialog_image"));
    m_picture->setStyleSheet(QStringLiteral("QWidget#SimulatorDialog_image{border-image:url(%1);}")
                                 .arg(type == 2 ? QStringLiteral(":/simu_ctrl_r7.png")
                                                : QStringLiteral(":/simu_ctrl.png")));
    pictureRow->addWidget(m_picture, 4);
    pictureRow->addStretch(4);
    layout->addLayout(pictureRow, 4);

    auto *motorRow = new QHBoxLayout();
    motorRow->setContentsMargins(20, 0, 20, 0);
    const QString letters = QStringLiteral("ABCD");
    for (int index = 0; index < letters.size(); ++index) {
        auto *motor = new MotorWidget(background);
        motor->titleLabel()->setText(texts->text(QStringLiteral("k_simu_motor")) + letters.at(index));
        // Motor ids start at 1: letter C at index 2 is motor 3, the number that motorRequest()
        // sends.
        motor->setMotorId(index + 1);
        motor->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        if (index < 2)
            motor->setMaximumWidth(160);
        connect(motor, &MotorWidget::valueChanged, this, &SimulatorDialog::onMotorValueChanged);
        m_motorWidgets.append(motor);
        motorRow->addWidget(motor);
    }
    auto *stopHolder = new QWidget(background);
    stopHolder->setStyleSheet(QStringLiteral("border-color: rgb(0,0,255);"));
    auto *stopLayout = new QVBoxLayout(stopHolder);
    stopLayout->addStretch();
    m_stopAllButton = new QPushButton(tr("全部停止"), stopHolder);
    m_stopAllButton->setFont(pixelFont(m_stopAllButton, 16));
    // Wide enough for its words in every language.
    const int stopWidth = qMax(80, m_stopAllButton->fontMetrics().horizontalAdvance(m_stopAllButton->text()) + 20);
    m_stopAllButton->setMinimumWidth(stopWidth);
    // The upper limit has to grow with the text or it would fall below the minimum: words of 130
    // pixels give 150 for both, words of 40 pixels give a range from 80 to 100.
    m_stopAllButton->setMaximumWidth(qMax(100, stopWidth));
    m_stopAllButton->setStyleSheet(
        QStringLiteral("QPushButton {color:rgb(255,115,25);border-image:url(:/simu_button_nol.png);}")
        + QStringLiteral("QPushButton:hover {border-image:url(:/simu_button_nol.png);}")
        + QStringLiteral("QPushButton:pressed {color:rgb(255,255,255); border-image:url(:/simu_button_pre.png);}"));
    connect(m_stopAllButton, &QPushButton::released, this, &SimulatorDialog::onCleanupButtonRelease);
    stopLayout->addWidget(m_stopAllButton);
    motorRow->addWidget(stopHolder);
    layout->addLayout(motorRow, 1);
    layout->addStretch(1);

    // A child of the window and in no layout, created after the background so that it lies on top
    // of it.
    m_statusLabel = new QLabel(tr("控制器未连接"), this);
    m_statusLabel->setAlignment(Qt::AlignCenter);
    m_statusLabel->setFont(pixelFont(m_statusLabel, 14));
    m_statusLabel->setStyleSheet(QStringLiteral("QLabel{background-color:rgb(255, 232, 218);  border-width: 10px; "
                                                "border-color:rgb(255, 232, 218) ;border-radius: 5px;}"));
    // Centred across the 518 pixels set above: 518 / 2 - 130 = 129, which leaves 129 on each side
    // of the 260. The top edge is int(598 * 0.3 - 20) = 159.
    m_statusLabel->setGeometry(width() / 2 - 130, int(height() * 0.3 - 20), 260, 40);
    m_statusLabel->show();
}

// Decides whether a port or motor change is sent now or parked. A type mismatch keeps it false
// until the next check clears the flag.
bool SimulatorDialog::linkUsable() const
{
    // While the type check is in flight the controller is not known to be ours yet.
    hidCommuncation *hid = hidCommuncation::instance();
    return hid && hid->isConnected() && !m_typeMismatch && !m_typeCheck;
}

// Called after a change has been parked. With a mismatch no check is in flight, so this starts
// connecting again, and the new link brings a new type check.
void SimulatorDialog::holdBack()
{
    // A check in flight sends what is held back when it is answered; a restart
    // would close the link under it.
    if (!m_typeCheck)
        startConnecting();
}

void SimulatorDialog::startConnecting()
{
    // A restart closes the link and waits a whole interval before trying: one
    // that is already trying is left to go on, so a try is made every tick.
    if (!m_connecting->isActive())
        m_connecting->start();
}

// Does nothing while the link is up. Otherwise it runs once a second and makes sure that attempts
// are being made.
void SimulatorDialog::onWatchTimeout()
{
    hidCommuncation *hid = hidCommuncation::instance();
    if (hid && hid->isConnected())
        return;
    startConnecting();
    m_statusLabel->show();
}

// Takes up again what hideEvent() stopped. Without a link the fetch is not started here; the type
// check after the next connection does that if a port is on.
void SimulatorDialog::showEvent(QShowEvent *p_event)
{
    QWidget::showEvent(p_event);
    m_watchTimer->start();
    hidCommuncation *hid = hidCommuncation::instance();
    if (hid && hid->isConnected())
        m_portFetch->start();
}

void SimulatorDialog::hideEvent(QHideEvent *p_event)
{
    QWidget::hideEvent(p_event);
    // Only the watch and the fetch stop here. Connection attempts under way go on, so
    // onConnectCompleted() can still run while the window is hidden.
    m_watchTimer->stop();
    m_portFetch->stop();
}

void SimulatorDialog::onConnectCompleted(bool p_success)
{
    // Not final: once m_connecting is no longer active, the next watch tick starts a new round as
    // long as the window is visible.
    if (!p_success) {
        qDebug() << "连接控制器失败";
        m_tips->showTip(tr("连接控制器失败"));
        m_statusLabel->show();
        return;
    }
    m_statusLabel->hide();
    // An earlier check belongs to the former link; deleting it also cuts its signal, so a late
    // answer cannot be taken for that of the new link.
    delete m_typeCheck;
    m_typeCheck = new SendCommand(this);
    connect(m_typeCheck, &SendCommand::sendCompleted, this, &SimulatorDialog::onCheckControllerTypeCompleted);
    // The explicit length keeps the second byte: read as a C string, the data would end before the
    // zero.
    m_typeCheck->send(QByteArray("\x0B\x00", 2), kTypeCheckTimeout);
}

// Ends the type check. An error of 1, a reply without a model code and a matching code all lead on
// to sending the parked changes; only a code of another type stops here.
void SimulatorDialog::onCheckControllerTypeCompleted(int p_error)
{
    if (m_typeCheck) {
        // This slot is called by a signal of that very object, so it must not be deleted on the
        // spot. The pointer is cleared at once because linkUsable() takes a set one for a check in
        // flight.
        m_typeCheck->deleteLater();
        m_typeCheck = nullptr;
    }
    // Cleared before the comparison, so the verdict on an earlier link does not block this one.
    m_typeMismatch = false;
    unsigned char report[ControllerReply::kReportSize] = {};
    if (p_error == 1) {
        // Without an answer the link stays usable: what was held back goes out.
        m_statusLabel->setText(tr("未检测到控制器类型！"));
        m_statusLabel->show();
    } else if (hidCommuncation *hid = hidCommuncation::instance()) {
        hid->lastReport(report);
    }
    QString code;
    if (p_error != 1 && ControllerReply::modelCode(report, &code)) {
        const int current = CommonHelper::instance()->controllerType();
        // Several types share a model code: the current type's own code is a match.
        const QString ownCode = controllerModelCode(current);
        // The own code is compared first because controllerTypeOfCode() returns a single type: if
        // types 1 and 3 shared a code and it returned 1, a current type of 3 would wrongly count
        // as a mismatch.
        const int reported = !ownCode.isEmpty() && code == ownCode ? current : controllerTypeOfCode(code);
        if (reported != current) {
            m_statusLabel->setText(tr("控制器类型不一致,请切换控制器！"));
            m_statusLabel->show();
            // The early return leaves the pending flags set, so the parked changes wait for a
            // later check that passes.
            m_typeMismatch = true;
            return;
        }
    }
    if (!m_activePorts.isEmpty())
        m_portFetch->start();
    // Runs after m_typeCheck and the mismatch flag are cleared. The whole set of active ports is
    // sent, so several toggles made while waiting need just this one call.
    if (m_portsPending) {
        m_portsPending = false;
        applyPorts();
    }
    // Holds the latest motor change only: motor 1 to 50 and then motor 2 to 30 while waiting sends
    // motor 2 with 30.
    if (m_motorPending) {
        m_motorPending = false;
        motorRequest(m_pendingMotor, m_pendingSpeed);
    }
}

// Sends without looking at linkUsable(); the callers do that first. Without a hidCommuncation
// instance the request is dropped.
void SimulatorDialog::motorRequest(int p_motor, int p_speed)
{
    qDebug() << "SimulatorDialog::motorRequest" << p_motor << p_speed;
    qDebug() << "SimulatorDialog::speed" << p_speed;
    // The speed travels as one signed byte in two's complement, so -50 goes out as 0xCE. It has to
    // lie between -128 and 127 to arrive unchanged.
    const unsigned char payload[] = {0x03, 0x00, kMotorCommand, static_cast<unsigned char>(p_motor),
                                     static_cast<unsigned char>(static_cast<signed char>(p_speed))};
    if (hidCommuncation *hid = hidCommuncation::instance())
        hid->sendCommand(payload, int(sizeof payload), true, nullptr, nullptr);
}

void SimulatorDialog::onMotorValueChanged(int p_value)
{
    // Works only as a slot of a MotorWidget signal; a direct call has no such sender and returns.
    auto *motor = qobject_cast<MotorWidget *>(sender());
    if (!motor)
        return;
    if (linkUsable()) {
        motorRequest(motor->motorId(), p_value);
        return;
    }
    m_motorPending = true;
    m_pendingMotor = motor->motorId();
    m_pendingSpeed = p_value;
    holdBack();
}

// Records the change in m_activePorts first, whatever the state of the link, so that a later
// applyPorts() sees it. Cancelling the sensor choice also arrives here as false, and removing a
// port that was never entered does no harm.
void SimulatorDialog::onPortToggled(bool p_checked)
{
    auto *port = qobject_cast<PortWidget *>(sender());
    if (port) {
        if (p_checked)
            m_activePorts.insert(port->portId(), port);
        else
            m_activePorts.remove(port->portId());
    }
    if (linkUsable()) {
        applyPorts();
        return;
    }
    m_portsPending = true;
    holdBack();
}

// Clears the fetch and enters the active ports anew, so a port that was switched off drops out by
// not being named again. With ports 1 and 3 on, switching 3 off leaves one setPortType() call, for
// port 1.
void SimulatorDialog::applyPorts()
{
    m_portFetch->clear();
    for (auto it = m_activePorts.cbegin(); it != m_activePorts.cend(); ++it)
        m_portFetch->setPortType(it.key(), it.value()->sensorType());
}

void SimulatorDialog::onPortValueChanged()
{
    const QVector<PortFetch::PortValue> records = m_portFetch->values();
    for (const PortFetch::PortValue &record : records)
        updatePortDisplay(record);
}

// Turns one value into the lines its port column steps through. A port without a column, as port 4
// on controller type 5, is passed over.
void SimulatorDialog::updatePortDisplay(const PortFetch::PortValue &p_record)
{
    PortWidget *port = m_portWidgets.value(p_record.portId);
    if (!port)
        return;
    const QString name = SensorSelector::sensorTypeName(p_record.type);
    QStringList lines;
    switch (p_record.type) {
    case 1: case 2: case 4: case 5: case 6: case 7: case 8: case 12: case 15: case 16:
        lines << p_record.value.toString();
        break;
    // A list of values, one line each and numbered from 1: 10 and 20 become "1:10" and "2:20".
    case 3: {
        const QVariantList values = p_record.value.toList();
        for (int index = 0; index < values.size(); ++index)
            lines << QStringLiteral("%1:%2").arg(index + 1).arg(values.at(index).toString());
        break;
    }
    case 20: {
        const QStringList values = p_record.value.toStringList();
        // An incomplete pair leaves the last shown values in place; this also keeps at(0) and
        // at(1) within the list.
        if (p_record.value.isNull() || values.size() < 2)
            return;
        lines << tr("温度") + QStringLiteral(":%1").arg(values.at(0))
              << tr("湿度") + QStringLiteral(":%1").arg(values.at(1));
        break;
    }
    // A type not listed above changes nothing, so the label keeps its text.
    default:
        return;
    }
    port->setContent(name, lines);
}

// Sets the motor boxes to 0 one after the other. It sends no command itself: a request to the
// controller comes about only through a box's valueChanged signal and onMotorValueChanged().
void SimulatorDialog::onCleanupButtonRelease()
{
    for (MotorWidget *motor : qAsConst(m_motorWidgets)) {
        motor->numberBox()->slider()->setValue(0);
        motor->numberBox()->numberField()->setText(QStringLiteral("0"));
        // Lets events run for 200 between two motors, so other slots of this window can be called
        // before the loop is through.
        CommonHelper::processEventsFor(200);
    }
}

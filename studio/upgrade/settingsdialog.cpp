/*
 * Runs a frameless dialog whose three radio groups mirror settings held by a HID controller. The
 * constructor builds the form and starts HidConnecting; a successful connectCompleted enables the
 * radio buttons and begins a chain of queries, battery type, then debug mode, then language, in
 * which each reply handler sends the next request. Later clicks send set requests through the same
 * send(), and their handlers report the result as a tip. Handlers receive no data as arguments:
 * they read the static HidReplyWait::lastReport().
 */
#include "settingsdialog.h"

#include "commonhelper.h"
#include "hidconnecting.h"
#include "hidreplywait.h"
#include "makebuttonstylesheet.h"
#include "tipsbar.h"
#include "widgetmover.h"
#include "windowshape.h"

#include <QButtonGroup>
#include <QDebug>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace {

QRadioButton *radio(QWidget *p_parent, const QString &p_name, int p_y)
{
    auto *button = new QRadioButton(p_parent);
    button->setObjectName(p_name);
    button->setGeometry(30, p_y, 181, 16);
    return button;
}

QGroupBox *group(QWidget *p_parent, const QString &p_name, int p_y)
{
    auto *box = new QGroupBox(p_parent);
    box->setObjectName(p_name);
    box->setGeometry(30, p_y, 301, 81);
    return box;
}

// Takes ints so that a payload can mix constants with a run-time id; an int variable in a braced
// list of char would be a narrowing error. Each value is cut to one byte, so ids must stay within
// 0 to 255.
QByteArray bytes(std::initializer_list<int> p_values)
{
    QByteArray result;
    for (int value : p_values)
        result.append(char(value));
    return result;
}

}

SettingsDialog::SettingsDialog(QWidget *parent) : QDialog(parent)
{
    // Must come first, since the rest of the constructor uses the widgets it creates.
    buildForm();
    new WidgetMover(this);
    // Replaces the object names given in buildForm(), so style sheets and findChild() have to use
    // these two.
    m_Title->setObjectName(QStringLiteral("SettingsDialog_TitleBar"));
    m_close->setObjectName(QStringLiteral("SettingsDialog_CloseBtn"));
    connect(m_close, &QPushButton::released, this, &QDialog::close);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    // With this attribute Qt paints no window background; what appears behind the widgets is what
    // paintEvent() draws.
    setAttribute(Qt::WA_TranslucentBackground);
    WindowShape::keepOpaque(this);

    m_Title->setText(tr("设置"));
    m_batteryBox->setTitle(tr("电池设置"));
    m_lithiumCell->setText(tr("使用锂电池"));
    m_dry_battery->setText(tr("使用干电池"));
    m_modeBox->setTitle(tr("调试模式设置"));
    m_debugMode->setText(tr("打开"));
    m_normalMode->setText(tr("关闭"));
    m_langBox->setTitle(tr("控制器语言设置"));
    m_chinses->setText(tr("中文"));
    m_english->setText(tr("英语"));
    // One button of each pair stays disabled until onConnectCompleted() enables the whole set.
    m_lithiumCell->setEnabled(false);
    m_debugMode->setEnabled(false);
    m_chinses->setEnabled(false);

    // The ids are protocol values as well: battery and language ids go out as the last payload
    // byte and match the values in the replies. Picking m_english, for example, sends 06 00 01 02.
    // Renumbering them changes what the controller is told.
    m_batteryGroup = new QButtonGroup(this);
    m_batteryGroup->addButton(m_dry_battery, 1);
    m_batteryGroup->addButton(m_lithiumCell, 2);
    m_modeGroup = new QButtonGroup(this);
    m_modeGroup->addButton(m_debugMode, 1);
    m_modeGroup->addButton(m_normalMode, 0);
    m_langGroup = new QButtonGroup(this);
    m_langGroup->addButton(m_chinses, 1);
    m_langGroup->addButton(m_english, 2);
    // The battery group is left out here on purpose of order: setBatteryChecked() connects it, so
    // battery clicks send nothing before the first battery reply has been handled.
    connect(m_modeGroup, QOverload<int>::of(&QButtonGroup::buttonReleased), this,
            &SettingsDialog::onModeButtonReleased);
    connect(m_langGroup, QOverload<int>::of(&QButtonGroup::buttonReleased), this,
            &SettingsDialog::onLangButtonReleased);

    m_tips = new TipsBar(this);
    m_wait = new HidReplyWait(this);
    showStatusWarning();
    m_connecting = new HidConnecting(this, 1000, 60);
    connect(m_connecting, &HidConnecting::connectCompleted, this, &SettingsDialog::onConnectCompleted);
    // Started last, because onConnectCompleted() uses m_tips and m_wait and has to be connected
    // before a result can arrive.
    m_connecting->start();
}

SettingsDialog::~SettingsDialog()
{
    // The callbacks given to m_wait capture this and use the dialog's widgets, so a pending wait
    // has to end while they still exist.
    m_wait->cancel();
}

// Radio button positions are relative to their group box: y 23 inside the box at y 140 is y 163 in
// the dialog. The boxes are 81 high and start 90 apart, which leaves a gap of 9.
void SettingsDialog::buildForm()
{
    setObjectName(QStringLiteral("SettingsDialog"));
    resize(400, 364);
    setWindowTitle(QStringLiteral("Dialog"));
    m_Title = new QLabel(this);
    m_Title->setObjectName(QStringLiteral("m_Title"));
    m_Title->setGeometry(13, 10, 371, 26);
    m_Title->setAlignment(Qt::AlignCenter);
    m_close = new QPushButton(this);
    m_close->setObjectName(QStringLiteral("m_close"));
    m_close->setGeometry(350, 10, 36, 26);
    m_batteryBox = group(this, QStringLiteral("groupBox"), 50);
    m_lithiumCell = radio(m_batteryBox, QStringLiteral("m_lithiumCell"), 23);
    m_dry_battery = radio(m_batteryBox, QStringLiteral("m_dry_battery"), 50);
    m_modeBox = group(this, QStringLiteral("groupBox_2"), 140);
    m_debugMode = radio(m_modeBox, QStringLiteral("m_debugMode"), 23);
    m_normalMode = radio(m_modeBox, QStringLiteral("m_normalMode"), 50);
    m_status = new QPushButton(this);
    m_status->setObjectName(QStringLiteral("m_status"));
    m_status->setGeometry(340, 170, 32, 31);
    m_langBox = group(this, QStringLiteral("groupBox_3"), 230);
    m_chinses = radio(m_langBox, QStringLiteral("m_chinses"), 23);
    m_english = radio(m_langBox, QStringLiteral("m_english"), 50);
    auto *decoration = new QLabel(this);
    decoration->setObjectName(QStringLiteral("label"));
    decoration->setGeometry(14, 260, 81, 71);
    decoration->setPixmap(QPixmap(QStringLiteral(":/dialog_bg_decorate.png")));
    // A decoration of the corner: the choices are drawn over it.
    decoration->lower();
    // These slots follow the naming scheme of QMetaObject::connectSlotsByName() but are connected
    // by hand; calling that function as well would run them twice per signal.
    connect(m_status, &QPushButton::released, this, &SettingsDialog::on_m_status_released);
    connect(m_lithiumCell, &QRadioButton::toggled, this, &SettingsDialog::on_m_lithiumCell_toggled);
}

void SettingsDialog::paintEvent(QPaintEvent *p_event)
{
    CommonHelper::paintStyledBackground(this);
    QDialog::paintEvent(p_event);
}

// The member pointer picks the handler for a reply, while requests share onReplyTimeout(). Both
// lambdas hold a raw this, which is why the destructor cancels the wait.
void SettingsDialog::send(const QByteArray &p_payload, void (SettingsDialog::*p_slot)())
{
    m_wait->send(p_payload, [this, p_slot] { (this->*p_slot)(); }, [this] { onReplyTimeout(); });
}

// No answer in time: the request is given up and the user told.
void SettingsDialog::onReplyTimeout()
{
    qWarning() << "SettingsDialog: no reply from the controller";
    showStatusFailed();
    showTip(tr("设置失败"));
}

// Runs after each connection attempt, including one restarted from the status button, so a success
// repeats the whole query chain and refreshes the three groups.
void SettingsDialog::onConnectCompleted(bool p_success)
{
    if (!p_success) {
        showStatusFailed();
        m_status->setToolTip(tr("连接控制器失败,请重新连接"));
        showTip(tr("连接控制器失败,请重新连接"));
        return;
    }
    for (QRadioButton *button : {m_lithiumCell, m_dry_battery, m_debugMode, m_normalMode, m_chinses, m_english})
        button->setEnabled(true);
    showStatusOk();
    // For battery type and language the third byte selects the operation, 0x02 to read and 0x01 to
    // write. Debug mode instead has two commands, 0x08 to read and 0x07 to write.
    send(bytes({0x05, 0x00, 0x02}), &SettingsDialog::onGetBatteryTypeResponse);
}

// Accepts a report with 0x02 in byte 0 and 5 in byte 3; another report ends the chain here, so
// debug mode and language are not queried. Byte 7 is the battery type and byte 8 tells whether it
// may be changed. QByteArray::at() needs an existing index, so the report must hold at least 9
// bytes.
void SettingsDialog::onGetBatteryTypeResponse()
{
    const QByteArray report = HidReplyWait::lastReport();
    if (quint8(report.at(0)) != 0x02 || report.at(3) != 5)
        return;
    setBatteryChecked(quint8(report.at(7)));
    const bool allowed = report.at(8) != 0;
    if (allowed) {
        showStatusOk();
        m_status->setToolTip(QString());
    } else {
        showStatusWarning();
        m_status->setToolTip(tr("电池类型不能设置"));
        showTip(tr("电池类型不能设置"));
    }
    // Takes back the general enabling done in onConnectCompleted() when the controller locks its
    // battery type. The chain goes on either way.
    m_lithiumCell->setEnabled(allowed);
    m_dry_battery->setEnabled(allowed);
    send(bytes({0x08, 0x00, 0x00}), &SettingsDialog::onGetDebugModeResponse);
}

void SettingsDialog::onGetDebugModeResponse()
{
    const int mode = quint8(HidReplyWait::lastReport().at(6));
    qDebug() << mode;
    // Silences the group, not the buttons, while the device's value is shown. A mode other than 0
    // or 1 leaves the selection as it was.
    QSignalBlocker blocker(m_modeGroup);
    if (mode == 1)
        m_debugMode->setChecked(true);
    else if (mode == 0)
        m_normalMode->setChecked(true);
    blocker.unblock();
    send(bytes({0x06, 0x00, 0x02}), &SettingsDialog::onGetLangResponse);
}

void SettingsDialog::onGetLangResponse()
{
    // The value sits in byte 7 here, whereas the debug mode reply carries its value in byte 6.
    const int lang = quint8(HidReplyWait::lastReport().at(7));
    qDebug() << "lang:" << lang;
    QSignalBlocker blocker(m_langGroup);
    if (lang == 1)
        m_chinses->setChecked(true);
    else if (lang == 2)
        m_english->setChecked(true);
}

// Disconnecting first keeps exactly one connection however often replies arrive; without it, a
// click after three replies would send three requests. Type 2 selects the lithium button and any
// other value the dry battery one.
void SettingsDialog::setBatteryChecked(int p_type)
{
    disconnect(m_batteryGroup, QOverload<int>::of(&QButtonGroup::buttonClicked), this,
               &SettingsDialog::onBatteryButtonReleased);
    if (p_type == 2)
        m_lithiumCell->setChecked(true);
    else
        m_dry_battery->setChecked(true);
    connect(m_batteryGroup, QOverload<int>::of(&QButtonGroup::buttonClicked), this,
            &SettingsDialog::onBatteryButtonReleased);
}

void SettingsDialog::onBatteryButtonReleased(int p_id)
{
    send(bytes({0x05, 0x00, 0x01, p_id}), &SettingsDialog::onSetBatteryTypeResponse);
}

// Expects 4 in byte 3, where the read reply has 5. Byte 7 serves two purposes: 0 means the change
// was refused, and a nonzero value is the type that is then shown as selected.
void SettingsDialog::onSetBatteryTypeResponse()
{
    const QByteArray report = HidReplyWait::lastReport();
    if (quint8(report.at(0)) != 0x02 || report.at(3) != 4) {
        showTip(tr("设置失败"));
        return;
    }
    const int type = quint8(report.at(7));
    if (type != 0) {
        showStatusOk();
        m_status->setToolTip(QString());
        setBatteryChecked(type);
        showTip(tr("设置成功"));
    } else {
        showStatusFailed();
        m_status->setToolTip(tr("设置失败"));
        showTip(tr("设置失败"));
    }
}

void SettingsDialog::onModeButtonReleased(int p_id)
{
    send(bytes({0x07, 0x00, p_id == 1 ? 1 : 0}), &SettingsDialog::onSetDebugModeResponse);
}

void SettingsDialog::onSetDebugModeResponse()
{
    qDebug() << quint8(HidReplyWait::lastReport().at(6));
    showTip(tr("设置成功"));
}

void SettingsDialog::onLangButtonReleased(int p_id)
{
    send(bytes({0x06, 0x00, 0x01, p_id}), &SettingsDialog::onSetLangResponse);
}

void SettingsDialog::onSetLangResponse()
{
    const int result = quint8(HidReplyWait::lastReport().at(7));
    qDebug() << "new lang :" << result;
    showTip(result != 0 ? tr("设置成功") : tr("设置失败"));
}

void SettingsDialog::on_m_status_released()
{
    m_connecting->start();
}

void SettingsDialog::on_m_lithiumCell_toggled(bool)
{
}

void SettingsDialog::showStatusOk()
{
    m_status->setStyleSheet(makeButtonStyleSheet(QStringLiteral(":/accept.png"), QStringLiteral(":/accept_hover.png"),
                                                 QStringLiteral(":/accept_pressed.png"), QStringLiteral("rgb(0,0,0)")));
}

void SettingsDialog::showStatusFailed()
{
    m_status->setStyleSheet(makeButtonStyleSheet(QStringLiteral(":/delete.png"), QStringLiteral(":/delete_hover.png"),
                                                 QStringLiteral(":/delete_pressed.png"), QStringLiteral("rgb(0,0,0)")));
}

void SettingsDialog::showStatusWarning()
{
    m_status->setStyleSheet(makeButtonStyleSheet(QStringLiteral(":/warning.png"),
                                                 QStringLiteral(":/warning_hover.png"),
                                                 QStringLiteral(":/warning_pressed.png"), QStringLiteral("rgb(0,0,0)")));
}

// The area is worked out on each call from the current size: at 400 by 364 it starts at (15, 304)
// and measures 370 by 40.
void SettingsDialog::showTip(const QString &p_text)
{
    m_tips->showTipAt(p_text, QRect(15, height() - 60, width() - 30, 40));
}

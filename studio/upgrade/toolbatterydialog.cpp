/*
 * Allows or forbids battery type changes on a HID controller. A button stores its choice in
 * allowSetting and starts a connection; once connectCompleted reports success the choice is sent,
 * and the reply is compared with it. The outcome appears in a label at the bottom that a timer
 * hides again.
 */
#include "toolbatterydialog.h"

#include "hidconnecting.h"
#include "hidreplywait.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>

ToolBatteryDialog::ToolBatteryDialog(QWidget *parent) : QDialog(parent)
{
    resize(603, 505);
    setWindowTitle(tr("电池设置"));
    QFont font(QStringLiteral("Adobe Arabic"));
    font.setPointSize(20);
    m_allow = new QPushButton(tr("可设置\n电池类型"), this);
    m_allow->setObjectName(QStringLiteral("AllowSetting"));
    m_allow->setGeometry(60, 110, 221, 201);
    m_allow->setFont(font);
    m_forbid = new QPushButton(tr("不可设置\n电池类型"), this);
    m_forbid->setObjectName(QStringLiteral("UnallowSetting"));
    m_forbid->setGeometry(310, 110, 221, 201);
    m_forbid->setFont(font);
    connect(m_allow, &QPushButton::released, this, &ToolBatteryDialog::on_AllowSetting_released);
    connect(m_forbid, &QPushButton::released, this, &ToolBatteryDialog::on_UnallowSetting_released);

    m_tip = new QLabel(this);
    m_tip->hide();
    m_tip->setAlignment(Qt::AlignCenter);
    QFont tipFont = m_tip->font();
    tipFont.setPixelSize(18);
    m_tip->setFont(tipFont);
    m_tip->setStyleSheet(QStringLiteral("QLabel{background-color:rgb(0, 175, 204);  border-width: 10px; "
                                        "border-color:rgb(0, 155, 184) ;border-radius: 5px;}"));
    m_tipTimer = new QTimer(this);
    m_tipTimer->setSingleShot(true);
    connect(m_tipTimer, &QTimer::timeout, this, &ToolBatteryDialog::onTipsHide);

    m_wait = new HidReplyWait(this);
    m_connecting = new HidConnecting(this, 100, 60);
    connect(m_connecting, &HidConnecting::connectCompleted, this, &ToolBatteryDialog::onConnectCompleted);
}

ToolBatteryDialog::~ToolBatteryDialog()
{
    // Ends a pending wait whose callbacks capture this.
    m_wait->cancel();
}

void ToolBatteryDialog::on_AllowSetting_released()
{
    // Has to be set before the connection starts, because onConnectCompleted() builds the payload
    // from it.
    allowSetting = 1;
    m_connecting->start();
}

void ToolBatteryDialog::on_UnallowSetting_released()
{
    allowSetting = 0;
    m_connecting->start();
}

void ToolBatteryDialog::onConnectCompleted(bool p_success)
{
    if (!p_success) {
        showTip(tr("连接控制器失败"));
        return;
    }
    QByteArray payload;
    // Allowing sends 05 00 03 01, forbidding 05 00 03 00.
    payload.append(char(0x05)).append(char(0x00)).append(char(0x03)).append(char(allowSetting));
    m_wait->send(payload, [this] { onSetBatteryResponse(); }, [this] { showTip(tr("设置失败")); });
}

void ToolBatteryDialog::onSetBatteryResponse()
{
    const QByteArray report = HidReplyWait::lastReport();
    // Byte 7 must echo the choice, so 0 there is a success when forbidding.
    const bool ok = quint8(report.at(0)) == 0x02 && report.at(3) == 4 && report.at(7) == char(allowSetting);
    showTip(ok ? tr("设置成功") : tr("设置失败"));
}

void ToolBatteryDialog::onTipsHide()
{
    m_tip->hide();
}

void ToolBatteryDialog::showTip(const QString &p_text)
{
    m_tip->setText(p_text);
    m_tip->setGeometry(0, height() - 40, width(), 40);
    m_tip->show();
    // Restarting a running timer begins the 2000 ms anew, so a second tip gets its full time.
    m_tipTimer->start(2000);
}

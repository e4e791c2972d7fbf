/*
 * Offers the app update and the firmware upgrade from one row of two buttons, and builds the
 * resource version text. A click on the link starts a check in UpgradeDialog, whose signal brings
 * the answer back to onVersionCheckFinished(), which shows a toast or opens the release address.
 * The firmware button needs a connected Bluetooth device and hands over to FWUpgradeDialog.
 * resourceLine() is static and needs no panel.
 */
#include "aboutpanel.h"

#include "bluetoothinstance.h"
#include "commonhelper.h"
#include "fwupgradedialog.h"
#include "hotfix.h"
#include "mainwindowhooks.h"
#include "notificationwidget.h"
#include "trtext.h"
#include "upgradedialog.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QHBoxLayout>
#include <QPushButton>
#include <QUrl>
#include <QtDebug>

namespace setting {

namespace {

// The release address comes from the version service: only a web page goes to the browser,
// never a local file or another scheme the desktop would hand to a program.
bool isWebAddress(const QUrl &p_url)
{
    const QString scheme = p_url.scheme().toLower();
    return p_url.isValid() && (scheme == QLatin1String("https") || scheme == QLatin1String("http"))
           && !p_url.host().isEmpty();
}

} // namespace

AboutPanel::AboutPanel(QWidget *p_parent)
    : QWidget(p_parent)
{
    setObjectName(QStringLiteral("AboutPanel"));
    // A hidden child that lives as long as the panel, so its signal can arrive well after the
    // click.
    m_upgrade = new UpgradeDialog(this);
    m_upgrade->hide();
    connect(m_upgrade, &UpgradeDialog::iOSVersionCheckFinished, this, &AboutPanel::onVersionCheckFinished);

    const TRText *texts = TRText::instance();
    m_updateLink = new QPushButton(texts->text(QStringLiteral("k_app_upgrade")), this);
    m_updateLink->setObjectName(QStringLiteral("AboutPanel_updateLink"));
    m_updateLink->setFlat(true);
    m_updateLink->setCursor(Qt::PointingHandCursor);
    m_updateLink->setStyleSheet(QStringLiteral(
        "QPushButton{border:none;color:rgb(0,160,224);text-decoration:underline;font:9pt \"微软雅黑\";}"
        "QPushButton:pressed{color:rgb(252,108,15);}"));
    connect(m_updateLink, &QPushButton::clicked, this, &AboutPanel::onUpdateLinkClicked);

    m_firmwareButton = new QPushButton(texts->text(QStringLiteral("k_firmware_update")), this);
    m_firmwareButton->setObjectName(QStringLiteral("AboutPanel_firmwareButton"));
    m_firmwareButton->setCursor(Qt::PointingHandCursor);
    m_firmwareButton->setStyleSheet(QStringLiteral(
        "QPushButton{border:none;border-radius:11px;padding:2px 12px;color:white;"
        "background-color:rgb(252,108,15);font:9pt \"微软雅黑\";}"
        "QPushButton:pressed{background-color:rgb(222,88,5);}"));
    connect(m_firmwareButton, &QPushButton::clicked, this, &AboutPanel::onFirmwareButtonClicked);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);
    // The stretch comes first and pushes both buttons against the panel's right edge, whatever the
    // length of the translated texts.
    layout->addStretch();
    layout->addWidget(m_updateLink);
    layout->addWidget(m_firmwareButton);
}

// Three outcomes: an empty string without the updater, the version number when the stored and
// computed sums agree, otherwise the error text. A valid record with Version 12 ends in ": 12".
QString AboutPanel::resourceLine()
{
    if (!Hotfix::updaterExists())
        return QString();
    QString resource;
    Hotfix::UpdateInfo info;
    const QString path = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("UpdateInfo.json"));
    if (Hotfix::readUpdateInfo(path, info)) {
        const QString computed = info.checkSum();
        if (info.CheckSum == computed)
            resource = QString::number(info.Version);
        else
            qDebug() << "CheckSum failed " << info.CheckSum << computed;
    }
    // Still empty means the record was unreadable or its sum differed; both show the same text,
    // and only the mismatch is logged.
    if (resource.isEmpty())
        resource = TRText::instance()->text(QStringLiteral("k_resource_error"));
    return TRText::instance()->text(QStringLiteral("k_resource")) + QStringLiteral(": ") + resource;
}

// Returns a reference to one function object shared by all panels, so a replacement stays in force
// until it is set back. It must not be left empty, because calling an empty std::function throws.
std::function<bool(const QUrl &)> &AboutPanel::browser()
{
    static std::function<bool(const QUrl &)> open = [](const QUrl &p_url) { return QDesktopServices::openUrl(p_url); };
    return open;
}

void AboutPanel::onUpdateLinkClicked()
{
    m_upgrade->checkAppVersion(true);
}

// The order matters: on an error only the message is used, and the address is looked at only when
// there is an update.
void AboutPanel::onVersionCheckFinished(bool p_error, QString p_msg, bool p_update, QString p_url)
{
    if (p_error) {
        toast(p_msg);
        return;
    }
    if (!p_update) {
        toast(tr("已经是最新版本"));
        return;
    }
    const QUrl url(p_url);
    if (!isWebAddress(url)) {
        qWarning() << "AboutPanel: the release address is no web address, not opened:" << p_url;
        toast(TRText::instance()->text(QStringLiteral("k_upgrade_detection_error")));
        return;
    }
    browser()(url);
}

void AboutPanel::onFirmwareButtonClicked()
{
    BluetoothInstance *bluetooth = BluetoothInstance::instance();
    // A missing Bluetooth instance and an empty device id both count as not connected.
    if (!bluetooth || bluetooth->deviceId().isEmpty()) {
        toast(tr("请使用蓝牙连接机器人"));
        return;
    }
    // The one firmware window belongs to the main window, which outlives this box.
    MainWindowHooks *main = CommonHelper::mainWindow();
    // Parenting to the main window keeps the firmware window alive when the about box closes
    // below. Without a main window the parent is null.
    QWidget *window = main ? main->dialogParent() : nullptr;
    // Opened before the box closes, and nothing after the close touches the panel. A panel that is
    // its own window, or sits in a non-modal one, closes nothing.
    FWUpgradeDialog::open(window, 1, QString());
    // The modal about box would keep the firmware window from taking input.
    if (QWidget *box = this->window(); box != this && box->isModal())
        box->close();
}

void AboutPanel::toast(const QString &p_text)
{
    NotificationWidget::showMessage(QString(), p_text, 1);
}

} // namespace setting

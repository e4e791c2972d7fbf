/*
 * Shows the firmware window and keeps one cached image per firmware id up to date. start() stores
 * mode and id, then firstStep() either asks the controller, whose answer arrives in onReceive(),
 * or uses the given id. Both routes test the id with isSafeFirmwareId() and lead to
 * checkFirmwareVersion(), onFwCheckReplyFinished() and, for a newer release, onDownloadFinished().
 * The id is shared by all windows and names the cache folder, so changing it changes which file
 * firmwareFilePath() means. m_localVersion comes from the header of that file and is what the
 * server's version is compared with.
 */
#include "fwupgradedialog.h"

#include "bluetoothinstance.h"
#include "commonhelper.h"
#include "firmwarefile.h"
#include "httpdownload.h"
#include "httpfactory.h"
#include "httprequest.h"
#include "notificationwidget.h"
#include "protocol.h"
#include "transporterasync.h"
#include "trtext.h"
#include "upgradepaths.h"
#include "upgradeui.h"
#include "versionreply.h"
#include "widgetmover.h"
#include "zvbutton.h"
#include "windowshape.h"

#include <QApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QJsonDocument>
#include <QLabel>
#include <QMouseEvent>
#include <QNetworkReply>
#include <QPointer>
#include <QProgressBar>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// The firmware id in use, shared by every window of the process.
QString s_firmwareId;

const QSet<int> compactHeaderTypes{10, 11, 12, 13, 15, 21};

// A controller's firmware name ends at its first zero byte.
QString cString(const QString &p_text)
{
    // The name "AB" followed by zero bytes has its first zero at index 2, so left(2) gives "AB"; a
    // text without a zero is returned whole.
    const int end = p_text.indexOf(QChar(0));
    return end < 0 ? p_text : p_text.left(end);
}

}

FWUpgradeDialog::FWUpgradeDialog(QWidget *parent) : QWidget(parent)
{
    buildUi();
    updateVersionInfo();
    // Without a Bluetooth instance the window still works for checking and downloading. The queued
    // connections run the slots from this window's event loop, whichever thread emits.
    if (BluetoothInstance *bluetooth = BluetoothInstance::instance()) {
        connect(bluetooth, &BluetoothBase::otaProgress, this, &FWUpgradeDialog::onOtaProgress, Qt::QueuedConnection);
        connect(bluetooth, &BluetoothBase::otaFinished, this, &FWUpgradeDialog::onOtaFinished, Qt::QueuedConnection);
    }
    // It lives on the transporters' thread, so it is not our child.
    m_transporter = new TransporterAsync;
    connect(m_transporter, &TransporterAsync::received, this, &FWUpgradeDialog::onReceive, Qt::QueuedConnection);
    m_creepTimer = new QTimer(this);
    m_creepTimer->setInterval(2000);
    connect(m_creepTimer, &QTimer::timeout, this, &FWUpgradeDialog::onProgressTimerUpdate);
}

FWUpgradeDialog::~FWUpgradeDialog()
{
    // Deletes the transporter from the event loop of its own thread, where it may still be at
    // work, instead of directly from this one.
    m_transporter->deleteLater();
}

FWUpgradeDialog *FWUpgradeDialog::open(QWidget *p_window, int p_mode, const QString &p_firmwareId)
{
    // The window is a child of p_window even though it is shown as a top-level one, so a second
    // call finds and reuses it. Without p_window there is nothing to search and each call makes a
    // new one.
    auto *dialog = p_window ? p_window->findChild<FWUpgradeDialog *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
    if (!dialog)
        dialog = new FWUpgradeDialog(p_window);
    if (QScreen *screen = QGuiApplication::primaryScreen())
        dialog->setGeometry(0, 0, screen->geometry().width(), screen->geometry().height());
    dialog->show();
    dialog->start(p_mode, p_firmwareId);
    return dialog;
}

void FWUpgradeDialog::buildUi()
{
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    new WidgetMover(this);
    setObjectName(QStringLiteral("UpgradeDialog"));

    // The visible panel inside the screen-sized transparent window; mousePressEvent() treats a
    // click beside it as a wish to close.
    m_background = upgradeui::backgroundPanel(this);
    WindowShape::keepOpaque(this, m_background);
    auto *layout = new QVBoxLayout(m_background);
    layout->setContentsMargins(5, 95, 5, 0);
    layout->setSpacing(0);

    auto *top = new QHBoxLayout;
    top->addStretch();
    m_closeButton = new zvButton(m_background);
    m_closeButton->setObjectName(QStringLiteral("FWUpgradeDialog_close"));
    m_closeButton->setFixedSize(50, 50);
    m_closeButton->setStyleSheet(QStringLiteral("border-image:url(:/fw_upgrade_close_nol.png);"));
    top->addWidget(m_closeButton);
    layout->addLayout(top);

    auto *content = new QVBoxLayout;
    content->setContentsMargins(60, 20, 60, 60);
    content->setSpacing(10);
    content->addStretch(20);
    auto *titleRow = new QHBoxLayout;
    m_title = upgradeui::sizedLabel(24, m_background);
    QFont titleFont = m_title->font();
    titleFont.setWeight(75);
    m_title->setFont(titleFont);
    m_title->setStyleSheet(QStringLiteral("color:rgb(0,0,0);"));
    m_title->setText(tr("固件升级"));
    m_versionLabel = upgradeui::sizedLabel(20, m_background);
    m_versionLabel->setStyleSheet(
        QStringLiteral("color:rgb(255,255,255);background-color:rgb(0,160,224);border-radius:20px;"));
    titleRow->addWidget(m_title);
    titleRow->addWidget(m_versionLabel);
    titleRow->addStretch();
    content->addLayout(titleRow, 20);
    content->addStretch(1);
    m_messageLabel = upgradeui::sizedLabel(16, m_background);
    m_messageLabel->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    m_messageLabel->setWordWrap(true);
    m_messageLabel->setText(tr("刷新固件期间请不要关闭APP和控制器"));
    content->addWidget(m_messageLabel, 30);
    content->addStretch(1);
    m_progress = new QProgressBar(m_background);
    m_progress->setObjectName(QStringLiteral("FWUpgradeDialog_progress"));
    // With this range the slots can pass percentages straight to setValue().
    m_progress->setRange(0, 100);
    m_progress->setFixedHeight(20);
    m_progress->setStyleSheet(
        QStringLiteral("QProgressBar{background-color:rgb(230,230,230);border-radius:10px;text-align:right;}"
                       "QProgressBar::chunk{background-color:rgb(252,108,15);border-radius:8px;}"));
    content->addWidget(m_progress, 10);
    auto *okRow = new QHBoxLayout;
    m_okButton = new zvButton(m_background);
    m_okButton->setObjectName(QStringLiteral("FWUpgradeDialog_ok"));
    m_okButton->setText(tr("立即更新"));
    QFont okFont = m_okButton->font();
    okFont.setPixelSize(18);
    m_okButton->setFont(okFont);
    m_okButton->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_okButton->setStyleSheet(
        QStringLiteral("color:rgb(255,255,255);background-color:rgb(252,108,15);border-radius:23px;"));
    okRow->addStretch(4);
    okRow->addWidget(m_okButton, 4);
    okRow->addStretch(4);
    content->addLayout(okRow, 15);
    layout->addLayout(content, 90);

    connect(m_okButton, &QPushButton::released, this, &FWUpgradeDialog::onOkButtonReleased);
    connect(m_closeButton, &QPushButton::released, this, &FWUpgradeDialog::onCloseButtonReleased);
}

QString FWUpgradeDialog::firmwareId()
{
    return s_firmwareId;
}

QString FWUpgradeDialog::firmwareFilePath()
{
    // Asking for the path also creates its folder, so a writer can open the file at once. An id of
    // "ab1" gives .../firmwares/artisan/ab1/UPDATE.bin; while the id is still empty, as it can be
    // in the constructor, the path lies directly in the artisan folder.
    const QString folder = QStringLiteral("%1/firmwares/artisan/%2").arg(QCoreApplication::applicationDirPath(),
                                                                         s_firmwareId);
    QDir().mkpath(folder);
    return folder + QStringLiteral("/UPDATE.bin");
}

void FWUpgradeDialog::toast(const QString &p_text)
{
    NotificationWidget::showMessage(QString(), p_text, 1);
}

bool FWUpgradeDialog::bluetoothConnected() const
{
    BluetoothInstance *bluetooth = BluetoothInstance::instance();
    return bluetooth && bluetooth->isConnected();
}

void FWUpgradeDialog::start(int mode, const QString &firmwareId)
{
    s_firmwareId = firmwareId;
    m_mode = mode;
    // The first step runs from the event loop after start() has returned, and not at all if the
    // window is destroyed before then. It reads mode and id when it fires, so the values of the
    // latest start() count.
    QTimer::singleShot(10, this, &FWUpgradeDialog::firstStep);
}

void FWUpgradeDialog::firstStep()
{
    // In mode 1 the work goes on in onReceive() once the controller has answered, and its name
    // replaces the id passed to start(). A mode other than 1 or 2 does nothing.
    if (m_mode == 1) {
        if (bluetoothConnected())
            m_transporter->request(protocol::makeFirmwareInfoRequest(), 600);
        else
            toast(tr("请使用蓝牙连接机器人"));
    } else if (m_mode == 2) {
        // A refused id is cleared, so that firmwareId() and the OK button do not go on using it.
        if (!upgradepaths::isSafeFirmwareId(s_firmwareId)) {
            s_firmwareId.clear();
            toast(tr("未读出固件类型,请使用蓝牙连接机器人"));
            return;
        }
        m_messageLabel->setText(tr("刷新固件期间请不要关闭APP和控制器") + QStringLiteral("\r\n") + s_firmwareId);
        checkFirmwareVersion();
    }
}

void FWUpgradeDialog::onReceive(QByteArray data)
{
    // An empty packet is reported to the user, while a packet of another command is dropped
    // silently below, since it is no answer to this request.
    if (data.isEmpty()) {
        toast(tr("未读出固件类型,请使用蓝牙连接机器人"));
        return;
    }
    // The size test protects the access to byte 2. The cast is needed because char may be signed:
    // a command byte of 0x80 or more would otherwise compare as a negative number.
    if (data.size() < 3 || quint8(data.at(2)) != protocol::CmdFirmwareInfo)
        return;
    QString name;
    QString version;
    if (!protocol::parseFirmwareInfo(data, name, version))
        return;
    name = cString(name);
    // The name becomes a folder of the firmware cache.
    if (!upgradepaths::isSafeFirmwareId(name)) {
        // Logged as hex, so that unprintable bytes in the name can be seen. The shared id keeps
        // its earlier value.
        qWarning() << "firmware name refused" << name.toLatin1().toHex();
        toast(tr("未读出固件类型,请使用蓝牙连接机器人"));
        return;
    }
    // Has to be set before checkFirmwareVersion(), which uses it for both the cache path and the
    // query.
    s_firmwareId = name;
    m_messageLabel->setText(tr("刷新固件期间请不要关闭APP和控制器") + QStringLiteral("\r\n") + s_firmwareId
                            + QLatin1Char(' ') + version);
    checkFirmwareVersion();
}

void FWUpgradeDialog::checkFirmwareVersion()
{
    // Must come before the request: m_localVersion may still belong to another firmware id, and
    // the reply is compared with it.
    updateVersionInfo();
    m_progress->setValue(0);
    HttpRequest *request = http::createRequest();
    request->setParent(this);
    // The reply slot is connected before deleteLater, and deletion waits for the event loop, so
    // the response can be read before the request goes. As a child of the window, a request still
    // open is deleted along with it.
    connect(request, &HttpRequest::finished, this, &FWUpgradeDialog::onFwCheckReplyFinished);
    connect(request, &HttpRequest::finished, request, &QObject::deleteLater);
    request->m_url = versionservice::queryUrl(s_firmwareId);
    request->send();
}

void FWUpgradeDialog::cacheOffsets(int &p_versionOffset, int &p_projectIdOffset)
{
    // The controller type decides where the header fields lie: type 12 is in the set and gets the
    // compact offsets, type 14 is not and gets the normal ones. updateVersionInfo() and
    // onDownloadFinished() both ask here, so a new image is checked at the same place its version
    // is later read from.
    const bool compact = compactHeaderTypes.contains(CommonHelper::instance()->controllerType());
    p_versionOffset = compact ? FwInfoReader::kCompactVersionOffset : FwInfoReader::kVersionOffset;
    p_projectIdOffset = compact ? FwInfoReader::kCompactProjectIdOffset : FwInfoReader::kProjectIdOffset;
}

void FWUpgradeDialog::updateVersionInfo()
{
    int versionOffset = 0;
    int projectIdOffset = 0;
    cacheOffsets(versionOffset, projectIdOffset);
    // The reader's version is used only after a successful read, so a failed read cannot show the
    // version of a file read earlier.
    const QString version = m_reader.read(firmwareFilePath(), versionOffset, projectIdOffset)
                                ? m_reader.versionString()
                                : QString();
    // A cached file that is missing or has no readable version counts as 0.0.0, the lowest
    // version, and the label is hidden instead of showing that placeholder.
    if (version.isEmpty()) {
        m_versionLabel->hide();
        m_localVersion = QStringLiteral("0.0.0");
        return;
    }
    m_localVersion = version;
    m_versionLabel->setText(QStringLiteral("V") + version);
    m_versionLabel->show();
    qDebug() << "updateVersionInfo " << version;
}

void FWUpgradeDialog::onFwCheckReplyFinished(HttpResponse *reply)
{
    // A network error is shown to the user, whereas a malformed reply and a state other than 1 end
    // without a toast. None of these three emits firmwareCacheUpdated.
    if (reply->m_error != 0) {
        toast(tr("固件版本检测失败,网络错误"));
        qInfo() << "FWUpgradeDialog 固件版本检测失败, QNetworkReply: "
                << upgradeui::networkErrorName(reply->m_error);
        return;
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(reply->m_data, &error);
    if (error.error != QJsonParseError::NoError) {
        qInfo() << "FWUpgradeDialog 固件版本检测失败, QJsonParseError: " << error.error << error.errorString();
        return;
    }
    const VersionReply version = versionservice::parseVersionReply(
        document.object(), TRText::instance()->text(QStringLiteral("k_upgrade_format_error")));
    if (version.state != 1)
        return;
    // The cached file is already current, so the signal is emitted here with the version in hand,
    // without a download.
    if (!versionservice::isNewer(version, m_localVersion)) {
        toast(tr("固件检测完成,") + QStringLiteral("\n") + tr("当前已是最新版本"));
        emit firmwareCacheUpdated(m_localVersion);
        return;
    }
    qDebug() << "p_rometoUrl:" << version.appUrl << "p_localFileName:" << upgradepaths::fwDownloadPath();
    // Made on the first download and reused, so that its signals stay connected exactly once.
    if (!m_download) {
        qDebug() << "UpgradeDialog::createDownload";
        m_download = http::createDownload();
        m_download->setParent(this);
        // The image is flashed into the controller later: it comes over https or not at all.
        m_download->m_httpsOnly = true;
        connect(m_download, &HttpDownload::downloadProgress, this, &FWUpgradeDialog::onDownloadProgress);
        connect(m_download, &HttpDownload::finished, this, &FWUpgradeDialog::onDownloadFinished);
    }
    // Downloads go to one path whatever the firmware id; the file reaches the folder of its id
    // only in onDownloadFinished().
    m_download->start(version.appUrl, upgradepaths::fwDownloadPath());
}

void FWUpgradeDialog::onDownloadProgress(qlonglong bytesReceived, qlonglong bytesTotal)
{
    // A failed download hides the bar, so the next one has to bring it back.
    if (m_progress->isHidden())
        m_progress->show();
    qDebug() << "bytesReceived:" << bytesReceived << "bytesTotal:" << bytesTotal;
    // An unknown total gives 0 instead of a division by zero, and computing in double keeps the
    // multiplication by 100 from overflowing an integer.
    const int percent = bytesTotal > 0 ? int(double(bytesReceived) * 100 / double(bytesTotal)) : 0;
    // Anything below 10 percent is shown as 0: 50 of 1000 bytes is 5 and leaves the bar empty, 250
    // of 1000 sets it to 25.
    m_progress->setValue(percent < 10 ? 0 : percent);
}

void FWUpgradeDialog::onDownloadFinished()
{
    if (m_download->m_errorCode != 0) {
        toast(TRText::instance()->text(QStringLiteral("k_upgrade_download_error")));
        m_progress->hide();
        qDebug() << "下载安装包失败 " << upgradeui::networkErrorName(m_download->m_errorCode);
        return;
    }
    m_progress->setValue(0);
    int versionOffset = 0;
    int projectIdOffset = 0;
    cacheOffsets(versionOffset, projectIdOffset);
    // Written beside the cached copy and checked before it replaces it.
    switch (firmwarefile::replace(upgradepaths::fwDownloadPath(), firmwareFilePath(), s_firmwareId, versionOffset,
                                  projectIdOffset)) {
    case firmwarefile::Result::Replaced:
        break;
    case firmwarefile::Result::WrongProject:
        toast(tr("固件错误"));
        break;
    case firmwarefile::Result::WriteFailed:
        toast(tr("拷贝固件失败"));
        qDebug() << "FWUpgradeDialog::onDownloadFinished QFile::copy " << false;
        break;
    }
    // The version is read back from the cached file after every result, so a refused or failed
    // replacement reports the version still in the cache, not the one the server offered. The
    // signal follows in those cases too.
    updateVersionInfo();
    emit firmwareCacheUpdated(m_localVersion);
}

void FWUpgradeDialog::onOkButtonReleased()
{
    if (m_upgrading) {
        toast(tr("正在升级固件"));
        return;
    }
    if (!bluetoothConnected()) {
        toast(tr("请使用蓝牙连接机器人"));
        return;
    }
    // Tested before firmwareFilePath(), because that call creates a folder named after the id.
    if (s_firmwareId.isEmpty() || !upgradepaths::isSafeFirmwareId(s_firmwareId)) {
        toast(tr("读取设备信息失败,请重新连接机器人"));
        return;
    }
    const QString path = firmwareFilePath();
    qDebug() << "fmware_path: " << path;
    if (!QFile::exists(path)) {
        toast(tr("固件丢失"));
        return;
    }
    // A local reader leaves m_reader, which holds the header behind the version label, untouched.
    FwInfoReader reader;
    if (!reader.read(path, FwInfoReader::kCompactVersionOffset, FwInfoReader::kCompactProjectIdOffset)) {
        toast(tr("固件错误"));
        return;
    }
    // The over-the-air transfer belongs to the Bluetooth link, which does not offer one yet.
    toast(tr("该功能暂不可用"));
}

void FWUpgradeDialog::onOtaProgress(int p_progress)
{
    if (m_creepTimer->isActive())
        m_creepTimer->stop();
    // Reports below 6 are ignored, and the bar does not move backwards: when it stands at 30, a
    // report of 20 leaves it there.
    if (p_progress < 6)
        return;
    if (m_progress->value() < p_progress)
        m_progress->setValue(p_progress);
}

void FWUpgradeDialog::onProgressTimerUpdate()
{
    m_progress->setValue(m_progress->value() + 1);
    if (m_progress->value() >= 50)
        m_creepTimer->stop();
}

void FWUpgradeDialog::onOtaFinished(int p_errorId)
{
    // The flag and the button are restored before the result is looked at, so a failure does not
    // leave the window locked. Only a success fills the bar and closes the window.
    m_upgrading = false;
    m_okButton->setText(tr("立即更新"));
    m_okButton->setEnabled(true);
    if (p_errorId != 0) {
        toast(tr("固件升级失败"));
        qWarning() << "ota failed " << p_errorId;
        return;
    }
    m_progress->setValue(100);
    toast(tr("固件升级完成,需要重新手动连接蓝牙"));
    // Leaves two seconds to read the message; the timer is tied to this window and does nothing if
    // it is gone by then.
    QTimer::singleShot(2000, this, &QWidget::close);
}

void FWUpgradeDialog::onCloseButtonReleased()
{
    if (m_upgrading) {
        toast(tr("正在升级固件,不能退出"));
        return;
    }
    // Closing only hides the window, which open() may reuse, so a running download would otherwise
    // carry on behind it.
    if (m_download)
        m_download->stop();
    close();
}

void FWUpgradeDialog::mousePressEvent(QMouseEvent *p_event)
{
    // Both the click and the panel's geometry are in this window's coordinates, so no mapping is
    // needed. A click outside follows the close button's path, including its refusal during an
    // upgrade.
    if (!m_background->geometry().contains(p_event->pos()))
        onCloseButtonReleased();
    QWidget::mousePressEvent(p_event);
}

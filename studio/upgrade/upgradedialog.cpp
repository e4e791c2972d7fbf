/*
 * Drives the upgrade window and the checks behind it. checkAppVersion() asks the version service
 * for a newer application; its handler either offers that version or, when there is none, lets
 * Hotfix look for newer resources. m_okAction records which of the two the OK button fetches, 1
 * for the installer and 2 for the hotfix. A finished installer download has to pass the HTTPS
 * check before runInstaller() starts it and the windows close. Firmware checks run apart from
 * this, one AppDownloader per controller type, and report through firmwareCheckEnded.
 */
#include "upgradedialog.h"

#include "appdownloader.h"
#include "commonhelper.h"
#include "config.h"
#include "fwinforeader.h"
#include "httpdownloadqt.h"
#include "httpfactory.h"
#include "httprequest.h"
#include "jsonutil.h"
#include "language.h"
#include "trtext.h"
#include "upgradepaths.h"
#include "upgradeui.h"
#include "versionreply.h"
#include "widgetmover.h"
#include "windowshape.h"

#include <QApplication>
#include <QCheckBox>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QJsonDocument>
#include <QLabel>
#include <QMouseEvent>
#include <QNetworkReply>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QSslSocket>
#include <QTimer>
#include <QVBoxLayout>

namespace {

QString trText(const char *p_key)
{
    return TRText::instance()->text(QString::fromUtf8(p_key));
}

QLabel *whiteLabel(int p_pixelSize, QWidget *p_parent)
{
    QLabel *label = upgradeui::sizedLabel(p_pixelSize, p_parent);
    label->setStyleSheet(QStringLiteral("color:rgb(255,255,255);"));
    return label;
}

}

const QList<int> &UpgradeDialog::firmwareTypes()
{
    static const QList<int> types{1, 2, 3, 5, 6, 19, 20};
    return types;
}

// Returns a reference to a static function object, so a caller can replace how the installer is
// launched. The default starts a detached process, which outlives this application, with the
// installer's own folder as working directory.
std::function<bool(const QString &)> &UpgradeDialog::installerStarter()
{
    static std::function<bool(const QString &)> starter = [](const QString &p_path) {
        return QProcess::startDetached(p_path, QStringList(), QFileInfo(p_path).absolutePath());
    };
    return starter;
}

UpgradeDialog::UpgradeDialog(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("UpgradeDialog"));
    buildUi();
    qDebug() << "TLS library" << QSslSocket::sslLibraryBuildVersionString();
    // Retries the version check every 300000 ms, that is five minutes. It is not started here:
    // onVersionCheckfinished() starts it after a timeout and stops it once a reply arrives.
    m_guardTimer = new QTimer(this);
    m_guardTimer->setInterval(300000);
    connect(m_guardTimer, &QTimer::timeout, this, [this] { checkAppVersion(false); });

    m_hotfix = new Hotfix(versionservice::hotfixResourceUrl(), this);
    connect(m_hotfix, &Hotfix::checkResult, this, &UpgradeDialog::onHotfix_checkResult);
    connect(m_hotfix, &Hotfix::downloadProgress, this, &UpgradeDialog::onHotfix_downloadProgress);
    connect(m_hotfix, &Hotfix::downloadCompletion, this, &UpgradeDialog::onHotfix_downloadCompletion);
    connect(m_hotfix, &Hotfix::error, this, &UpgradeDialog::onHotfix_error);
    m_hotfix->fixUpdater();

    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    // Needs m_background, so buildUi() has to run earlier.
    WindowShape::keepOpaque(this, m_background);
    new WidgetMover(this);
    setUpdateFound(false);
}

void UpgradeDialog::buildUi()
{
    m_background = upgradeui::backgroundPanel(this);

    auto *layout = new QVBoxLayout(m_background);
    layout->setContentsMargins(60, 40, 60, 60);
    layout->setSpacing(10);
    m_title = whiteLabel(24, m_background);
    layout->addWidget(m_title, 20);
    auto *versionRow = new QHBoxLayout;
    m_versionLabel = whiteLabel(20, m_background);
    versionRow->addWidget(m_versionLabel);
    layout->addLayout(versionRow, 20);
    layout->addSpacing(50);
    m_contentLabel = new QLabel(m_background);
    m_contentLabel->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    m_contentLabel->setWordWrap(true);
    QFont contentFont = m_contentLabel->font();
    contentFont.setPixelSize(16);
    m_contentLabel->setFont(contentFont);
    m_contentLabel->setMinimumHeight(180);
    layout->addWidget(m_contentLabel, 60);
    layout->addStretch(1);
    m_progress = new QProgressBar(m_background);
    m_progress->setObjectName(QStringLiteral("UpgradeDialog_progress"));
    m_progress->setRange(0, 100);
    m_progress->setMaximumHeight(20);
    layout->addWidget(m_progress);
    m_notPrompted = new QCheckBox(trText("k_upgrade_not_prompted"), m_background);
    QFont boxFont = m_notPrompted->font();
    boxFont.setPointSize(14);
    m_notPrompted->setFont(boxFont);
    m_notPrompted->setStyleSheet(
        QStringLiteral("QCheckBox::indicator{width:20px;height:20px;}"
                       "QCheckBox::indicator:unchecked{image:url(:/upgrade_checkbox_unchecked.png);}"
                       "QCheckBox::indicator:checked{image:url(:/upgrade_checkbox_checked.png);}"));
    layout->addWidget(m_notPrompted);

    auto *buttons = new QHBoxLayout;
    m_cancelButton = new QPushButton(trText("k_upgrade_not_updated"), m_background);
    m_cancelButton->setObjectName(QStringLiteral("UpgradeDialog_cancel"));
    QFont buttonFont = m_cancelButton->font();
    buttonFont.setPixelSize(18);
    m_cancelButton->setFont(buttonFont);
    m_okButton = new QPushButton(trText("k_upgrade_download"), m_background);
    m_okButton->setObjectName(QStringLiteral("UpgradeDialog_ok"));
    m_closeButton = new QPushButton(trText("k_upgrade_close"), m_background);
    m_closeButton->setObjectName(QStringLiteral("UpgradeDialog_close"));
    // The OK and close buttons share one place in the row, as a hidden widget takes no room in a
    // layout. setUpdateFound() decides which of them shows.
    m_closeButton->hide();
    buttons->addStretch(4);
    buttons->addWidget(m_cancelButton, 8);
    buttons->addStretch(1);
    buttons->addWidget(m_okButton, 8);
    buttons->addWidget(m_closeButton, 8);
    buttons->addStretch(4);
    auto *buttonBar = new QWidget(m_background);
    buttonBar->setMinimumHeight(40);
    buttonBar->setLayout(buttons);
    layout->addWidget(buttonBar, 20);

    connect(m_closeButton, &QPushButton::released, this, &QWidget::close);
    connect(m_okButton, &QPushButton::released, this, &UpgradeDialog::onOkButtonReleased);
    connect(m_cancelButton, &QPushButton::released, this, &UpgradeDialog::onCancelButtonReleased);
}

QString UpgradeDialog::appVersion()
{
    const QString version = QCoreApplication::applicationVersion();
    return version.isEmpty() ? QStringLiteral(TF_APP_VERSION_TEXT) : version;
}

// Switches the window between an offer, with version, checkbox, cancel and OK, and a plain message
// with just the close button. It also rewrites the title and hides the progress bar, so a caller
// that wants its own title must set it afterwards.
void UpgradeDialog::setUpdateFound(bool found)
{
    m_title->setText(trText(found ? "k_upgrade_discovery_new_versions" : "k_upgrade_new_version_detection"));
    m_versionLabel->setVisible(found);
    m_notPrompted->setVisible(found);
    m_cancelButton->setVisible(found);
    m_okButton->setVisible(found);
    m_closeButton->setVisible(!found);
    m_progress->hide();
}

// Clears what an earlier upgrade left on disk, the version record and the installer, before asking
// again.
void UpgradeDialog::startCheck()
{
    setUpdateFound(false);
    m_contentLabel->setText(trText("k_upgrade_detecting"));
    QFile::remove(upgradepaths::upgradeConfigPath());
    QFile::remove(upgradepaths::installerPath());
    // Drops a pending retry; the new check starts the timer again if it times out too.
    m_guardTimer->stop();
    checkAppVersion(false);
    checkFirmwareUpdates();
}

// With aboutPanel the answer goes out as the iOSVersionCheckFinished signal; otherwise it is shown
// in this window.
void UpgradeDialog::checkAppVersion(bool aboutPanel)
{
    // Resets a 2 left by an earlier hotfix offer, so that OK would not fetch the hotfix for an
    // application update.
    m_okAction = 1;
    HttpRequest *request = http::createRequest();
    request->setParent(this);
    if (aboutPanel)
        connect(request, &HttpRequest::finished, this, &UpgradeDialog::onIOSVersionCheckfinished);
    else
        connect(request, &HttpRequest::finished, this, &UpgradeDialog::onVersionCheckfinished);
    // One request per query; it goes once its answer has been read.
    connect(request, &HttpRequest::finished, request, &QObject::deleteLater);
    request->m_url = versionservice::queryUrl(QString::fromLatin1(versionservice::kAppId));
    request->send();
}

void UpgradeDialog::onVersionCheckfinished(HttpResponse *p_response)
{
    if (p_response->m_error != 0) {
        // Of the network errors, a timeout alone starts the retry timer.
        if (p_response->m_error == QNetworkReply::TimeoutError)
            m_guardTimer->start();
        qCritical() << "UpgradeDialog::replyFinished " << p_response->m_errorString << " error:"
                    << upgradeui::networkErrorName(p_response->m_error);
        // The check at start-up stays silent; one the user opened must not say "detecting" for good.
        if (isVisible())
            m_contentLabel->setText(trText("k_upgrade_detection_error"));
        return;
    }
    // A reply without a network error ends the retries, even if its JSON turns out to be
    // unreadable.
    m_guardTimer->stop();
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(p_response->m_data, &error);
    if (error.error != QJsonParseError::NoError) {
        m_contentLabel->setText(trText("k_upgrade_detection_error"));
        return;
    }
    const VersionReply reply = versionservice::parseVersionReply(document.object(), trText("k_upgrade_format_error"));
    if (reply.state != 1)
        return;
    qDebug() << "ret.state  " << reply.state;
    if (versionservice::isNewer(reply, appVersion())) {
        setUpdateFound(true);
        m_versionLabel->setText(QStringLiteral("version:") + reply.appVersion);
        m_contentLabel->setText(versionservice::releaseNotes(reply));
        m_appUrl = reply.appUrl;
        m_offeredVersion = reply.appVersion;
        // An ignored version still fills the window with its offer but does not open it, so a user
        // who opens the window can install it all the same.
        if (!Config::getList(QLatin1String(CONFIG_ID_APP_UPGRADE_IGNORE_VERSION)).contains(reply.appVersion)) {
            show();
            // A nonzero update starts the download without asking, and both buttons are locked
            // meanwhile. Being inside the ignore check, this does not happen for an ignored
            // version.
            if (reply.update != 0) {
                m_okButton->setEnabled(false);
                m_cancelButton->setEnabled(false);
                createDownload(m_appUrl, upgradepaths::installerPath());
            }
        }
        return;
    }
    // Reached when the application is current, so hotfix resources are looked for only if no newer
    // application exists.
    if (Hotfix::updaterExists())
        m_hotfix->check();
    else
        m_contentLabel->setText(trText("k_upgrade_no_update_needed"));
}

// Passes the result on without changing the window. The signal carries a failure flag, the error
// text, whether the offered version is newer, and its download address.
void UpgradeDialog::onIOSVersionCheckfinished(HttpResponse *p_response)
{
    qDebug() << "UpgradeDialog::onIOSVersionCheckfinished ------";
    if (p_response->m_error != 0) {
        qDebug() << "UpgradeDialog::replyFinished" << p_response->m_errorString;
        emit iOSVersionCheckFinished(true, p_response->m_errorString, false, QString());
        return;
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(p_response->m_data, &error);
    if (error.error != QJsonParseError::NoError) {
        emit iOSVersionCheckFinished(true, trText("k_upgrade_detection_error"), false, QString());
        return;
    }
    const VersionReply reply = versionservice::parseVersionReply(document.object(), trText("k_upgrade_format_error"));
    if (reply.state == 1)
        emit iOSVersionCheckFinished(false, QString(), versionservice::isNewer(reply, appVersion()), reply.appUrl);
}

// Replaces a transfer that is still held in m_download and keeps OK disabled until
// onDownloadFinished() or a cancel, so a second click cannot start another one into the same file.
void UpgradeDialog::createDownload(const QString &url, const QString &filePath)
{
    m_okButton->setEnabled(false);
    qDebug() << "UpgradeDialog::createDownload";
    if (m_download)
        m_download->deleteLater();
    m_download = http::createDownload();
    m_download->setParent(this);
    connect(m_download, &HttpDownload::downloadProgress, this, &UpgradeDialog::onDownloadProgress);
    connect(m_download, &HttpDownload::finished, this, &UpgradeDialog::onDownloadFinished);
    m_download->start(url, filePath);
}

// isHidden() tells whether the bar itself was hidden, so this works even while the whole window is
// closed. The bar moves only when the total size is known: 50 of 200 bytes gives 25.
void UpgradeDialog::onDownloadProgress(qlonglong bytesReceived, qlonglong bytesTotal)
{
    if (m_progress->isHidden())
        m_progress->show();
    if (bytesTotal > 0)
        m_progress->setValue(int(double(bytesReceived) * 100 / double(bytesTotal)));
}

// The member is cleared first, so m_download being set means a transfer is running. A null member
// means a cancel came earlier, and the late signal is ignored.
void UpgradeDialog::onDownloadFinished()
{
    HttpDownload *download = m_download;
    m_download = nullptr;
    if (!download)
        return;
    // Deletion waits for the event loop, so the fields of download can still be read below.
    download->deleteLater();
    m_okButton->setEnabled(true);
    if (download->m_errorCode != 0) {
        m_contentLabel->setText(trText("k_upgrade_download_error"));
        m_progress->hide();
        qInfo() << "下载安装包失败 " << upgradeui::networkErrorName(download->m_errorCode);
        // A failed transfer may leave part of a file, which must not remain as an installer.
        QFile::remove(download->m_filePath);
        return;
    }
    m_progress->setValue(100);
    // Only a whole installer that came over a secure connection is run.
    auto *qtDownload = qobject_cast<HttpDownloadqt *>(download);
    // A download of another class cannot tell how it came, so a null cast is refused just like a
    // plain connection.
    if (!qtDownload || !qtDownload->cameOverHttps()) {
        qWarning() << "installer not run: it did not come over https" << download->m_url;
        m_contentLabel->setText(tr("安装包不是通过安全连接下载的,未运行"));
        QFile::remove(download->m_filePath);
        return;
    }
    if (!runInstaller()) {
        m_contentLabel->setText(tr("安装包无法启动"));
        return;
    }
    // Reached only after the installer has started; a failed start keeps the window open with its
    // message.
    QApplication::closeAllWindows();
}

// Writes its records before the launch, since the application may close soon afterwards: the
// offered version goes to the upgrade config file, and the "0" flag makes the next
// deleteOldInstaller() remove the installer.
bool UpgradeDialog::runInstaller()
{
    const QString installer = upgradepaths::installerPath();
    QJsonObject record{{QStringLiteral("version"), m_offeredVersion}};
    jsonToFile(record, upgradepaths::upgradeConfigPath());
    Config::setString(QLatin1String(CONFIG_ID_APP_UPGRADE_INSTALLER_DELETED), QStringLiteral("0"));
    Config::save();
    // On Unix-like systems a newly written file normally lacks the execute right, without which
    // the start would fail.
    QFile::setPermissions(installer, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // The first pair of parentheses fetches the stored function, the second calls it with the
    // path.
    if (!installerStarter()(installer)) {
        qWarning() << "installer did not start" << installer;
        return false;
    }
    return true;
}

void UpgradeDialog::onOkButtonReleased()
{
    if (m_okAction == 1) {
        createDownload(m_appUrl, upgradepaths::installerPath());
        return;
    }
    // A hotfix process that is still running makes the click do nothing, so no second download
    // begins beside it.
    if (m_hotfix->process->state() != QProcess::NotRunning) {
        qInfo() << "UpgradeDialog hotfix is running";
        return;
    }
    m_hotfix->download();
}

// The checkbox makes a refusal permanent for what was offered. Application versions are collected
// in a list and matched exactly, while for the hotfix one number is kept as a threshold: after
// ignoring 7, version 8 opens the window again.
void UpgradeDialog::onCancelButtonReleased()
{
    if (m_notPrompted->isChecked()) {
        if (!m_offeredVersion.isEmpty()) {
            QStringList ignored = Config::getList(QLatin1String(CONFIG_ID_APP_UPGRADE_IGNORE_VERSION));
            if (!ignored.contains(m_offeredVersion)) {
                ignored << m_offeredVersion;
                Config::setList(QLatin1String(CONFIG_ID_APP_UPGRADE_IGNORE_VERSION), ignored);
                Config::save();
            }
        }
        if (!m_hotfixVersion.isEmpty()) {
            Config::setString(QLatin1String(CONFIG_ID_HOTFIX_IGNORE_VERSION), m_hotfixVersion);
            Config::save();
        }
    }
    // Stopped before it is released, and OK is enabled again because createDownload() had disabled
    // it.
    if (m_download) {
        m_download->stop();
        m_download->deleteLater();
        m_download = nullptr;
        m_okButton->setEnabled(true);
    }
    close();
}

// The window is larger than its visible panel; a press outside the panel closes it.
void UpgradeDialog::mousePressEvent(QMouseEvent *p_event)
{
    if (!m_background->geometry().contains(p_event->pos()))
        close();
    QWidget::mousePressEvent(p_event);
}

void UpgradeDialog::onHotfix_checkResult(Hotfix::UpdateInfo oldVersion, Hotfix::UpdateInfo newVersion)
{
    // A hotfix belongs to exactly one application version, so a different one counts as no update,
    // whether older or newer.
    if (newVersion.AppVersion != appVersion()) {
        qInfo() << "热更新发现版本不一致" << newVersion.AppVersion << appVersion();
        m_contentLabel->setText(trText("k_upgrade_no_update_needed"));
        return;
    }
    qInfo() << "hotfix" << oldVersion.Version << newVersion.Version;
    // Both conditions must fail for an offer: the hash has to differ and the number has to rise.
    // Going from 4 to 5 with a new hash is offered; 5 against 5 is not, even if the hashes differ.
    if (oldVersion.Hash == newVersion.Hash || oldVersion.Version >= newVersion.Version) {
        m_contentLabel->setText(trText("k_upgrade_no_update_needed"));
        return;
    }
    // Comes before the title and version text below, because it sets the title itself.
    setUpdateFound(true);
    m_hotfixVersion = QString::number(newVersion.Version);
    m_okAction = 2;
    m_title->setText(tr("发现新资源"));
    m_versionLabel->setText(QStringLiteral("version:%1").arg(newVersion.Version));
    static const QMap<int, QString> codes{{1, QStringLiteral("zh_cn")}, {2, QStringLiteral("en")},
                                          {3, QStringLiteral("zh_tw")}};
    // A language id outside 1 to 3 falls back to English. If the description lacks the chosen
    // code, the label keeps its present text.
    const QString code = codes.value(Language::instance()->languageId(), QStringLiteral("en"));
    if (newVersion.Description.contains(code))
        m_contentLabel->setText(newVersion.Description.value(code));
    // toInt() gives 0 for text that is not a number, so with nothing ignored yet any version from
    // 1 up opens the window.
    if (Config::getString(QLatin1String(CONFIG_ID_HOTFIX_IGNORE_VERSION)).toInt() < newVersion.Version)
        show();
}

void UpgradeDialog::onHotfix_downloadProgress(int value, QString message)
{
    m_progress->show();
    m_progress->setValue(value);
    m_contentLabel->setText(message);
}

void UpgradeDialog::onHotfix_downloadCompletion()
{
    m_progress->setValue(100);
    m_contentLabel->clear();
    // Called ahead of closing the windows, since closing the last one can end the application.
    m_hotfix->fix();
    QApplication::closeAllWindows();
}

void UpgradeDialog::onHotfix_error(int errorId, QString errorMsg)
{
    qWarning() << "hot fix error" << errorId << errorMsg;
    m_contentLabel->setText(tr("热更新检测失败！"));
}

void UpgradeDialog::checkFirmwareUpdates()
{
    for (int type : firmwareTypes())
        networkFWCheck(type);
}

QString UpgradeDialog::firmwareId(int type) const
{
    return controllerModelCode(type);
}

// A file that cannot be read, or that holds no version text, is reported as 0.0.0, so the caller
// always has a version to pass on.
QString UpgradeDialog::localFirmwareVersion(int type) const
{
    FwInfoReader reader;
    if (!reader.read(CommonHelper::firmwarePath(type), FwInfoReader::kVersionOffset, FwInfoReader::kProjectIdOffset))
        return QStringLiteral("0.0.0");
    const QString version = reader.versionString();
    return version.isEmpty() ? QStringLiteral("0.0.0") : version;
}

// Skips a type that has no id or no file path, with a warning and without a firmwareCheckEnded
// signal, so a listener cannot count on one signal per type.
void UpgradeDialog::networkFWCheck(int type)
{
    const QString id = firmwareId(type);
    if (id.isEmpty()) {
        qWarning() << "networkFWCheck firmwareId is empty" << type << CommonHelper::controllerTypeName(type);
        return;
    }
    const QString path = CommonHelper::firmwarePath(type);
    if (path.isEmpty()) {
        qWarning() << "networkFWCheck firmware_path is empty" << type << CommonHelper::controllerTypeName(type);
        return;
    }
    auto *downloader = new AppDownloader(path, id, localFirmwareVersion(type), this);
    // The required project id and the connection have to be in place before check() starts the
    // work.
    downloader->requireProjectId(id, FwInfoReader::kVersionOffset, FwInfoReader::kProjectIdOffset);
    connect(downloader, &AppDownloader::finished, this, &UpgradeDialog::onFwDownloadFinished);
    downloader->check();
}

// Receives the results of the downloaders, whose order is not fixed, so the signal names the
// firmware by its id. The downloader is released through deleteLater(), which leaves its fields
// readable here.
void UpgradeDialog::onFwDownloadFinished(AppDownloader *p_download, int p_errorId, QString p_errorMsg)
{
    p_download->deleteLater();
    qDebug() << "onFwDownloadFinished " << p_download->m_appId << p_errorId << p_errorMsg << p_download->m_hasUpdate;
    emit firmwareCheckEnded(p_download->m_appId, p_errorId, p_download->m_hasUpdate);
}

// Counterpart of runInstaller(): a flag that is empty or "0" means an installer may still be on
// disk. Storing "1" makes later calls do nothing until another installer is run.
void UpgradeDialog::deleteOldInstaller()
{
    const QString value = Config::getString(QLatin1String(CONFIG_ID_APP_UPGRADE_INSTALLER_DELETED));
    if (value.isEmpty() || value.toInt() == 0) {
        QFile::remove(upgradepaths::installerPath());
        Config::setString(QLatin1String(CONFIG_ID_APP_UPGRADE_INSTALLER_DELETED), QStringLiteral("1"));
        Config::save();
    }
}

/*
 * Asks the version service for the newest release under one application id, downloads a newer one
 * to a temporary file and hands that file to firmwarefile::replace(). Control runs from check() to
 * onFwCheckReplyFinished() and, only for a newer release, on to onFwDownloadFinished(); a slot
 * that does not start the next step emits finished, with 0 for success or nothing to do and 1 for
 * a failure. The values of requireProjectId() are read after the download, so they must be set by
 * then. m_hasUpdate says that a newer release was found, not that the target was replaced.
 */
#include "appdownloader.h"

#include "firmwarefile.h"
#include "httpdownload.h"
#include "httpfactory.h"
#include "httprequestqt.h"
#include "upgradepaths.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QJsonDocument>
#include <QMetaType>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QStandardPaths>
#include <QUrl>
#include <QUuid>

AppDownloader::AppDownloader(QString targetPath, QString appId, QString currentVersion, QObject *parent)
    : QObject(parent), m_targetPath(std::move(targetPath)), m_appId(std::move(appId)),
      m_currentVersion(std::move(currentVersion))
{
    // The signals carry this pointer type, and a queued connection can only pass registered types.
    qRegisterMetaType<AppDownloader *>("AppDownloader*");
    qDebug() << "AppDownloader " << m_appId << m_targetPath;
}

void AppDownloader::requireProjectId(const QString &p_projectId, int p_versionOffset, int p_projectIdOffset)
{
    m_projectId = p_projectId;
    m_versionOffset = p_versionOffset;
    m_projectIdOffset = p_projectIdOffset;
}

QString AppDownloader::networkError() const
{
    return tr("网络错误");
}

QString AppDownloader::parseError() const
{
    return tr("数据解析错误");
}

QString AppDownloader::fileError() const
{
    return tr("文件操作错误");
}

void AppDownloader::check()
{
    m_hasUpdate = false;
    // Made once and kept for later checks: connecting again for each check would run the reply
    // slot several times per reply.
    if (!m_manager) {
        m_manager = new QNetworkAccessManager(this);
        connect(m_manager, &QNetworkAccessManager::finished, this, &AppDownloader::onFwCheckReplyFinished);
    }
    QNetworkRequest request{QUrl(versionservice::queryUrl(m_appId))};
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setTransferTimeout(HttpRequestQt::stallTimeout());
    HttpRequestQt::capReplySize(m_manager->get(request));
}

void AppDownloader::onFwCheckReplyFinished(QNetworkReply *reply)
{
    // Deletion is deferred, so the reply stays readable for the rest of this slot.
    reply->deleteLater();
    if (reply->error() != QNetworkReply::NoError || HttpRequestQt::wasTooLarge(reply)) {
        emit finished(this, 1, networkError());
        return;
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(reply->readAll(), &error);
    if (error.error != QJsonParseError::NoError) {
        emit finished(this, 1, parseError());
        return;
    }
    m_reply = versionservice::parseVersionReply(document.object(), QStringLiteral("数据格式错误"), true);
    if (m_reply.state != 1) {
        emit finished(this, 0, QString());
        return;
    }
    // An unknown local version counts as the lowest, 0.0.0.
    const QString local = m_currentVersion.isEmpty() ? QStringLiteral("0.0.0") : m_currentVersion;
    if (!versionservice::isNewer(m_reply, local)) {
        emit finished(this, 0, QString());
        return;
    }
    m_hasUpdate = true;
    if (!m_download) {
        m_download = http::createDownload();
        m_download->setParent(this);
        // The image is flashed into the controller later: it comes over https or not at all.
        m_download->m_httpsOnly = true;
        connect(m_download, &HttpDownload::downloadProgress, this, &AppDownloader::onDownloadProgress);
        connect(m_download, &HttpDownload::finished, this, &AppDownloader::onFwDownloadFinished);
    }
    // The path is kept in a member because onFwDownloadFinished() needs it to read and then remove
    // the file.
    m_tempPath = tempFilePath();
    m_download->start(m_reply.appUrl, m_tempPath);
}

void AppDownloader::onDownloadProgress(qlonglong bytesReceived, qlonglong bytesTotal)
{
    emit downloadProgress(this, bytesReceived, bytesTotal);
}

void AppDownloader::onFwDownloadFinished()
{
    if (m_download->m_errorCode != 0) {
        QFile::remove(m_tempPath);
        emit finished(this, 1, networkError());
        return;
    }
    const firmwarefile::Result result =
        firmwarefile::replace(m_tempPath, m_targetPath, m_projectId, m_versionOffset, m_projectIdOffset);
    // By now the target has its own copy or was refused, so the temporary file goes whatever the
    // result.
    QFile::remove(m_tempPath);
    switch (result) {
    case firmwarefile::Result::Replaced:
        emit finished(this, 0, QString());
        break;
    case firmwarefile::Result::WrongProject:
        emit finished(this, 1, parseError());
        break;
    case firmwarefile::Result::WriteFailed:
        emit finished(this, 1, fileError());
        break;
    }
}

QString AppDownloader::tempFilePath()
{
    // The user's own upgrade folder rather than the shared temporary one.
    const QString dir = upgradepaths::upgradeTempDir();
    // A fresh UUID per download keeps two downloaders from writing to one file; Id128 gives 32 hex
    // digits without braces or dashes.
    return QStringLiteral("%1/%2.tmp").arg(dir, QUuid::createUuid().toString(QUuid::Id128));
}

#pragma once

#include "versionreply.h"

#include <QObject>
#include <QString>

class HttpDownload;
class QNetworkAccessManager;
class QNetworkReply;

// Keeps one local file up to date with the newest release the version service
// publishes under one application id: one check, one finished signal.
class AppDownloader : public QObject
{
    Q_OBJECT
public:
    AppDownloader(QString targetPath, QString appId, QString currentVersion, QObject *parent);

    void check();
    // A firmware target: the download must carry this project id at the given offsets.
    void requireProjectId(const QString &p_projectId, int p_versionOffset, int p_projectIdOffset);

    static QString tempFilePath();

    QString m_targetPath;
    QString m_tempPath;
    QString m_appId;
    QString m_currentVersion;
    bool m_hasUpdate = false;
    VersionReply m_reply;

signals:
    void downloadProgress(AppDownloader *p_download, qlonglong bytesReceived, qlonglong bytesTotal);
    void finished(AppDownloader *p_download, int p_errorId, QString p_errorMsg);

public slots:
    void onFwCheckReplyFinished(QNetworkReply *reply);
    void onDownloadProgress(qlonglong bytesReceived, qlonglong bytesTotal);
    void onFwDownloadFinished();

private:
    QString networkError() const;
    QString parseError() const;
    QString fileError() const;

    QNetworkAccessManager *m_manager = nullptr;
    HttpDownload *m_download = nullptr;
    QString m_projectId;
    int m_versionOffset = 0;
    int m_projectIdOffset = 0;
};

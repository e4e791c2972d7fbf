#pragma once

#include <QObject>
#include <QString>

// A download of one URL into a local file, with progress.
class HttpDownload : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    QString m_url;
    QString m_filePath;
    // QNetworkReply::NetworkError of the last transfer; 0 = the file holds the whole body.
    int m_errorCode = 0;

public slots:
    virtual void start(QString url, QString filePath) = 0;
    virtual void stop() = 0;

signals:
    void downloadProgress(qint64 bytesReceived, qint64 bytesTotal);
    void finished();
};

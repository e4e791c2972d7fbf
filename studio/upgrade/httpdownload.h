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
    // Set for what runs or is flashed (firmware images): an address that is not https, or
    // a transfer that did not end on one, fails without a byte kept.
    bool m_httpsOnly = false;

public slots:
    virtual void start(QString url, QString filePath) = 0;
    virtual void stop() = 0;

signals:
    void downloadProgress(qint64 bytesReceived, qint64 bytesTotal);
    void finished();
};

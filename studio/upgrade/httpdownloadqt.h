#pragma once

#include "httpdownload.h"

#include <QNetworkReply>
#include <QTimer>

class QFile;
class QNetworkAccessManager;

// The download over Qt Network, redirects followed. A target that cannot be
// written, a body without a Content-Length or shorter than it and a transfer
// that stalls all end as failures.
class HttpDownloadqt : public HttpDownload
{
    Q_OBJECT
public:
    // m_errorCode of a transfer whose target file could not be opened or written.
    static constexpr int kFileError = QNetworkReply::UnknownContentError;
    // m_errorCode of a body that ended before its announced length.
    static constexpr int kShortBody = QNetworkReply::RemoteHostClosedError;
    // m_errorCode of a body sent without a Content-Length: Qt takes a connection closed in
    // the middle of it (chunked or not) for its end, so it cannot be told whole.
    static constexpr int kUnknownLength = QNetworkReply::ProtocolFailure;
    // m_errorCode of an https-only transfer given another address.
    static constexpr int kNotHttps = QNetworkReply::ProtocolUnknownError;

    explicit HttpDownloadqt(QObject *p_parent = nullptr);
    ~HttpDownloadqt() override;

    void start(QString url, QString filePath) override;
    void stop() override;

    qint64 bytesWritten() const { return m_written; }
    // Whether the last finished transfer came over https (after redirects).
    bool cameOverHttps() const { return m_https; }

    // Process-wide; tests shorten it.
    static void setStallTimeout(int p_ms);

private slots:
    void onError(QNetworkReply::NetworkError p_error);
    void onFinished();
    void onReadyRead();

private:
    void fail(int p_code);
    void releaseReply();

    QNetworkAccessManager *m_manager;
    QNetworkReply *m_reply = nullptr;
    QFile *m_file = nullptr;
    QTimer m_stallTimer;
    qint64 m_written = 0;
    bool m_https = false;
    // Counts start() calls, so a refusal posted for one run never ends a later one.
    int m_runs = 0;
};

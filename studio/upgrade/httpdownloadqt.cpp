/*
 * Streams the body of a GET into a file as it arrives and leaves the outcome in m_errorCode before
 * finished is emitted. A non-null m_reply marks a running transfer; onFinished and fail end it
 * with the signal, while stop and a new start drop it silently. The stall timer is restarted by
 * progress reports and leads to fail when they cease.
 */
#include "httpdownloadqt.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QUrl>

namespace {
int s_stallTimeoutMs = 30000;
}

HttpDownloadqt::HttpDownloadqt(QObject *p_parent) : HttpDownload(p_parent), m_manager(new QNetworkAccessManager(this))
{
    m_stallTimer.setSingleShot(true);
    connect(&m_stallTimer, &QTimer::timeout, this, [this] {
        qWarning() << "HttpDownloadqt transfer stalled" << m_url;
        fail(QNetworkReply::TimeoutError);
    });
}

HttpDownloadqt::~HttpDownloadqt()
{
    releaseReply();
    delete m_file;
}

void HttpDownloadqt::setStallTimeout(int p_ms)
{
    s_stallTimeoutMs = p_ms;
}

void HttpDownloadqt::start(QString url, QString filePath)
{
    releaseReply();
    m_filePath = filePath;
    m_errorCode = 0;
    m_written = 0;
    m_https = false;
    const int run = ++m_runs;
    if (m_httpsOnly && QUrl(url).scheme() != QLatin1String("https")) {
        // Nothing is asked of such an address, and nothing written.
        qWarning() << "HttpDownloadqt refused: not an https address" << url;
        m_url = url;
        // Posted to the event loop, so the caller gets finished after start() has returned.
        QTimer::singleShot(0, this, [this, run] {
            if (run != m_runs || m_reply)
                return;
            m_errorCode = kNotHttps;
            emit finished();
        });
        return;
    }
    const QDir dir = QFileInfo(filePath).absoluteDir();
    if (!dir.exists())
        QDir().mkpath(dir.absolutePath());
    delete m_file;
    // Truncate empties an existing target here, before it is known whether the transfer will
    // succeed.
    m_file = new QFile(filePath);
    if (!m_file->open(QIODevice::ReadWrite | QIODevice::Truncate))
        qWarning() << "HttpDownloadqt open file error" << m_file->errorString();

    m_url = url;
    QNetworkRequest request{QUrl(url)};
    // Qt follows a redirect from http to https under this policy, but ends one from https to http
    // with an error.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    // The file as stored: a compressed transfer would lose its Content-Length on the way in.
    request.setRawHeader("Accept-Encoding", "identity");
    m_reply = m_manager->get(request);
    connect(m_reply, &QNetworkReply::downloadProgress, this, &HttpDownload::downloadProgress);
    // start() without an argument reuses the interval set at the end of this method.
    connect(m_reply, &QNetworkReply::downloadProgress, &m_stallTimer, [this] { m_stallTimer.start(); });
    connect(m_reply, &QNetworkReply::readyRead, this, &HttpDownloadqt::onReadyRead);
    connect(m_reply, &QNetworkReply::finished, this, &HttpDownloadqt::onFinished);
    connect(m_reply, &QNetworkReply::errorOccurred, this, &HttpDownloadqt::onError);
    m_stallTimer.start(s_stallTimeoutMs);
    // Nothing of the body can be kept: end it now rather than report a success later.
    if (!m_file->isOpen())
        QTimer::singleShot(0, this, [this, reply = m_reply] {
            if (m_reply == reply)
                fail(kFileError);
        });
}

void HttpDownloadqt::stop()
{
    releaseReply();
    if (m_file)
        m_file->close();
}

void HttpDownloadqt::onError(QNetworkReply::NetworkError p_error)
{
    // The first code is kept. Qt emits finished after errorOccurred, so onFinished still does the
    // clean-up and the reporting.
    if (m_errorCode == 0)
        m_errorCode = p_error;
    if (m_file)
        m_file->close();
}

void HttpDownloadqt::onReadyRead()
{
    if (!m_reply)
        return;
    const QByteArray bytes = m_reply->readAll();
    if (!m_file || !m_file->isOpen())
        return;
    if (m_file->write(bytes) != bytes.size()) {
        qWarning() << "HttpDownloadqt write error" << m_file->errorString();
        fail(kFileError);
        return;
    }
    m_written += bytes.size();
}

void HttpDownloadqt::onFinished()
{
    QNetworkReply *reply = m_reply;
    if (!reply)
        return;
    m_stallTimer.stop();
    if (m_errorCode == 0 && reply->error() == QNetworkReply::NoError) {
        // The last bytes may still sit in the reply, and the length check below needs them counted
        // in m_written.
        onReadyRead();
        bool known = false;
        const qint64 announced = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&known);
        // The checks run in order and the first to fail sets the code. Any difference in size
        // counts: 1000 bytes announced and 600 written give kShortBody.
        if (m_errorCode == 0 && known && announced != m_written) {
            qWarning() << "HttpDownloadqt short body" << m_written << "of" << announced;
            m_errorCode = kShortBody;
        }
        if (m_errorCode == 0 && !known) {
            qWarning() << "HttpDownloadqt body without a length, not taken as whole" << m_written << "bytes";
            m_errorCode = kUnknownLength;
        }
        if (m_errorCode == 0 && (!m_file || !m_file->isOpen())) {
            qWarning() << "HttpDownloadqt target not written" << m_filePath;
            m_errorCode = kFileError;
        }
        // QFile buffers its writes, so a full disk may show only at the flush.
        if (m_errorCode == 0 && !m_file->flush()) {
            qWarning() << "HttpDownloadqt write error" << m_file->errorString();
            m_errorCode = kFileError;
        }
    } else if (m_errorCode == 0) {
        m_errorCode = reply->error();
    }
    // Judged by the address the reply ended on, not by the one that was asked for.
    m_https = reply->url().scheme() == QLatin1String("https");
    if (m_errorCode == 0 && m_httpsOnly && !m_https) {
        qWarning() << "HttpDownloadqt refused: the transfer did not end over https" << reply->url();
        m_errorCode = kNotHttps;
    }
    m_reply = nullptr;
    reply->disconnect(this);
    reply->disconnect(&m_stallTimer);
    // The reply is still emitting the signal that led here, so it must outlive this call.
    reply->deleteLater();
    if (m_file)
        m_file->close();
    emit finished();
}

// Does nothing without a running reply, so a late time-out cannot overwrite the result of a
// transfer that has already ended.
void HttpDownloadqt::fail(int p_code)
{
    if (!m_reply)
        return;
    m_errorCode = p_code;
    releaseReply();
    if (m_file)
        m_file->close();
    emit finished();
}

void HttpDownloadqt::releaseReply()
{
    m_stallTimer.stop();
    if (!m_reply)
        return;
    QNetworkReply *reply = m_reply;
    m_reply = nullptr;
    // abort() emits errorOccurred and finished itself. With the slots still connected, onError
    // would record the cancellation in m_errorCode as if the transfer had failed.
    reply->disconnect(this);
    // The progress lambda has the timer as its receiver, so the line above does not cut it; a late
    // report could start the timer again.
    reply->disconnect(&m_stallTimer);
    reply->abort();
    reply->deleteLater();
}

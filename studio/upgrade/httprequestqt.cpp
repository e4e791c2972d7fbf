/*
 * Sends a GET for m_url and reports through the shared m_response. A stall and an oversized body
 * both end the transfer with abort(), which leads to onReplyFinished just as a normal end does;
 * m_timedOut and a property on the reply tell the cases apart there. The size cap is static and
 * keeps its state on the reply, so it needs no instance of the class.
 */
#include "httprequestqt.h"

#include <QDebug>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QUrl>

namespace {
int s_stallTimeoutMs = 30000;
const char kTooLargeProperty[] = "tf_tooLarge";
}

HttpRequestQt::HttpRequestQt(QObject *p_parent) : HttpRequest(p_parent)
{
    m_stallTimer.setSingleShot(true);
    connect(&m_stallTimer, &QTimer::timeout, this, [this] {
        if (!m_reply)
            return;
        // Set first, because abort() can run onReplyFinished before it returns.
        m_timedOut = true;
        m_reply->abort();
    });
}

void HttpRequestQt::setStallTimeout(int p_ms)
{
    s_stallTimeoutMs = p_ms;
}

int HttpRequestQt::stallTimeout()
{
    return s_stallTimeoutMs;
}

void HttpRequestQt::capReplySize(QNetworkReply *p_reply)
{
    auto check = [p_reply](qint64 p_announced) {
        if (p_reply->property(kTooLargeProperty).toBool() || !p_reply->isRunning())
            return;
        // bytesAvailable() counts unread bytes only, so the cap holds as long as nobody reads the
        // reply before it finishes. A body of exactly kMaxReplyBytes passes.
        if (p_announced > kMaxReplyBytes || p_reply->bytesAvailable() > kMaxReplyBytes) {
            qWarning() << "reply larger than" << kMaxReplyBytes << "bytes refused:" << p_reply->url().toString();
            p_reply->setProperty(kTooLargeProperty, true);
            p_reply->abort();
        }
    };
    QObject::connect(p_reply, &QNetworkReply::downloadProgress, p_reply,
                     [check](qint64, qint64 p_total) { check(p_total); });
    // With -1 as the announced size only the received bytes are judged, which covers a body sent
    // without a length.
    QObject::connect(p_reply, &QNetworkReply::readyRead, p_reply, [check] { check(-1); });
}

bool HttpRequestQt::wasTooLarge(const QNetworkReply *p_reply)
{
    // A reply that came whole at once has finished before it could be aborted.
    return p_reply->property(kTooLargeProperty).toBool() || p_reply->bytesAvailable() > kMaxReplyBytes;
}

void HttpRequestQt::send()
{
    QNetworkRequest request(QUrl(m_url, QUrl::TolerantMode));
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    qInfo() << "software version detection : " << m_url;
    if (!m_manager) {
        m_manager = new QNetworkAccessManager(this);
        connect(m_manager, &QNetworkAccessManager::finished, this, &HttpRequestQt::onReplyFinished);
    }
    m_timedOut = false;
    m_reply = m_manager->get(request);
    capReplySize(m_reply);
    // Every sign of life restarts the wait.
    connect(m_reply, &QNetworkReply::downloadProgress, &m_stallTimer, [this] { m_stallTimer.start(); });
    m_stallTimer.start(s_stallTimeoutMs);
}

void HttpRequestQt::onReplyFinished(QNetworkReply *reply)
{
    reply->deleteLater();
    // The reply of an earlier send() must not stop the timer of the current one.
    if (reply == m_reply) {
        m_reply = nullptr;
        m_stallTimer.stop();
    }
    // Asked before the error code, since the cap's own abort() would otherwise be reported as a
    // cancelled operation. The time-out flag below replaces that code for the same reason.
    if (wasTooLarge(reply)) {
        m_response->m_error = kTooLarge;
        m_response->m_errorString = QStringLiteral("Reply larger than %1 bytes").arg(kMaxReplyBytes);
        m_response->m_data.clear();
    } else if (reply->error() != QNetworkReply::NoError) {
        m_response->m_error = m_timedOut ? int(QNetworkReply::TimeoutError) : int(reply->error());
        m_response->m_errorString = m_timedOut ? QStringLiteral("Operation timed out") : reply->errorString();
        m_response->m_data.clear();
    } else {
        m_response->m_error = 0;
        m_response->m_errorString.clear();
        m_response->m_data = reply->readAll();
    }
    m_timedOut = false;
    emit finished(m_response);
}

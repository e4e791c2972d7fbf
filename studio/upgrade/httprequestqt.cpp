#include "httprequestqt.h"

#include <QDebug>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QUrl>

namespace {
int s_stallTimeoutMs = 30000;
}

HttpRequestQt::HttpRequestQt(QObject *p_parent) : HttpRequest(p_parent)
{
    m_stallTimer.setSingleShot(true);
    connect(&m_stallTimer, &QTimer::timeout, this, [this] {
        if (!m_reply)
            return;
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
    // Every sign of life restarts the wait.
    connect(m_reply, &QNetworkReply::downloadProgress, &m_stallTimer, [this] { m_stallTimer.start(); });
    m_stallTimer.start(s_stallTimeoutMs);
}

void HttpRequestQt::onReplyFinished(QNetworkReply *reply)
{
    reply->deleteLater();
    if (reply == m_reply) {
        m_reply = nullptr;
        m_stallTimer.stop();
    }
    if (reply->error() != QNetworkReply::NoError) {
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

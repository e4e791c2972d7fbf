#pragma once

#include "httprequest.h"

#include <QNetworkReply>
#include <QTimer>

class QNetworkAccessManager;

// The GET over Qt Network, redirects followed. A reply that stalls for longer
// than the stall time-out ends with QNetworkReply::TimeoutError, one larger than
// kMaxReplyBytes with kTooLarge.
class HttpRequestQt : public HttpRequest
{
    Q_OBJECT
public:
    // The version service answers with a few KB of JSON.
    static constexpr qint64 kMaxReplyBytes = 1024 * 1024;
    // m_error of a reply that was larger.
    static constexpr int kTooLarge = QNetworkReply::UnknownContentError;

    explicit HttpRequestQt(QObject *p_parent = nullptr);

    void send() override;

    // Process-wide; tests shorten it.
    static void setStallTimeout(int p_ms);
    static int stallTimeout();
    // Aborts a reply as soon as its announced or received size passes kMaxReplyBytes, so
    // no more of its body than about that is ever held.
    static void capReplySize(QNetworkReply *p_reply);
    static bool wasTooLarge(const QNetworkReply *p_reply);

private slots:
    void onReplyFinished(QNetworkReply *reply);

private:
    QNetworkAccessManager *m_manager = nullptr;
    QNetworkReply *m_reply = nullptr;
    QTimer m_stallTimer;
    bool m_timedOut = false;
};

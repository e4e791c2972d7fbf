#pragma once

#include "httprequest.h"

#include <QNetworkReply>
#include <QTimer>

class QNetworkAccessManager;

// The GET over Qt Network, redirects followed. A reply that stalls for longer
// than the stall time-out ends with QNetworkReply::TimeoutError.
class HttpRequestQt : public HttpRequest
{
    Q_OBJECT
public:
    explicit HttpRequestQt(QObject *p_parent = nullptr);

    void send() override;

    // Process-wide; tests shorten it.
    static void setStallTimeout(int p_ms);
    static int stallTimeout();

private slots:
    void onReplyFinished(QNetworkReply *reply);

private:
    QNetworkAccessManager *m_manager = nullptr;
    QNetworkReply *m_reply = nullptr;
    QTimer m_stallTimer;
    bool m_timedOut = false;
};

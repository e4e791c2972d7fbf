#pragma once

#include "httpresponse.h"

#include <QObject>
#include <QString>

// A one-shot GET whose whole body comes back in the response object.
class HttpRequest : public QObject
{
    Q_OBJECT
public:
    explicit HttpRequest(QObject *p_parent = nullptr) : QObject(p_parent), m_response(new HttpResponse(this)) {}

    QString m_url;
    HttpResponse *m_response;

public slots:
    virtual void send() = 0;

signals:
    void finished(HttpResponse *p_response);
};

#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

// The outcome of one GET: the network error code and text, or the whole body.
class HttpResponse : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    int m_error = 0;
    QString m_errorString;
    QByteArray m_data;
};

#pragma once

#include <QObject>
#include <QString>

// Where copied texts go, by MIME type.
class ClipBoardProviderBase : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    virtual void setData(const QString &p_mimeType, const QString &p_text) = 0;
    virtual bool hasData(const QString &p_mimeType) = 0;
    virtual QString data(const QString &p_mimeType) = 0;
};

#pragma once

#include <QByteArray>
#include <QObject>

// A raw byte link to the controller, without request/reply pairing.
class CommChannel : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

public slots:
    virtual void link() = 0;
    virtual void unlink() = 0;
    virtual bool isConnected() = 0;
    // Bytes written, or -1; links that only report success give the full size or -1.
    virtual qint64 write(const QByteArray& data) = 0;

signals:
    void received(QByteArray data);
    void connectStateChanged(bool p_state);
};

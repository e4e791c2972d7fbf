#pragma once

#include <QObject>
#include <QString>

// A way of sending a built image to the controller.
class BaseFileSender : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    virtual void start(const QString& path, int kind, int slot) = 0;

signals:
    void completed(bool p_error, QString p_errorMsg);
    void progress(int value);

protected:
    QString m_path;
    int m_kind = 0;
    int m_slot = 0;
};

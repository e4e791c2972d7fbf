#pragma once

#include <QObject>
#include <QString>

// Announces serial ports that appear on or leave the PC.
class USBListenerBase : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

signals:
    void added(QString name);
    void removed(QString name);
};

#pragma once

#include <QObject>
#include <QTimer>

// Finds the simulated controllers that advertise in the local folder.
class SimScanner : public QObject
{
    Q_OBJECT
public:
    explicit SimScanner(QObject* parent = nullptr);
    void start();
    void stop();
    // A live simulator advertises this address.
    bool knows(const QString& address) const;

signals:
    void found(QString address, QString name, int rssi);

private:
    void look();

    QTimer m_timer;
};

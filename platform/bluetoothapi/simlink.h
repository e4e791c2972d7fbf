#pragma once

#include "bleengine.h"
#include "localadvert.h"

#include <QLocalSocket>
#include <QTimer>

// A link to a simulated controller over its local socket. The link is up once
// the device has named a controller service.
class SimLink : public BleLink
{
    Q_OBJECT
public:
    explicit SimLink(QObject* parent = nullptr);
    ~SimLink() override;
    void open(const QString& address) override;
    void write(const QByteArray& bytes) override;
    void read() override;

private:
    void onReadyRead();
    void fail();

    QLocalSocket m_socket;
    QTimer m_serviceWait;
    localadvert::MessageReader m_reader;
    bool m_up = false;
    bool m_readPending = false;
};

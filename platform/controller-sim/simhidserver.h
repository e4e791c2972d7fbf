#pragma once

#include "simhiddevice.h"

#include <QByteArray>
#include <QObject>
#include <QString>

class ControllerSim;
class QLocalServer;
class QLocalSocket;

// The simulated USB HID controller for a studio in another process: listens on the local
// socket it announces and hands each output report to the in-process HID device, sending
// back every input report the device then has. One studio at a time; a new one takes over.
class SimHidServer : public QObject
{
public:
    SimHidServer(ControllerSim* controller, QObject* parent = nullptr);
    ~SimHidServer() override;

    bool listen(const QString& folder);
    QString path() const { return m_path; }

private:
    void onNewConnection();
    void onReadyRead();
    void drop();

    SimHidDevice m_device;
    QLocalServer* m_server;
    QLocalSocket* m_client = nullptr;
    QByteArray m_buffer;
    QString m_path;
};

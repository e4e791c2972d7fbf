#pragma once

#include "commchannel.h"

#include <QHostAddress>

#include <atomic>

class QTcpSocket;

// The TCP link to a controller (or the simulator) listening on port 20224.
class CommChannelTCP : public CommChannel
{
    Q_OBJECT
public:
    static constexpr quint16 kPort = 20224;

    CommChannelTCP();
    ~CommChannelTCP() override;

    static QHostAddress localAddress();
    static void setHostAddress(const QHostAddress& address);
    static QHostAddress hostAddress();
    // Lets tests and the simulator use an ephemeral port; 0 restores 20224.
    static void setHostPort(quint16 port);
    static quint16 hostPort();

    void link() override;
    void unlink() override;
    bool isConnected() override;
    qint64 write(const QByteArray& data) override;

public slots:
    void threadLink();
    void onReadyRead();
    void onConnected();
    void onDisconnected();

    // Whether the socket sends small segments at once (for tests).
    bool lowDelay() const;

private:
    qint64 writeNow(const QByteArray& data);

    QTcpSocket* m_socket;
    std::atomic<bool> m_connected{false};
    int m_attempt = 0;  // the connect in progress, on the channel's thread
};

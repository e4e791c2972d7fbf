/*
 * Records sent messages and emits replies through received, either echoes or entries scripted in
 * toRead. Tests set and inspect the public members directly, holding lock while another thread may
 * use the backend.
 */
#pragma once

#include "bluetoothbase.h"
#include "protocol.h"

#include <QElapsedTimer>
#include <QList>
#include <QMutex>

// A reply frame to a request: same command and sequence, byte 3 = 1.
inline QByteArray echoReply(const QByteArray& frame)
{
    QByteArray reply = protocol::makeFrame(quint8(frame[2]));
    reply[3] = 1;
    reply[18] = frame[18];
    return protocol::finishFrame(reply, false);
}

// A Bluetooth backend that answers from a script, for the transporter tests.
class FakeBluetooth : public BluetoothBase
{
public:
    FakeBluetooth() { clock.start(); }

    bool isBluetoothOn() override { return true; }
    void sendMessage(const QByteArray& bytes) override
    {
        QByteArray reply;
        {
            QMutexLocker locker(&lock);
            sent << bytes;
            sentAt << clock.elapsed();
            // The size check also keeps echoReply() within bounds, as it reads up to index 18.
            if (echo && bytes.size() == 20)
                reply = echoReply(bytes);
        }
        // Emitted after unlocking: a directly connected slot may call back in, and the mutex is
        // not recursive.
        if (!reply.isEmpty())
            emit received(reply);
    }
    void readResponse() override
    {
        QByteArray reply;
        {
            QMutexLocker locker(&lock);
            ++reads;
            // With A and B queued, successive reads give A, B, B; an empty list gives no reply.
            if (!toRead.isEmpty())
                reply = toRead.size() > 1 ? toRead.takeFirst() : toRead.first();
        }
        if (!reply.isEmpty())
            emit received(reply);
    }
    void connectToDevice(const QString&) override {}
    void disconnectDevice() override {}
    bool isConnected() override { return true; }
    void startScan(int) override {}
    void stopScan() override {}

    QMutex lock;
    QElapsedTimer clock;
    bool echo = false;
    QList<QByteArray> sent;
    // Milliseconds since construction, index for index with sent.
    QList<qint64> sentAt;
    QList<QByteArray> toRead;  // the last one repeats
    int reads = 0;
};

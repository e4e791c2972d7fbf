#pragma once

#include "framereader.h"
#include "varframereader.h"
#include "ymodemreceiver.h"

#include <QElapsedTimer>
#include <QObject>
#include <QList>
#include <QTimer>

#include <functional>

class ControllerSim;

// One byte-stream connection to the simulated controller: command frames in
// and replies out, or a YModem download after a start frame.
class SimSession : public QObject
{
    Q_OBJECT
public:
    using Writer = std::function<void(const QByteArray&)>;

    SimSession(ControllerSim* controller, Writer writer, QObject* parent = nullptr);
    // What closes the link when a fault asks for it (the TCP connection).
    void setCloser(std::function<void()> closer) { m_closer = std::move(closer); }

    // arrivalNs: when the bytes came, on ControllerSim::monotonicNs(); -1 for now.
    void feed(const QByteArray& bytes, qint64 arrivalNs = -1);
    // Receives a YModem batch now; slot -1 stores files under their own names.
    void startYmodem(int slot, bool promptNow = true);
    bool inYmodem() const { return m_inYmodem; }

signals:
    // A YModem download ended; ok when every file was stored.
    void ymodemFinished(bool ok, QStringList paths);

private:
    void feedVariable(const QByteArray& bytes);
    void answer(const QByteArray& frame, qint64 arrivalNs);
    void send(const QByteArray& reply);
    // Sends the completion of every motion in progress now.
    void endMotions();
    void sendPending(QTimer* timer);
    void pollReceiver();
    void endYmodem();

    ControllerSim* m_controller;
    Writer m_writer;
    std::function<void()> m_closer;
    // Replies not yet sent: delayed ones and the ends of motions.
    struct Pending {
        QTimer* timer;
        QByteArray reply;
        bool motion;
    };
    QList<Pending> m_pending;
    FrameReader m_reader;
    VarFrameReader m_varReader;
    YmodemReceiver m_receiver;
    QTimer m_pollTimer;
    QElapsedTimer m_clock;
    bool m_inYmodem = false;
    int m_slot = -1;
};

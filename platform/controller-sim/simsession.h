#pragma once

#include "framereader.h"
#include "ymodemreceiver.h"

#include <QElapsedTimer>
#include <QObject>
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

    void feed(const QByteArray& bytes);
    // Receives a YModem batch now; slot -1 stores files under their own names.
    void startYmodem(int slot, bool promptNow = true);
    bool inYmodem() const { return m_inYmodem; }

signals:
    // A YModem download ended; ok when every file was stored.
    void ymodemFinished(bool ok, QStringList paths);

private:
    void feedVariable(const QByteArray& bytes);
    void pollReceiver();
    void endYmodem();

    ControllerSim* m_controller;
    Writer m_writer;
    FrameReader m_reader;
    QByteArray m_varBuffer;
    YmodemReceiver m_receiver;
    QTimer m_pollTimer;
    QElapsedTimer m_clock;
    bool m_inYmodem = false;
    int m_slot = -1;
};

#pragma once

#include "basefilesender.h"
#include "ymodemfiletransmit.h"

#include <QByteArray>
#include <QTimer>

// Announces a program with the 0xF6 start frame on the studio's serial link,
// then hands the port to the YModem engine for the transfer.
class YModemSender : public BaseFileSender
{
    Q_OBJECT
public:
    explicit YModemSender(QObject* parent = nullptr);
    ~YModemSender() override;

    void start(const QString& path, int kind, int slot) override;

    // Timings, shortened by tests.
    void setTimings(int startWaitMs, int stallMs, int handOverMs);

public slots:
    void onSerialPortReadyRead(QByteArray data);
    void transmitProgress(int value);
    void transmitStatus(YmodemFileTransmit::Status status);

private:
    void startCmd();
    void handleCommand();
    void onStartTimeout();
    void onStopTimeout();
    // message: a source text of the context "YModemSender", handed up as it stands; the
    // window shows it through the catalogue.
    void complete(bool error, const char* message);

    YmodemFileTransmit* m_engine;
    QTimer m_startTimer;
    QTimer m_stopTimer;
    QByteArray m_buffer;
    int m_startAttempts = 0;
    bool m_handedOver = false;
    bool m_stalled = false;
    bool m_completed = false;
    int m_startWaitMs = 1000;
    int m_handOverMs = 1000;
};

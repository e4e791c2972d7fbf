#pragma once

#include "ymodem.h"

#include <QFile>
#include <QObject>
#include <QTimer>

class QSerialPort;

// Sends one file with the YModem engine over a serial port of its own.
class YmodemFileTransmit : public QObject, public Ymodem
{
    Q_OBJECT
public:
    using Status = Ymodem::Status;

    explicit YmodemFileTransmit(QObject* parent = nullptr);
    ~YmodemFileTransmit() override;

    void setFileName(const QString& name);
    void setPortName(const QString& name, int baudRate);
    bool startTransmit();
    void stopTransmit();

    // Block 0's data area: name, 0, size in decimal, zeros to 128 bytes; empty
    // when the name and size do not fit.
    static QByteArray headerData(const QString& fileName, qint64 size);

signals:
    void transmitProgress(int progress);
    void transmitStatus(YmodemFileTransmit::Status status);

public slots:
    void readTimeOut();
    void writeTimeOut();

protected:
    Code callback(Status status, unsigned char* data, unsigned* length) override;
    unsigned read(unsigned char* buffer, unsigned count) override;
    unsigned write(const unsigned char* buffer, unsigned count) override;

private:
    void onReadyRead();
    bool active() const;
    void finish(Status status);

    QSerialPort* m_port;
    QTimer m_readTimer;
    QTimer m_writeTimer;
    QFile m_file;
    QString m_fileName;
    qint64 m_fileSize = 0;
    qint64 m_sent = 0;
    int m_progress = 0;
    Status m_status = StatusEstablish;
};

Q_DECLARE_METATYPE(YmodemFileTransmit::Status)

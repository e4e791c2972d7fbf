#pragma once

#include "callresult.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QStringList>

#include <atomic>

class QSerialPort;

// The studio's one serial link. It lives on the worker thread; other threads
// call openPort, closePort and write, which queue the work there and wait.
class SerialPort : public QObject
{
    Q_OBJECT
public:
    static SerialPort* instance();
    static QStringList portNames();
    // Name and rate of the port last opened, to reopen it later.
    static QString portName();
    static int baudRate();

    bool openPort(const QString& name, int baudRate, int timeoutMs);
    void closePort();
    bool write(const QByteArray& data, int timeoutMs);
    bool isOpen() const;
    // Whether the last open failed because the user may not open the port.
    bool lastOpenDenied() const { return m_denied; }

signals:
    void received(QByteArray data);
    void connectStateChanged(bool p_state);

public slots:
    void threadOpenPort(QString portName, int baudrate);
    void threadClosePort(QSerialPort* port);
    void threadwrite(QByteArray* data, int timeout);
    void onReadyRead();

private:
    SerialPort();
    void openOnThread(const QString& name, int baudrate, const CallResult::Ptr& result);
    void closeOnThread(QSerialPort* port, const CallResult::Ptr& result);
    void writeOnThread(const QByteArray& data, int timeout, const CallResult::Ptr& result);
    bool onOwnThread() const;
    void forget(QSerialPort* port);

    std::atomic<QSerialPort*> m_port{nullptr};
    std::atomic<bool> m_open{false};
    std::atomic<bool> m_denied{false};
    QElapsedTimer m_clock;
};

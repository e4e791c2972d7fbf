#pragma once

#include "hiddevice.h"

#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QString>
#include <QWaitCondition>

class ControllerSim;

// An in-process USB HID controller for tests: it checks the output reports it
// gets, answers commands and file frames, and stores downloaded files.
class SimHidDevice : public HidDevice
{
public:
    explicit SimHidDevice(ControllerSim* controller);

    // Test controls.
    void setPresent(bool present);
    void setAnswering(bool answering);
    void setEraseReply(bool send);
    // Caps every read wait, so retry loops run quickly in tests.
    void setReadWaitCap(int milliseconds);

    // What went out: the frames of the checked reports, in order.
    QList<QByteArray> frames() const;
    // When each of those frames was written, on the clock of steadyMs().
    QList<qint64> frameTimes() const;
    // Milliseconds of the monotonic clock the frame times are read from.
    static qint64 steadyMs();
    int badReports() const;
    QString lastStoredPath() const;

    bool isPresent(unsigned short vendorId, unsigned short productId) override;
    bool open(unsigned short vendorId, unsigned short productId) override;
    void close() override;
    bool isOpen() const override;
    bool hasError() override;
    int write(const unsigned char* data, std::size_t length) override;
    int readTimeout(unsigned char* data, std::size_t length, int milliseconds) override;

private:
    void queueReply(unsigned char type, quint16 sequence, const QByteArray& body);
    void handleFrame(const QByteArray& frame);

    ControllerSim* m_controller;
    mutable QMutex m_lock;
    QWaitCondition m_inputReady;
    QList<QByteArray> m_input;
    QList<QByteArray> m_frames;
    QList<qint64> m_frameTimes;
    bool m_present = true;
    bool m_open = false;
    bool m_answering = true;
    bool m_eraseReply = true;
    int m_readWaitCap = -1;
    int m_badReports = 0;
    // The file being received.
    QString m_fileName;
    int m_fileType = 0;
    int m_fileFlag = 0;
    quint32 m_fileSize = 0;
    QByteArray m_fileData;
    QString m_lastStored;
};

#pragma once

#include <QByteArray>
#include <QDir>
#include <QHash>
#include <QList>
#include <QMutex>
#include <QString>

#include <functional>

// What a controller answers to the studio's command frames, and where it keeps
// received images. Thread-safe: the links of the simulator call it from their threads.
class ControllerSim
{
public:
    struct YmodemRequest {
        int kind = 0;
        quint32 size = 0;
        unsigned char sum = 0;
        int slot = 0;
    };

    ControllerSim();

    // The reply to one well-formed command frame; empty when the command gets none.
    QByteArray handleFrame(const QByteArray& frame);
    // The reply to one variable frame of controller type 16, or empty.
    QByteArray handleVarFrame(const QByteArray& frame);
    // The reply to one HID command payload (command id first), or empty.
    QByteArray handleHidCommand(const QByteArray& payload);

    void setFirmware(const QString& name, int major, int minor, int patch);
    void setSensorValue(int subCommand, int value);
    void setServoValue(int id, int value);
    // Replies are held back while muted (a controller that does not answer).
    void setMuted(bool muted);
    // Speak the variable frames of controller type 16 on the byte streams.
    void setVariableFrames(bool on);
    bool variableFrames() const;
    bool muted() const;

    void setSlotFolder(const QString& path);
    QString slotFolder() const;
    // Stores an image: as "slot<N>.bin" when a slot is known, else under the last
    // component of its name when that is a plain file name (refused otherwise).
    // Written whole or not at all. Returns the path written, empty on failure.
    QString storeFile(const QString& name, int slot, const QByteArray& data);

    // Every well-formed command frame received, in order (muted or not).
    QList<QByteArray> receivedFrames() const;
    // Called with each well-formed frame as it arrives, on the link's thread.
    void setFrameObserver(std::function<void(const QByteArray&)> observer);

    // The last YModem start frame received.
    YmodemRequest lastYmodemRequest() const;
    int framesHandled() const;

private:
    using Handler = std::function<void(const QByteArray& frame, QByteArray& reply)>;
    void buildHandlers();

    mutable QMutex m_lock;
    QHash<int, Handler> m_handlers;
    QHash<int, int> m_sensors;
    QHash<int, int> m_servos;
    QString m_firmwareName = QStringLiteral("ZVSIM1");
    int m_version[3] = {1, 0, 0};
    bool m_muted = false;
    bool m_variableFrames = false;
    QString m_slotFolder;
    YmodemRequest m_ymodem;
    int m_framesHandled = 0;
    QList<QByteArray> m_received;
    std::function<void(const QByteArray&)> m_frameObserver;
};

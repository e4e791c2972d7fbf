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

    // A fault injected into the answers, for tests: on the Nth frame received
    // (counted from 1 over every link), or on every frame when N is 0.
    struct Fault {
        enum Kind { Silence, Delay, WrongEcho, BadChecksum, Disconnect };
        Kind kind = Silence;
        int frame = 0;
        int delayMs = 0;
    };

    // What the controller does about one command frame.
    struct Answer {
        QByteArray reply;       // empty: no reply
        int delayMs = 0;        // the reply goes out this long after the frame came
        bool motion = false;    // the reply reports the end of a motion
        bool stopsMotion = false;  // this frame ends every motion in progress at once
        bool disconnect = false;   // the link is closed instead of answering
    };

    enum class Direction { In, Out, Malformed };

    ControllerSim();

    // The reply to one well-formed command frame; empty when the command gets none.
    QByteArray handleFrame(const QByteArray& frame);
    // The full answer to one well-formed command frame, with its timing and faults.
    // arrivalNs: when the frame came, on monotonicNs(); -1 for now.
    Answer answerFrame(const QByteArray& frame, qint64 arrivalNs = -1);
    // How long a motion command takes; 0 for any other frame.
    static int motionMs(const QByteArray& frame);
    // The reply to one complete variable frame of controller type 16 ("qz", length byte and
    // the bytes it counts, as VarFrameReader gives it), or empty: only a GET is answered.
    // Readings come from the sensor values under the device id (209: the ultrasonic
    // distance, also behind 230 in hundredths).
    QByteArray handleVarFrame(const QByteArray& frame);
    // The reply to one HID command payload (command id first), or empty.
    QByteArray handleHidCommand(const QByteArray& payload);

    void setFirmware(const QString& name, int major, int minor, int patch);
    void setSensorValue(int subCommand, int value);
    // Several values of one sub-command: the five probes of the integrated grey sensor.
    void setSensorValues(int subCommand, const QList<int>& values);
    // Parses a fault as given on the command line: KIND[=MS][@N], KIND one of
    // silence, delay, echo, checksum, disconnect. False when it is not one.
    static bool parseFault(const QString& text, Fault& fault);
    void addFault(const Fault& fault);
    void setServoValue(int id, int value);
    // The humanoid body (type 20) over HID: servo n's raw position (512 at the
    // middle), which a batch servo payload moves only while its torque is on.
    void setBodyServo(int id, int position);
    int bodyServo(int id) const;
    // The six read-back sensors in the order battery, microphone, laser, x, y, z.
    void setBodySensors(const QList<int>& values);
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
    // Called with each well-formed frame as it arrives, each reply as it leaves
    // and each run of bytes that was not a frame, on the link's thread.
    // The time is on monotonicNs().
    using FrameObserver = std::function<void(Direction, const QByteArray&, qint64 whenNs)>;
    static qint64 monotonicNs();
    void setFrameObserver(FrameObserver observer);
    void noteSent(const QByteArray& reply);
    void noteMalformed(const QByteArray& bytes);

    // The last YModem start frame received.
    YmodemRequest lastYmodemRequest() const;
    int framesHandled() const;

private:
    int sensorValue(int subCommand, int index = 0) const;
    // Header and typed value of a GET of a device id; empty for an id that has none.
    QByteArray varReading(int device) const;
    void applyFaults(int frameNumber, Answer& answer) const;
    QByteArray answerBatchServo(const QByteArray& payload);

    using Handler = std::function<void(const QByteArray& frame, QByteArray& reply)>;
    void buildHandlers();

    mutable QMutex m_lock;
    QHash<int, Handler> m_handlers;
    QHash<int, QList<int>> m_sensors;
    QList<Fault> m_faults;
    QHash<int, int> m_servos;
    static constexpr int kBodyServos = 20;
    int m_bodyServos[kBodyServos];
    QList<int> m_bodySensors;
    int m_bodySelector = 0;
    QString m_firmwareName = QStringLiteral("ZVSIM1");
    int m_version[3] = {1, 0, 0};
    bool m_muted = false;
    bool m_variableFrames = false;
    QString m_slotFolder;
    YmodemRequest m_ymodem;
    int m_framesHandled = 0;
    QList<QByteArray> m_received;
    FrameObserver m_frameObserver;
};

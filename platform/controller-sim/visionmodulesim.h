#pragma once

#include "controllersim.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// The AI vision module as the studio's flashing script meets it on a serial port:
// a header packet, data packets and an end packet per image, each answered with a
// status (the script "kflashwrapper.py" describes the packets). It checks every
// packet and the whole image and hands over an image only when its end checks out.
class VisionModuleSim
{
public:
    enum Status : quint8 { Ok = 0, Resend = 1, OutOfOrder = 2, Mismatch = 3, Refused = 4 };
    enum PacketType : quint8 { Header = 1, Data = 2, End = 3 };

    struct Image {
        QString kind;
        QString board;
        quint32 address = 0;
        QByteArray data;
    };

    static constexpr int kMaxPayload = 4096;
    static constexpr quint32 kFlashSize = 16u * 1024 * 1024;

    explicit VisionModuleSim(const QString& board = QStringLiteral("bit_mic"));

    // Faults counted over the packets received (from 1): silence (no answer), checksum
    // (taken as damaged in transit) and disconnect (the module drops out). Others: false.
    bool addFault(const ControllerSim::Fault& fault);
    void setImageSink(std::function<void(const Image&)> sink) { m_sink = std::move(sink); }
    // One line per event worth logging ("header ...", "refused ...").
    void setEventSink(std::function<void(const QString&)> sink) { m_events = std::move(sink); }

    // Takes bytes from the host; returns the replies to send now.
    QByteArray feed(const QByteArray& bytes);
    // The module has dropped out: its port is to be closed, and it takes nothing more.
    bool droppedOut() const { return m_dropped; }

    static QByteArray packet(quint8 type, quint16 seq, const QByteArray& payload);
    static QByteArray reply(quint8 type, quint16 seq, quint8 status);
    static quint32 crc32(const QByteArray& bytes);

private:
    struct Parsed {
        quint8 type = 0;
        quint16 seq = 0;
        QByteArray payload;
        bool intact = false;
    };
    // The next whole packet at the front of the buffer; false while more bytes are needed.
    bool takePacket(Parsed& parsed);
    quint8 handle(const Parsed& parsed);
    quint8 handleHeader(const Parsed& parsed);
    quint8 handleData(const Parsed& parsed);
    quint8 handleEnd(const Parsed& parsed);
    bool faultOn(ControllerSim::Fault::Kind kind) const;
    void event(const QString& line) const;

    QString m_board;
    QByteArray m_buffer;
    QList<ControllerSim::Fault> m_faults;
    std::function<void(const Image&)> m_sink;
    std::function<void(const QString&)> m_events;
    int m_packets = 0;
    bool m_dropped = false;

    // The image being received; open between an accepted header and its end.
    bool m_open = false;
    Image m_image;
    quint32 m_length = 0;
    quint32 m_crc = 0;
    quint16 m_nextSeq = 0;
    // The last packet answered Ok, answered again when the host repeats it.
    quint8 m_lastType = 0;
    quint16 m_lastSeq = 0;
};

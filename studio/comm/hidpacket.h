#pragma once

#include <QByteArray>
#include <QString>

// Frames of the HID link: command frames, file download frames and the output
// report that carries each of them.
class HidPacket
{
public:
    static constexpr unsigned short kVendorId = 0x2018;
    static constexpr unsigned short kProductId = 0x5750;
    static constexpr int kMaxPayload = 59;
    static constexpr int kMaxFileChunk = 48;
    static constexpr int kMaxFileName = 48;
    static constexpr int kReportSize = 65;

    enum FrameType : unsigned char { FrameCommand = 0x01, FrameStart = 0x0B, FrameData = 0x0E, FrameEnd = 0x11 };

    // Takes the next process-wide command sequence (1, 2, ... wrapping at 65536).
    static quint16 nextCommandSequence();
    // Empty when the payload is longer than a report holds.
    static QByteArray commandFrame(quint16 sequence, const QByteArray& payload);
    // Report id 0, the frame, then the bitwise NOT of the frame's byte sum.
    static QByteArray outputReport(const QByteArray& frame);
    // File frames; empty (logged) when the name does not fit.
    static QByteArray startFrame(int fileType, quint32 fileSize, int flag, const QString& fileName);
    static QByteArray dataFrame(quint16 sequence, const QByteArray& chunk);
    static QByteArray endFrame(quint16 sequence, const QString& fileName);
    // The name as it goes into the start and end frames, empty when too long.
    static QByteArray encodedFileName(const QString& fileName);
};

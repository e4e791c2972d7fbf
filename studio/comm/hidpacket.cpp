/*
 * Builds the byte frames sent to the controller. Each starts with a type byte, a 16-bit sequence
 * with the low byte first and a length byte, followed by the body. outputReport() then wraps a
 * finished frame for the device. Input that does not fit gives an empty array, so callers can test
 * for it before sending.
 */
#include "hidpacket.h"

#include <QDebug>

#include <atomic>

namespace {
std::atomic<quint16> g_commandSequence{1};
}

quint16 HidPacket::nextCommandSequence()
{
    return g_commandSequence.fetch_add(1);
}

QByteArray HidPacket::commandFrame(quint16 sequence, const QByteArray& payload)
{
    // The largest payload gives 4 + 59 = 63 bytes, and the two that outputReport() adds fill a
    // 65-byte report exactly.
    if (payload.size() > kMaxPayload)
        return {};
    QByteArray frame;
    frame.reserve(4 + payload.size());
    frame.append(char(FrameCommand));
    frame.append(char(sequence & 0xFF));
    frame.append(char(sequence >> 8));
    frame.append(char(payload.size()));
    frame.append(payload);
    return frame;
}

QByteArray HidPacket::outputReport(const QByteArray& frame)
{
    unsigned char sum = 0;
    // The sum wraps at 256. The frame 01 01 00 02 03 04 sums to 0x0B, so its last byte is 0xF4.
    for (char byte : frame)
        sum = static_cast<unsigned char>(sum + quint8(byte));
    QByteArray report;
    report.reserve(frame.size() + 2);
    report.append('\0');
    report.append(frame);
    report.append(char(~sum));
    return report;
}

QByteArray HidPacket::encodedFileName(const QString& fileName)
{
    const QByteArray name = fileName.toUtf8();
    // The limit counts UTF-8 bytes, not characters; a letter outside ASCII takes two or more.
    if (name.size() > kMaxFileName) {
        qWarning() << "hid file name too long for the download frames: " << name.size() << " bytes, room for "
                   << kMaxFileName;
        return {};
    }
    return name;
}

QByteArray HidPacket::startFrame(int fileType, quint32 fileSize, int flag, const QString& fileName)
{
    const QByteArray name = encodedFileName(fileName);
    if (name.isEmpty())
        return {};
    QByteArray frame;
    frame.append(char(FrameStart)).append(char(0x01)).append(char(0x00));
    // The 6 counts the type byte, four size bytes and the flag that precede the name.
    frame.append(char(name.size() + 6));
    frame.append(char(fileType));
    // Low byte first: a size of 1000 is sent as E8 03 00 00.
    for (int i = 0; i < 4; ++i)
        frame.append(char((fileSize >> (8 * i)) & 0xFF));
    frame.append(char(flag));
    frame.append(name);
    return frame;
}

QByteArray HidPacket::dataFrame(quint16 sequence, const QByteArray& chunk)
{
    if (chunk.isEmpty() || chunk.size() > kMaxFileChunk)
        return {};
    QByteArray frame;
    frame.append(char(FrameData)).append(char(sequence & 0xFF)).append(char(sequence >> 8));
    frame.append(char(chunk.size()));
    frame.append(chunk);
    return frame;
}

QByteArray HidPacket::endFrame(quint16 sequence, const QString& fileName)
{
    const QByteArray name = encodedFileName(fileName);
    if (name.isEmpty())
        return {};
    QByteArray frame;
    frame.append(char(FrameEnd)).append(char(sequence & 0xFF)).append(char(sequence >> 8));
    // The extra 1 counts the fixed byte before the name.
    frame.append(char(name.size() + 1));
    frame.append(char(0x02));
    frame.append(name);
    return frame;
}

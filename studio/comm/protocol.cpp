/*
 * Builds and reads the byte layouts sent to a controller, with multi-byte numbers written low byte
 * first. A command frame starts zero-filled from makeFrame, gets its fields, and goes through
 * finishFrame, which adds the optional sequence number and then the checksum. Just before writing,
 * renumberForWriting may replace both. The sequence counter is the one piece of shared state; the
 * rest works on its arguments. Parsers test the length before they index a reply, and leave their
 * outputs untouched when they refuse it.
 */
#include "protocol.h"

#include "commonhelper.h"

#include <QDebug>
#include <QtEndian>

#include <atomic>
#include <cstring>

namespace protocol {
namespace {

// The number taken last; 0 until the first one is taken.
std::atomic<unsigned char> g_sequence{0};

void putUInt16(QByteArray& bytes, int at, quint16 value)
{
    bytes[at] = char(value & 0xFF);
    bytes[at + 1] = char(value >> 8);
}

void putUInt32(QByteArray& bytes, int at, quint32 value)
{
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = char((value >> (8 * i)) & 0xFF);
}

qint16 readInt16(const QByteArray& bytes, int at)
{
    return qint16(bytesToUInt16(bytes, at));
}

// Puts the highest byte first: bytes 3, 4, 5 holding 2, 1, 3 give "V3.1.2". Callers must have
// checked the length.
QString versionText(const QByteArray& reply)
{
    return QStringLiteral("V%1.%2.%3")
        .arg(int(qint8(reply[5])))
        .arg(int(qint8(reply[4])))
        .arg(int(qint8(reply[3])));
}

QByteArray sequencedFrame(unsigned char command)
{
    return finishFrame(makeFrame(command), true);
}

}  // namespace

// After 125 the remainder is 0, which is turned into 1, because 0 in byte 18 marks a frame without
// a sequence. When another thread takes a number in between, the exchange fails, reloads current
// and the loop computes again, so two callers do not get the same step.
unsigned char nextSequence()
{
    unsigned char current = g_sequence.load();
    unsigned char next;
    do {
        next = static_cast<unsigned char>(((current + 1) & 0xFF) % 126);
        if (next == 0)
            next = 1;
    } while (!g_sequence.compare_exchange_weak(current, next));
    return next;
}

// The magic bytes and byte 19 itself stay out of the sum. A servo info request with sequence 1
// sums to 0x65 + 0x01 = 0x66, so its checksum is 0x99.
unsigned char frameChecksum(const QByteArray& frame)
{
    unsigned char sum = 0;
    for (int i = 2; i <= 18 && i < frame.size(); ++i)
        sum = static_cast<unsigned char>(sum + quint8(frame[i]));
    return static_cast<unsigned char>(~sum);
}

QByteArray finishFrame(QByteArray frame, bool takeSequence)
{
    if (frame.size() < kFrameSize)
        frame.append(QByteArray(kFrameSize - frame.size(), '\0'));
    if (takeSequence)
        frame[18] = char(nextSequence());
    // Must come after the sequence is set, since byte 18 is part of the sum.
    frame[19] = char(frameChecksum(frame));
    return frame;
}

bool renumberForWriting(QByteArray& frame)
{
    if (frame.size() < kFrameSize || frame.at(18) == char(0))
        return false;
    // The newest number taken is still this frame's: nothing built later can have gone first.
    if (quint8(frame.at(18)) == g_sequence.load())
        return false;
    frame[18] = char(nextSequence());
    frame[19] = char(frameChecksum(frame));
    return true;
}

QByteArray makeFrame(unsigned char command)
{
    QByteArray frame(kFrameSize, '\0');
    frame[0] = kMagic0;
    frame[1] = kMagic1;
    frame[2] = char(command);
    return frame;
}

QByteArray makeServoInfoRequest()
{
    return sequencedFrame(CmdServoInfo);
}

QByteArray makeFirmwareInfoRequest()
{
    return sequencedFrame(CmdFirmwareInfo);
}

QByteArray makeNoteFrame(int note, int beat)
{
    QByteArray frame = makeFrame(CmdNote);
    frame[3] = char(note);
    frame[4] = char(beat);
    return finishFrame(frame, true);
}

QByteArray makeServoEnableFrame(int id, int value)
{
    QByteArray frame = makeFrame(CmdServoEnable);
    frame[3] = char(id);
    frame[4] = char(value);
    return finishFrame(frame, true);
}

// Takes no sequence: byte 18 stays 0, so renumberForWriting leaves this frame as built. The size
// fills bytes 4 to 7.
QByteArray makeYmodemStartFrame(int kind, quint32 size, unsigned char sum, int slot)
{
    QByteArray frame = makeFrame(CmdYmodemStart);
    frame[3] = char(kind);
    putUInt32(frame, 4, size);
    frame[8] = char(sum);
    frame[9] = char(slot);
    return finishFrame(frame, false);
}

QByteArray makeVarFrame(int action, int device, const QByteArray& payload, int index)
{
    QByteArray frame;
    frame.reserve(payload.size() + 7);
    frame.append(kMagic0).append(kMagic1);
    // Counts index, action and device plus the payload, but not the magic, itself or the closing
    // 0x0A: a 4-byte payload gives 7 in a frame of 11 bytes. One byte holds this count, so the
    // payload may have at most 252 bytes.
    frame.append(char(payload.size() + 3));
    frame.append(char(index));
    frame.append(char(action));
    frame.append(char(device));
    frame.append(payload);
    frame.append('\x0A');
    return frame;
}

QByteArray makeServoReadPacket(int id)
{
    QByteArray packet(11, '\0');
    packet[0] = 0x02;
    packet[3] = char(id);
    packet[4] = 0x01;
    return packet;
}

QByteArray makeServoEnablePacket(int id, int value)
{
    QByteArray packet(8, '\0');
    packet[0] = 0x02;
    packet[2] = 0x01;
    packet[3] = char(id);
    packet[4] = 0x02;
    packet[5] = char(value);
    return packet;
}

QByteArray makeServoAnglePacket(int id, float angle)
{
    // Angle 0 maps to 512 and larger angles to smaller positions, 888 steps per 300 degrees: 90
    // gives 512 - 266.4 = 245.6, cut to 245.
    const float exact = 512.0f - angle * 888.0f / 300.0f;
    const int position = static_cast<int>(exact);
    QByteArray packet(10, '\0');
    packet[0] = 0x02;
    packet[2] = 0x01;
    packet[3] = char(id);
    packet[4] = 0x01;
    putUInt16(packet, 5, quint16(position & 0xFFFF));
    packet[7] = char(0xFF);
    packet[8] = 0x03;
    packet[9] = 0x00;
    return packet;
}

QByteArray makeActionModePacket(int value)
{
    QByteArray packet(3, '\0');
    packet[0] = 0x05;
    packet[2] = char(value);
    return packet;
}

QByteArray makeBatchServoPacket(const QMap<int, bool>& enabledById, int firstTime, int secondTime,
                                const QList<int>& positions)
{
    // The positions start at byte 13 with two bytes each, so 22 of them end at byte 56 of the 58.
    if (positions.size() > kBatchServoSlots) {
        qWarning() << "makeBatchServoPacket: " << positions.size() << " positions, room for "
                   << kBatchServoSlots;
        return {};
    }
    QByteArray packet(58, '\0');
    packet[0] = 0x02;
    packet[2] = 0x50;
    quint32 mask = 0;
    for (auto it = enabledById.cbegin(); it != enabledById.cend(); ++it) {
        // Id 1 is bit 0 and id 32 bit 31, so enabled ids 1 and 3 give 0x05. Ids outside 1 to 32
        // are skipped, as they have no bit and would make the shift invalid.
        if (it.value() && it.key() >= 1 && it.key() <= 32)
            mask |= 1u << (it.key() - 1);
    }
    putUInt32(packet, 3, mask);
    putUInt16(packet, 9, quint16(firstTime));
    putUInt16(packet, 11, quint16(secondTime));
    for (int i = 0; i < positions.size(); ++i)
        putUInt16(packet, 13 + 2 * i, quint16(positions[i]));
    return packet;
}

void parseServoInfo(const QByteArray& reply, QMap<int, int>& values)
{
    if (reply.size() < kFrameSize)
        return;
    for (int id = 1; id <= 8; ++id) {
        const int value = bytesToUInt16(reply, 3 + 2 * (id - 1));
        // Such a servo is skipped, so an entry the map already had for that id stays.
        if (value != 0x00AC)
            values[id] = value;
    }
}

// Adds 20 signed values from bytes 17 to 56 to the end of the list; what the caller's list already
// holds is kept.
void parseServoValues(const QByteArray& reply, QList<int>& values)
{
    if (reply.size() != 64 || reply[3] != ':')
        return;
    for (int i = 0; i < 20; ++i)
        values.append(readInt16(reply, 17 + 2 * i));
}

bool parseIndexedFloat(const QByteArray& reply, int& id, float& value)
{
    if (reply.size() < 9)
        return false;
    id = qint8(reply[4]);
    const quint32 bits = qFromLittleEndian<quint32>(reply.constData() + 5);
    // Copies the bit pattern instead of converting the number: bytes 00 00 80 3F become 1.0.
    std::memcpy(&value, &bits, sizeof value);
    return true;
}

bool parseFirmwareInfo(const QByteArray& reply, QString& name, QString& version)
{
    if (reply.size() < 15)
        return false;
    name = bytesToLatin1(reply, 9, 6);
    version = versionText(reply);
    return true;
}

bool parseVarFirmwareInfo(const QByteArray& reply, QString& name, QString& version)
{
    if (reply.size() < 12)
        return false;
    name = bytesToLatin1(reply, 6, 6);
    version = versionText(reply);
    return true;
}

bool parseQueryValue(const QByteArray& reply, int subCommand, int& value)
{
    // Both sides are cut to unsigned bytes, so a signed char in the reply cannot spoil the
    // comparison.
    if (reply.size() < 7 || quint8(reply[3]) != quint8(subCommand))
        return false;
    value = readInt16(reply, 5);
    return true;
}

bool parseVarValue(const QByteArray& reply, int& value)
{
    if (reply.size() < 7)
        return false;
    value = bytesToInt32(reply, 3);
    return true;
}

// Reports the first failure found. The size tests come first because the later ones index up to
// byte 19.
FrameCheck checkFrame(const QByteArray& frame)
{
    if (frame.size() < kFrameSize)
        return FrameCheck::TooShort;
    if (frame.size() > kFrameSize)
        return FrameCheck::TooLong;
    if (frame[0] != kMagic0 || frame[1] != kMagic1)
        return FrameCheck::BadMagic;
    if (quint8(frame[19]) != frameChecksum(frame))
        return FrameCheck::BadChecksum;
    return FrameCheck::Ok;
}

}  // namespace protocol

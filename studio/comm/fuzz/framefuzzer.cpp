/*
 * Feeds arbitrary bytes to the frame reader and the protocol parsers. It traps if the reader hands
 * out a frame that checkFrame() rejects; parser results are ignored, so there only a crash or
 * sanitizer report counts.
 */
#include "framereader.h"
#include "protocol.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), int(size));

    // Every frame the reader hands out must be a well-formed frame.
    FrameReader reader;
    // Splitting the input tests frames that straddle two chunks: 30 bytes arrive as 15 and 15, so
    // a 20-byte frame at the start completes only after the second append.
    const int half = bytes.size() / 2;
    reader.append(bytes.left(half));
    for (QByteArray frame = reader.take(); !frame.isEmpty(); frame = reader.take()) {
        if (protocol::checkFrame(frame) != protocol::FrameCheck::Ok)
            __builtin_trap();
    }
    reader.append(bytes.mid(half));
    for (QByteArray frame = reader.take(); !frame.isEmpty(); frame = reader.take()) {
        if (protocol::checkFrame(frame) != protocol::FrameCheck::Ok)
            __builtin_trap();
    }

    QString name, version;
    protocol::parseFirmwareInfo(bytes, name, version);
    protocol::parseVarFirmwareInfo(bytes, name, version);
    int id = 0;
    float value = 0;
    protocol::parseIndexedFloat(bytes, id, value);
    int number = 0;
    // Empty input has no first byte to read, so 0 is passed instead.
    protocol::parseQueryValue(bytes, size ? data[0] : 0, number);
    protocol::parseVarValue(bytes, number);
    QMap<int, int> servos;
    protocol::parseServoInfo(bytes, servos);
    QList<int> positions;
    protocol::parseServoValues(bytes, positions);
    return 0;
}

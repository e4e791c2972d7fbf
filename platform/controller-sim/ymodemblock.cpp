/*
 * Checks the packet at the front of a byte buffer and classifies it for the receiver. Length,
 * complement and CRC are tested in that order, and only a packet that passes them is compared with
 * the expected number.
 */
#include "ymodemblock.h"

#include "ymodem.h"

int YmodemBlock::packetSize(unsigned char type)
{
    if (type == Ymodem::CodeSoh)
        return 133;
    if (type == Ymodem::CodeStx)
        return 1029;
    return 0;
}

YmodemBlock YmodemBlock::parse(const QByteArray& bytes, unsigned char expected)
{
    YmodemBlock block;
    if (bytes.isEmpty())
        return block;
    const int size = packetSize(quint8(bytes[0]));
    if (size == 0) {
        block.result = BadType;
        block.consumed = 1;
        return block;
    }
    if (bytes.size() < size)
        return block;
    block.consumed = size;
    block.number = quint8(bytes[1]);
    if (quint8(bytes[2]) != quint8(~block.number & 0xFF)) {
        block.result = BadComplement;
        return block;
    }
    // Type, number, complement and two CRC bytes make up the other 5: 133 leaves 128 data bytes,
    // with the CRC at offsets 131 and 132.
    const int dataSize = size - 5;
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.constData() + 3);
    const quint16 crc = quint16((quint8(bytes[3 + dataSize]) << 8) | quint8(bytes[4 + dataSize]));
    if (Ymodem::crc16(data, unsigned(dataSize)) != crc) {
        block.result = BadCrc;
        return block;
    }
    if (block.number == expected) {
        block.result = Ok;
        block.data = bytes.mid(3, dataSize);
    } else if (block.number == quint8(expected - 1)) {
        // The cast wraps: while 0 is expected, 255 is the duplicate.
        block.result = Duplicate;
    } else {
        block.result = OutOfSequence;
    }
    return block;
}

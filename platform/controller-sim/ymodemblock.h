#pragma once

#include <QByteArray>

// One YModem packet as a receiver checks it: type byte, block number, its
// complement, 128 or 1024 data bytes and the CRC-16, high byte first.
struct YmodemBlock
{
    enum Result { Incomplete, Ok, BadType, BadComplement, BadCrc, Duplicate, OutOfSequence };

    // Reads the packet at the start of bytes; expected is the number the receiver waits for.
    static YmodemBlock parse(const QByteArray& bytes, unsigned char expected);
    // The bytes a packet of this type takes (133 or 1029), 0 for another type byte.
    static int packetSize(unsigned char type);

    Result result = Incomplete;
    int consumed = 0;
    unsigned char number = 0;
    QByteArray data;
};

#include "ymodem.h"

#include <cstring>

namespace {
constexpr unsigned kSmallBlock = 128;
constexpr unsigned kLargeBlock = 1024;
constexpr unsigned kCancelCount = 5;

bool isAbortCode(unsigned char code)
{
    return code == Ymodem::CodeCan || code == Ymodem::CodeA1 || code == Ymodem::CodeA2;
}
}  // namespace

Ymodem::Ymodem(unsigned timeDivide, unsigned timeMax, unsigned errorMax)
    : m_timeDivide(timeDivide), m_timeMax(timeMax), m_errorMax(errorMax)
{
}

uint16_t Ymodem::crc16(const unsigned char* data, unsigned length)
{
    uint16_t crc = 0;
    for (unsigned i = 0; i < length; ++i) {
        crc = static_cast<uint16_t>(crc ^ (uint16_t(data[i]) << 8));
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 0x8000) ? static_cast<uint16_t>((crc << 1) ^ 0x1021) : static_cast<uint16_t>(crc << 1);
    }
    return crc;
}

void Ymodem::transmit()
{
    switch (m_stage) {
    case StageNone: idle(); break;
    case StageEstablishing: establishing(receiveCode()); break;
    case StageEstablished: established(receiveCode()); break;
    case StageTransmitting: transmitting(receiveCode()); break;
    case StageFinishing: finishing(receiveCode()); break;
    case StageFinished: finished(receiveCode()); break;
    default: idle(); break;
    }
}

void Ymodem::abort()
{
    resetCounters();
    m_stage = StageNone;
    writeCancel();
}

Ymodem::Code Ymodem::receiveCode()
{
    // A packet from the peer is read whole across polls and otherwise ignored.
    if (m_rxState != 0) {
        const unsigned size = m_rxState == 1 ? 133 : kPacketSize;
        m_rxLength += read(m_rxBuffer + m_rxLength, size - m_rxLength);
        if (m_rxLength >= size) {
            m_rxState = 0;
            m_rxLength = 0;
        }
        return CodeNone;
    }
    unsigned char byte = 0;
    if (read(&byte, 1) != 1)
        return CodeNone;
    if (byte == CodeSoh || byte == CodeStx) {
        m_rxState = byte == CodeSoh ? 1 : 2;
        m_rxBuffer[0] = byte;
        m_rxLength = 1;
        return CodeNone;
    }
    return static_cast<Code>(byte);
}

void Ymodem::idle()
{
    resetCounters();
    m_blockNumber = 0;
    m_headerAcked = false;
    m_rxState = 0;
    m_rxLength = 0;
    m_stage = StageEstablishing;
}

void Ymodem::establishing(Code code)
{
    if (code == CodeC) {
        unsigned char data[kSmallBlock] = {};
        unsigned length = kSmallBlock;
        if (callback(StatusEstablish, data, &length) == CodeAck) {
            buildBlock(CodeSoh, 0x00, data, kSmallBlock);
            resetCounters();
            m_stage = StageEstablished;
            sendTx();
        } else {
            m_stage = StageNone;
            writeCancel();
        }
    } else {
        otherCode(code, StatusTimeout);
    }
}

void Ymodem::established(Code code)
{
    if (m_headerAcked) {
        firstBlockWaiting(code);
        return;
    }
    if (code == CodeAck) {
        // Block 0 is acknowledged once; block 1 is read now and kept until it is acknowledged.
        unsigned char data[kLargeBlock] = {};
        unsigned length = 0;
        const Code answer = callback(StatusTransfer, data, &length);
        if (answer == CodeAck) {
            buildDataBlock(0x01, data, length);
            m_blockNumber = 1;
        } else if (answer == CodeEot) {
            // Empty file: the EOT waits for the receiver's 'C' like block 1 would;
            // sent at once it reaches a receiver that already wants the next header.
            m_blockNumber = 2;
            m_txBuffer[0] = CodeEot;
            m_txLength = 1;
        } else {
            m_stage = StageNone;
            writeCancel();
            return;
        }
        m_headerAcked = true;
        resetCounters();
    } else if (code == CodeC) {
        // The receiver asks for block 0 again.
        const bool within = m_errorCount + 1 <= m_errorMax;
        m_timeCount = 0;
        m_errorCount = 0;
        m_rxState = 0;
        if (within)
            sendTx();
        else
            giveUp(StatusFailure);
    } else if (code == CodeNak) {
        resend();
    } else {
        otherCode(code, StatusFailure);
    }
}

void Ymodem::firstBlockWaiting(Code code)
{
    // 'C', or the NAK of a receiver whose 'C' was lost, asks for block 1. A further
    // ACK acknowledges nothing: block 1 has not been sent.
    if (code == CodeC || code == CodeNak)
        sendFirstBlock();
    else
        otherCode(code, StatusFailure);
}

void Ymodem::sendFirstBlock()
{
    resetCounters();
    m_stage = StageEstablished + m_blockNumber;
    sendTx();
}

void Ymodem::transmitting(Code code)
{
    if (code == CodeAck) {
        // The pending block is acknowledged: only now is the next one read.
        unsigned char data[kLargeBlock] = {};
        unsigned length = 0;
        const Code answer = callback(StatusTransfer, data, &length);
        if (answer == CodeAck) {
            ++m_blockNumber;
            buildDataBlock(m_blockNumber, data, length);
            resetCounters();
            sendTx();
        } else if (answer == CodeEot) {
            m_stage = StageFinishing;
            resetCounters();
            m_txBuffer[0] = CodeEot;
            m_txLength = 1;
            sendTx();
        } else {
            m_stage = StageNone;
            writeCancel();
        }
    } else if (code == CodeNak) {
        resend();
    } else {
        otherCode(code, StatusFailure);
    }
}

void Ymodem::finishing(Code code)
{
    if (code == CodeNak) {
        sendTx();
    } else if (code == CodeC) {
        const unsigned char empty[kSmallBlock] = {};
        buildBlock(CodeSoh, 0x00, empty, kSmallBlock);
        m_stage = StageFinished;
        sendTx();
    } else {
        otherCode(code, StatusFailure);
    }
}

void Ymodem::finished(Code code)
{
    if (code == CodeAck) {
        m_stage = StageNone;
        callback(StatusFinish, nullptr, nullptr);
    } else if (code == CodeNak || code == CodeC) {
        resend();
    } else {
        otherCode(code, StatusFailure);
    }
}

bool Ymodem::noAnswer()
{
    ++m_timeCount;
    const unsigned period = m_timeDivide + 1;
    if (m_timeCount / period > m_timeMax)
        return true;
    if (m_stage >= StageEstablished && m_timeCount % period == 0) {
        // Silence after the header's ACK: the receiver's request for block 1 was lost.
        if (m_stage == StageEstablished && m_headerAcked)
            sendFirstBlock();
        else
            sendTx();
    }
    return false;
}

void Ymodem::resend()
{
    if (++m_errorCount > m_errorMax) {
        giveUp(StatusFailure);
        return;
    }
    // The NAK was an answer: the period starts again, or a second copy would follow at once.
    m_timeCount = 0;
    sendTx();
}

bool Ymodem::discardStale()
{
    // Whatever arrived before a packet goes out cannot answer it: a doubled or late
    // ACK read later would acknowledge a block the receiver may never have seen.
    m_rxState = 0;
    m_rxLength = 0;
    unsigned char byte = 0;
    while (read(&byte, 1) == 1) {
        if (isAbortCode(byte)) {
            cancelled();
            return false;
        }
    }
    return true;
}

void Ymodem::otherCode(Code code, Status timeoutStatus)
{
    if (isAbortCode(code))
        cancelled();
    else if (noAnswer())
        giveUp(timeoutStatus);
}

void Ymodem::giveUp(Status status)
{
    resetCounters();
    m_stage = StageNone;
    writeCancel();
    callback(status, nullptr, nullptr);
}

void Ymodem::cancelled()
{
    m_stage = StageNone;
    callback(StatusAbort, nullptr, nullptr);
}

void Ymodem::buildBlock(unsigned char type, unsigned char number, const unsigned char* data, unsigned length)
{
    m_txBuffer[0] = type;
    m_txBuffer[1] = number;
    m_txBuffer[2] = static_cast<unsigned char>(~number);
    std::memcpy(m_txBuffer + 3, data, length);
    const uint16_t crc = crc16(data, length);
    m_txBuffer[3 + length] = static_cast<unsigned char>(crc >> 8);
    m_txBuffer[4 + length] = static_cast<unsigned char>(crc & 0xFF);
    m_txLength = length + 5;
}

void Ymodem::buildDataBlock(unsigned char number, const unsigned char* data, unsigned length)
{
    // Up to 128 bytes go in a short block; the rest of a block is the zeros data was cleared to.
    if (length <= kSmallBlock)
        buildBlock(CodeSoh, number, data, kSmallBlock);
    else
        buildBlock(CodeStx, number, data, kLargeBlock);
}

void Ymodem::sendTx()
{
    if (discardStale())
        write(m_txBuffer, m_txLength);
}

void Ymodem::writeCancel()
{
    const unsigned char cancel[kCancelCount] = {CodeCan, CodeCan, CodeCan, CodeCan, CodeCan};
    write(cancel, kCancelCount);
}

void Ymodem::resetCounters()
{
    m_timeCount = 0;
    m_errorCount = 0;
}

#pragma once

#include <cstdint>

// The sender side of YMODEM batch with CRC-16, one poll step at a time. It knows
// nothing of files or ports: callback, read and write supply them.
class Ymodem
{
public:
    enum Code : unsigned char {
        CodeNone = 0x00,
        CodeSoh = 0x01,
        CodeStx = 0x02,
        CodeEot = 0x04,
        CodeAck = 0x06,
        CodeNak = 0x15,
        CodeCan = 0x18,
        CodeC = 0x43,
        CodeA1 = 0x41,
        CodeA2 = 0x61,
    };

    enum Status {
        StatusEstablish = 0,
        StatusTransfer = 1,
        StatusFinish = 2,
        StatusAbort = 3,
        StatusTimeout = 4,
        StatusFailure = 5,
    };

    enum Stage { StageNone = 0, StageEstablishing, StageEstablished, StageTransmitting, StageFinishing, StageFinished };

    static constexpr unsigned kPacketSize = 1029;

    Ymodem(unsigned timeDivide = 499, unsigned timeMax = 5, unsigned errorMax = 999);
    virtual ~Ymodem() = default;

    void setTimeDivide(unsigned timeDivide) { m_timeDivide = timeDivide; }
    void setTimeMax(unsigned timeMax) { m_timeMax = timeMax; }
    void setErrorMax(unsigned errorMax) { m_errorMax = errorMax; }

    void transmit();
    void abort();

    int stage() const { return m_stage; }

    // XMODEM CRC-16: polynomial 0x1021, start 0, no final XOR.
    static uint16_t crc16(const unsigned char* data, unsigned length);

protected:
    virtual Code callback(Status status, unsigned char* data, unsigned* length) = 0;
    virtual unsigned read(unsigned char* buffer, unsigned count) = 0;
    virtual unsigned write(const unsigned char* buffer, unsigned count) = 0;

private:
    Code receiveCode();
    void idle();
    void establishing(Code code);
    void established(Code code);
    // Block 0 is acknowledged; block 1 (or an empty file's EOT) waits for the receiver.
    void firstBlockWaiting(Code code);
    void sendFirstBlock();
    void transmitting(Code code);
    void finishing(Code code);
    void finished(Code code);
    // Counts a poll without an answer; re-sends on the period. True when the stage gives up.
    bool noAnswer();
    // A NAK (or a repeated request) re-sends the last packet until the error budget runs out.
    void resend();
    // Any code a stage does not expect: the peer's abort, or a poll toward the time-out.
    void otherCode(Code code, Status timeoutStatus);
    // Drops bytes read before a packet goes out; false when the peer cancelled among them.
    bool discardStale();
    void giveUp(Status status);
    void cancelled();
    void buildBlock(unsigned char type, unsigned char number, const unsigned char* data, unsigned length);
    // A data block of 128 or 1024 bytes, whichever holds length.
    void buildDataBlock(unsigned char number, const unsigned char* data, unsigned length);
    // Writes the packet, after dropping what was read before it (it cannot answer it).
    void sendTx();
    void writeCancel();
    void resetCounters();

    unsigned m_timeDivide;
    unsigned m_timeMax;
    unsigned m_errorMax;
    unsigned m_timeCount = 0;
    unsigned m_errorCount = 0;
    unsigned char m_blockNumber = 0;
    bool m_headerAcked = false;
    int m_rxState = 0;
    int m_stage = StageNone;
    unsigned char m_rxBuffer[kPacketSize] = {};
    unsigned char m_txBuffer[kPacketSize] = {};
    unsigned m_rxLength = 0;
    unsigned m_txLength = 0;
};

/*
 * Receives files over YModem as a state machine driven from outside: feed takes bytes, poll takes
 * the time, and both return the bytes to send back. start must come first, since both do nothing
 * while Idle. feed splits the buffer into control bytes and blocks; handleBlock judges each block,
 * handleHeader opens a file, and the second EOT stores it and waits for the next header. A header
 * with an empty name ends the batch.
 */
#include "ymodemreceiver.h"

#include "ymodem.h"
#include "ymodemblock.h"

namespace {

constexpr int kMaxErrors = 10;
constexpr int kDataSilenceMs = 10000;

QByteArray code(unsigned char c)
{
    return QByteArray(1, char(c));
}

}  // namespace

QByteArray YmodemReceiver::start(qint64 nowMs, bool promptNow)
{
    m_state = WaitHeader;
    m_buffer.clear();
    m_files.clear();
    m_current = File();
    m_expected = 0;
    m_eotCount = 0;
    m_cancelCount = 0;
    m_errors = 0;
    // Counts the prompts sent, so an immediate 'C' already uses up one of m_maxTries.
    m_tries = promptNow ? 1 : 0;
    m_lastActivity = nowMs;
    m_lastPrompt = nowMs;
    return promptNow ? code(Ymodem::CodeC) : QByteArray();
}

QByteArray YmodemReceiver::fail()
{
    m_state = Failed;
    m_buffer.clear();
    return QByteArray(2, char(Ymodem::CodeCan));
}

QByteArray YmodemReceiver::poll(qint64 nowMs)
{
    if (finished() || m_state == Idle)
        return {};
    if (m_state == WaitData) {
        if (nowMs - m_lastActivity > kDataSilenceMs)
            return fail();
        // A packet cut short: drop it and ask again.
        if (!m_buffer.isEmpty() && nowMs - m_lastActivity > m_retryMs) {
            m_buffer.clear();
            // Restarts the wait: another NAK needs new bytes first, and the 10 s silence limit
            // counts from here.
            m_lastActivity = nowMs;
            return code(Ymodem::CodeNak);
        }
        return {};
    }
    if (nowMs - m_lastPrompt < m_retryMs)
        return {};
    // With the default retry settings and an immediate first prompt, 30 prompts go out about a
    // second apart; when the next one falls due, the transfer fails.
    if (++m_tries > m_maxTries)
        return fail();
    m_lastPrompt = nowMs;
    m_buffer.clear();
    return code(Ymodem::CodeC);
}

QByteArray YmodemReceiver::feed(const QByteArray& bytes, qint64 nowMs)
{
    QByteArray answer;
    if (finished() || m_state == Idle)
        return answer;
    m_lastActivity = nowMs;
    m_buffer.append(bytes);
    while (!m_buffer.isEmpty() && !finished()) {
        const unsigned char first = quint8(m_buffer[0]);
        if (first == Ymodem::CodeSoh || first == Ymodem::CodeStx) {
            m_cancelCount = 0;
            bool needMore = false;
            answer += handleBlock(needMore);
            if (needMore)
                break;
            continue;
        }
        m_buffer.remove(0, 1);
        if (first == Ymodem::CodeCan) {
            // Two CAN bytes in a row are needed: a block or any other byte between them resets the
            // count, so a single stray one does not cancel.
            if (++m_cancelCount >= 2)
                m_state = Cancelled;
            continue;
        }
        m_cancelCount = 0;
        if (first != Ymodem::CodeEot)
            continue;  // line noise
        if (m_state == WaitData) {
            // A file that ends before the size its header gave is not the file that was sent.
            if (m_current.size >= 0 && m_current.data.size() < m_current.size) {
                answer += fail();
                break;
            }
            // The first EOT is answered with NAK, the repeated one ends the file.
            if (++m_eotCount == 1) {
                answer += code(Ymodem::CodeNak);
                continue;
            }
            // Cuts off the padding of the last block: 300 bytes sent in 128-byte blocks arrive as
            // 384. Without a known size the padding stays.
            if (m_current.size >= 0)
                m_current.data.truncate(int(m_current.size));
            m_files.append(m_current);
            m_current = File();
            m_state = WaitNextHeader;
            m_expected = 0;
            m_lastPrompt = nowMs;
            m_tries = 1;
            answer += code(Ymodem::CodeAck);
            answer += code(Ymodem::CodeC);
        } else if (m_state == WaitNextHeader) {
            // The file is already stored, so a further EOT gets another ACK and does not add it
            // twice.
            answer += code(Ymodem::CodeAck);
        }
    }
    return answer;
}

QByteArray YmodemReceiver::handleBlock(bool& needMore)
{
    const bool header = m_state == WaitHeader || m_state == WaitNextHeader;
    const YmodemBlock block = YmodemBlock::parse(m_buffer, header ? 0 : m_expected);
    if (block.result == YmodemBlock::Incomplete) {
        needMore = true;
        return {};
    }
    m_buffer.remove(0, block.consumed);
    switch (block.result) {
    case YmodemBlock::Ok:
        m_errors = 0;
        if (header)
            return handleHeader(block.data);
        // Only the last block may pass the size, and only with its padding.
        if (m_current.size >= 0 && m_current.data.size() >= m_current.size)
            return fail();
        m_current.data.append(block.data);
        // Wraps from 255 to 0, as the one-byte block number in the packet does.
        ++m_expected;
        return code(Ymodem::CodeAck);
    case YmodemBlock::Duplicate:
        // Already taken: acknowledge it so the sender moves on, but do not append it again.
        return code(Ymodem::CodeAck);
    case YmodemBlock::OutOfSequence:
        if (header) {
            // A data block before any header: ask for block 0 again.
            return ++m_errors > kMaxErrors ? fail() : code(Ymodem::CodeNak);
        }
        // NAK only asks for the last block again, so a gap in the data cannot be repaired.
        return fail();
    default:
        // After damage the next block boundary is uncertain, so everything buffered is dropped and
        // the block is asked for again. The eleventh error without a good block in between fails
        // the transfer.
        m_buffer.clear();
        return ++m_errors > kMaxErrors ? fail() : code(Ymodem::CodeNak);
    }
}

QByteArray YmodemReceiver::handleHeader(const QByteArray& data)
{
    const int nameEnd = data.indexOf('\0');
    const QByteArray name = data.left(nameEnd < 0 ? data.size() : nameEnd);
    if (name.isEmpty()) {
        m_state = Done;
        return code(Ymodem::CodeAck);
    }
    m_current = File();
    m_current.name = QString::fromLocal8Bit(name);
    if (nameEnd >= 0) {
        QByteArray digits;
        // The size is the run of decimal digits after the name's zero byte: "300 1234" gives 300.
        // No digits, or a number too large, leave it at -1, which turns off the size checks.
        for (int i = nameEnd + 1; i < data.size() && data[i] >= '0' && data[i] <= '9'; ++i)
            digits.append(data[i]);
        bool ok = false;
        const qint64 size = digits.toLongLong(&ok);
        if (ok)
            m_current.size = size;
    }
    m_state = WaitData;
    // Block 0 was the header, so data starts at 1, and a repeated header then counts as a
    // duplicate.
    m_expected = 1;
    m_eotCount = 0;
    QByteArray answer = code(Ymodem::CodeAck);
    answer += code(Ymodem::CodeC);
    return answer;
}

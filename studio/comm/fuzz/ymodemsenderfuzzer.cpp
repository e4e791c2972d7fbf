#include "ymodem.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

// The sender engine against any receiver answers: whatever comes back, every data
// block carries the file's bytes for its number, a new block follows only an ACK,
// and EOT and success come only after the last block went out.
namespace {

constexpr unsigned kSmall = 128;
constexpr unsigned kLarge = 1024;

class FuzzSender : public Ymodem
{
public:
    explicit FuzzSender(std::vector<unsigned char> file) : Ymodem(2, 2, 4), m_file(std::move(file))
    {
        for (size_t at = 0; at < m_file.size();) {
            m_offsets.push_back(at);
            at += m_file.size() - at > kSmall ? kLarge : kSmall;
        }
    }

    std::vector<unsigned char> inbox;
    size_t acksOffered = 0;
    bool finished = false;

private:
    Code callback(Status status, unsigned char* data, unsigned* length) override
    {
        if (status == StatusEstablish) {
            std::memset(data, 0, kSmall);
            std::memcpy(data, "f.bin\0" "1", 7);
            *length = kSmall;
            return CodeAck;
        }
        if (status == StatusTransfer) {
            if (m_read >= m_file.size())
                return CodeEot;
            const size_t block = m_file.size() - m_read > kSmall ? kLarge : kSmall;
            const size_t got = std::min(block, m_file.size() - m_read);
            std::memcpy(data, m_file.data() + m_read, got);
            m_read += got;
            *length = unsigned(block);
            return CodeAck;
        }
        if (status == StatusFinish) {
            if (!m_eotSent)
                __builtin_trap();
            finished = true;
        }
        return status == StatusFinish ? CodeAck : CodeCan;
    }

    unsigned read(unsigned char* buffer, unsigned count) override
    {
        const unsigned n = std::min<unsigned>(count, unsigned(inbox.size()));
        if (n == 0)
            return 0;
        std::memcpy(buffer, inbox.data(), n);
        inbox.erase(inbox.begin(), inbox.begin() + n);
        return n;
    }

    unsigned write(const unsigned char* buffer, unsigned count) override
    {
        check(buffer, count);
        return count;
    }

    void check(const unsigned char* packet, unsigned count)
    {
        if (count == 1 && packet[0] == CodeEot) {
            if (m_highest != m_offsets.size() || m_acksAtHighest == acksOffered)
                __builtin_trap();
            m_eotSent = true;
            return;
        }
        if (count != kSmall + 5 && count != kLarge + 5)
            return;  // the five CANs
        const unsigned number = packet[1];
        if (packet[2] != static_cast<unsigned char>(~number))
            __builtin_trap();
        if (number == 0) {
            m_headerSeen = true;
            m_acksAtHighest = acksOffered;
            return;
        }
        // Small test files stay below 256 blocks, so numbers do not wrap here.
        if (!m_headerSeen || number > m_highest + 1 || number > m_offsets.size() || m_eotSent)
            __builtin_trap();
        if (number == m_highest + 1) {
            if (m_acksAtHighest == acksOffered)
                __builtin_trap();  // a new block without an ACK since the last one
            m_highest = number;
            m_acksAtHighest = acksOffered;
        }
        const size_t offset = m_offsets[number - 1];
        const size_t size = count - 5;
        for (size_t i = 0; i < size; ++i) {
            const unsigned char expected = offset + i < m_file.size() ? m_file[offset + i] : 0;
            if (packet[3 + i] != expected)
                __builtin_trap();
        }
    }

    std::vector<unsigned char> m_file;
    std::vector<size_t> m_offsets;
    size_t m_read = 0;
    size_t m_highest = 0;
    size_t m_acksAtHighest = 0;
    bool m_headerSeen = false;
    bool m_eotSent = false;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    const size_t fileSize = ((size_t(data[0]) << 8) | data[1]) % 5000;
    std::vector<unsigned char> file(fileSize);
    for (size_t i = 0; i < fileSize; ++i)
        file[i] = static_cast<unsigned char>(i * 131 + i / 7 + 1);
    FuzzSender sender(std::move(file));
    sender.transmit();
    // Each byte is one receiver answer, or with the high bit set, silent polls.
    static const unsigned char answers[] = {Ymodem::CodeAck, Ymodem::CodeNak, Ymodem::CodeC, Ymodem::CodeCan,
                                            Ymodem::CodeA1,  Ymodem::CodeSoh, Ymodem::CodeStx, Ymodem::CodeEot};
    for (size_t i = 2; i < size && sender.stage() != Ymodem::StageNone; ++i) {
        const uint8_t op = data[i];
        if (op & 0x80) {
            // Once it has ended the engine would start over; its owner stops polling it.
            for (unsigned poll = 0; poll < (op & 0x0F) + 1u && sender.stage() != Ymodem::StageNone; ++poll)
                sender.transmit();
            continue;
        }
        const unsigned char answer = (op & 0x40) ? op : answers[op % sizeof answers];
        if (answer == Ymodem::CodeAck)
            ++sender.acksOffered;
        sender.inbox.push_back(answer);
        // Bit 5 lets answers pile up, as they do when they arrive together.
        if (!(op & 0x20)) {
            while (!sender.inbox.empty() && sender.stage() != Ymodem::StageNone)
                sender.transmit();
        }
    }
    return 0;
}

#include "ymodem.h"
#include "ymodemreceiver.h"

#include <cstddef>
#include <cstdint>

// The simulator's receiver fed any byte stream, mostly well-formed packets so that
// it gets past block 0: it answers only with protocol codes, and every file it
// keeps with a size in its header holds exactly that many bytes.
namespace {

QByteArray packet(unsigned char type, unsigned char number, const QByteArray& data)
{
    const int size = type == Ymodem::CodeSoh ? 128 : 1024;
    QByteArray body = data.left(size);
    body.append(QByteArray(size - body.size(), '\0'));
    QByteArray bytes;
    bytes.append(char(type)).append(char(number)).append(char(~number));
    bytes.append(body);
    const quint16 crc = Ymodem::crc16(reinterpret_cast<const unsigned char*>(body.constData()), unsigned(size));
    bytes.append(char(crc >> 8)).append(char(crc & 0xFF));
    return bytes;
}

void checkAnswer(const QByteArray& answer)
{
    for (char c : answer) {
        const unsigned char code = quint8(c);
        if (code != Ymodem::CodeAck && code != Ymodem::CodeNak && code != Ymodem::CodeC && code != Ymodem::CodeCan)
            __builtin_trap();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    YmodemReceiver receiver;
    receiver.setRetry(100, 5);
    qint64 now = 0;
    checkAnswer(receiver.start(now, size > 0 && (data[0] & 1)));
    unsigned char number = 0;
    size_t i = 1;
    auto take = [&](size_t count) {
        const size_t n = std::min(count, size - i);
        const QByteArray bytes(reinterpret_cast<const char*>(data + i), int(n));
        i += n;
        return bytes;
    };
    while (i < size && !receiver.finished()) {
        const uint8_t op = data[i++];
        const size_t length = i < size ? data[i++] : 0;
        QByteArray bytes;
        switch (op % 8) {
        case 0:  // block 0: name, 0, size digits
            bytes = packet(Ymodem::CodeSoh, 0, take(length % 40));
            number = 1;
            break;
        case 1:  // the next data block, short or long
        case 2:
            bytes = packet(op & 0x10 ? Ymodem::CodeStx : Ymodem::CodeSoh, number++, take(length));
            break;
        case 3:  // the previous block again
            bytes = packet(Ymodem::CodeSoh, static_cast<unsigned char>(number - 1), take(length));
            break;
        case 4:
            bytes = QByteArray(1, char(Ymodem::CodeEot));
            break;
        case 5:  // raw bytes: noise, cut packets, cancels
            bytes = take(length);
            break;
        case 6:  // a packet cut short
            bytes = packet(Ymodem::CodeSoh, number, take(length)).left(int(length % 133));
            break;
        default:
            now += qint64(length) * 20;
            checkAnswer(receiver.poll(now));
            continue;
        }
        checkAnswer(receiver.feed(bytes, now));
    }
    for (const YmodemReceiver::File& file : receiver.files()) {
        if (file.size >= 0 && file.data.size() != file.size)
            __builtin_trap();
    }
    return 0;
}

/*
 * Tests the YMODEM sender from its protocol engine up to a whole download. The lowest tests run
 * the engine in memory, against scripted answers or the simulator's receiver, with time counted in
 * calls to transmit(). The middle ones send real files over pseudo-terminals to lrzsz or to the
 * simulated controller, partly through a proxy that drops, cuts, doubles or delays bytes. The last
 * ones drive YModemSender, which announces the file on the shared SerialPort, hands that port over
 * to the transfer and gets it back afterwards. In each case the stored bytes decide, not just the
 * reported status.
 */
#include "lossyproxy.h"
#include "ptypair.h"
#include "serialport.h"
#include "simrunner.h"
#include "ymodem.h"
#include "ymodemblock.h"
#include "ymodemfiletransmit.h"
#include "ymodemreceiver.h"
#include "ymodemsender.h"
#include "protocol.h"

#include <QtTest>

// Lets the fault settings be used as a column type, since Qt Test keeps its table cells by meta
// type.
Q_DECLARE_METATYPE(LossyProxy::Faults)

namespace {

// The engine against the simulator's receiver, in memory, with a step clock.
class MemorySender : public Ymodem
{
public:
    MemorySender(const QByteArray& file, const QString& name) : Ymodem(499, 5, 999), m_file(file), m_name(name) {}

    // What the receiver has answered and the engine has not yet read. The tests append to it
    // between polls; packets and statuses record what the engine did, in order.
    QByteArray inbox;
    QList<QByteArray> packets;
    QList<int> statuses;

protected:
    // The engine asks here for the content of the next packet and is told by the return code
    // whether there is one.
    Code callback(Status status, unsigned char* data, unsigned* length) override
    {
        statuses << status;
        if (status == StatusEstablish) {
            // Block 0 holds the name, a zero byte and the size in decimal digits, padded with
            // zeros to 128 bytes. "image.bin" with 1000 bytes takes 9 + 1 + 4 = 14 bytes, then 114
            // zeros. The name must be short enough for all of it to fit.
            QByteArray header = m_name.toLocal8Bit() + '\0' + QByteArray::number(m_file.size());
            header.append(QByteArray(128 - header.size(), '\0'));
            memcpy(data, header.constData(), 128);
            *length = 128;
            return CodeAck;
        }
        if (status == StatusTransfer) {
            // Also true on the very first call for an empty file, which therefore goes from block
            // 0 straight to EOT.
            if (m_sent >= m_file.size())
                return CodeEot;
            // A rest of more than 128 bytes goes out as a 1024-byte block, a smaller one as 128.
            // For 1153 bytes that is 1024, then 129 left, which needs a second 1024.
            const int block = m_file.size() - m_sent > 128 ? 1024 : 128;
            const QByteArray piece = m_file.mid(m_sent, block);
            // Copies just the bytes the file still has, while the length names the full block. The
            // rest of the buffer stays as the engine supplied it and has to be zero, which
            // blockLayout() checks.
            memcpy(data, piece.constData(), size_t(piece.size()));
            *length = unsigned(block);
            // Each call moves on through the file, so the engine must repeat a lost block from its
            // own buffer and not by asking again.
            m_sent += piece.size();
            return CodeAck;
        }
        return status == StatusFinish ? CodeAck : CodeCan;
    }
    // Never blocks: it hands over what is in the inbox, up to count bytes, and returns 0 when
    // nothing is there.
    unsigned read(unsigned char* buffer, unsigned count) override
    {
        const int n = qMin<int>(int(count), inbox.size());
        memcpy(buffer, inbox.constData(), size_t(n));
        inbox.remove(0, n);
        return unsigned(n);
    }
    unsigned write(const unsigned char* buffer, unsigned count) override
    {
        // One call is recorded as one packet. The tests index and count this list, so they rely on
        // the engine writing a packet whole.
        packets << QByteArray(reinterpret_cast<const char*>(buffer), int(count));
        return count;
    }

private:
    QByteArray m_file;
    QString m_name;
    int m_sent = 0;
};

// Runs sender and receiver against each other until both are done; 10 ms per step.
void converse(MemorySender& sender, YmodemReceiver& receiver, int maxSteps = 200000)
{
    qint64 now = 0;
    // The receiver speaks first: its opening answer is what makes the sender offer block 0.
    sender.inbox += receiver.start(now);
    int delivered = 0;
    for (int step = 0; step < maxSteps; ++step, now += 10) {
        sender.transmit();
        // The index lives outside the step loop, so each packet reaches the receiver once even
        // when a step writes several or none.
        for (; delivered < sender.packets.size(); ++delivered)
            sender.inbox += receiver.feed(sender.packets[delivered], now);
        // The receiver also acts on the passing of time, so it is polled in steps that bring no
        // packet as well.
        sender.inbox += receiver.poll(now);
        const bool senderDone = sender.statuses.contains(Ymodem::StatusFinish)
                                || sender.statuses.contains(Ymodem::StatusFailure)
                                || sender.statuses.contains(Ymodem::StatusAbort)
                                || sender.statuses.contains(Ymodem::StatusTimeout);
        if (senderDone && receiver.finished())
            return;
    }
}

// Builds a packet by hand: type, number, the number's complement, the data, then the CRC with its
// high byte first. That is 5 bytes around the data, so 128 makes 133 and 1024 makes 1029. The CRC
// covers the data alone.
QByteArray block(unsigned char type, unsigned char number, const QByteArray& data)
{
    QByteArray packet;
    packet.append(char(type)).append(char(number)).append(char(~number));
    packet.append(data);
    const quint16 crc = Ymodem::crc16(reinterpret_cast<const unsigned char*>(data.constData()), unsigned(data.size()));
    packet.append(char(crc >> 8)).append(char(crc & 0xFF));
    return packet;
}

// The i / 7 term keeps blocks from looking alike. Over 1024 bytes i * 131 comes back to the same
// value modulo 256, but i / 7 has grown by 146 or 147, so a repeated or skipped block changes the
// content.
QByteArray patterned(int size)
{
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = char((i * 131 + i / 7) & 0xFF);
    return bytes;
}

// The file is closed when the function returns, so another process can read it as soon as the path
// is known.
QString writeFile(const QString& dir, const QString& name, const QByteArray& data)
{
    const QString path = QDir(dir).filePath(name);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(data);
    return path;
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    // The marker keeps a file that was never written apart from an empty one, which matters for
    // the rows that send 0 bytes.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Names each packet the sender wrote: "0" block 0 with a name, "Z" the closing
// empty block 0, a data block by its number, "E" EOT, "X" the five CANs. A data
// block must carry the file's bytes for its number, zero-padded; "!" marks one
// that does not.
QString packetNames(const QList<QByteArray>& packets, const QByteArray& file)
{
    // Entry n - 1 is where block n starts, and the last entry lies at or past the end of the file.
    // For 2000 bytes the list is 0, 1024, 2048: blocks 1 and 2 exist, and a number of 3 or more
    // yields "!". The step sizes must follow the same rule as MemorySender::callback().
    QList<int> offsets{0};
    for (int at = 0; at < file.size();)
        offsets << (at += file.size() - at > 128 ? 1024 : 128);
    QStringList names;
    for (const QByteArray& packet : packets) {
        const unsigned char type = quint8(packet[0]);
        // The one-byte and five-CAN cases are sorted out first because the branches after them
        // read the number in byte 1 and the data from byte 3 on.
        if (packet == QByteArray(5, char(Ymodem::CodeCan))) {
            names << "X";
        } else if (packet.size() == 1 && type == Ymodem::CodeEot) {
            names << "E";
        } else if (quint8(packet[1]) == 0) {
            // Number 0 is taken to mean a header or closing block, which holds as long as the file
            // is too short for the numbers to wrap.
            names << (packet.mid(3, 128) == QByteArray(128, '\0') ? "Z" : "0");
        } else {
            const int number = quint8(packet[1]);
            const int size = packet.size() - 5;
            QByteArray expected = number < offsets.size() ? file.mid(offsets[number - 1], size) : QByteArray();
            // The file runs out within the last block, and the padding up to the block size must
            // be zeros.
            expected.append(QByteArray(size - expected.size(), '\0'));
            names << (packet.mid(3, size) == expected && number < offsets.size() ? QString::number(number) : "!");
        }
    }
    return names.join(' ');
}

}  // namespace

class TestYmodem : public QObject
{
    Q_OBJECT

private slots:
    void crcMatchesXmodem()
    {
        // 0x31C3 is the well-known check value of CRC-16/XMODEM for these nine digits.
        QCOMPARE(Ymodem::crc16(reinterpret_cast<const unsigned char*>("123456789"), 9), quint16(0x31C3));
    }

    void blockLayout_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<QList<int>>("dataPackets");
        QTest::newRow("1000 bytes") << 1000 << QList<int>{1029};
        QTest::newRow("1153 bytes") << 1153 << QList<int>{1029, 1029};
        // After 1024 bytes 76 are left, which fit a 128-byte block; in the row above, 129 are left
        // and do not.
        QTest::newRow("1100 bytes") << 1100 << QList<int>{1029, 133};
        QTest::newRow("128 bytes") << 128 << QList<int>{133};
        QTest::newRow("empty") << 0 << QList<int>{};
    }
    void blockLayout()
    {
        QFETCH(int, size);
        QFETCH(QList<int>, dataPackets);
        const QByteArray file = patterned(size);
        MemorySender sender(file, "image.bin");
        YmodemReceiver receiver;
        converse(sender, receiver);
        QCOMPARE(sender.statuses.last(), int(Ymodem::StatusFinish));
        QCOMPARE(receiver.state(), YmodemReceiver::Done);
        QCOMPARE(receiver.files().size(), 1);
        QCOMPARE(receiver.files().first().name, QString("image.bin"));
        QCOMPARE(receiver.files().first().data, file);

        QCOMPARE(sender.packets.first().size(), 133);
        QCOMPARE(quint8(sender.packets.first()[1]), quint8(0));
        QList<int> data;
        // Skips the header, then leaves out the one-byte EOTs and the closing block with number 0,
        // so that just the data packets are measured.
        for (const QByteArray& packet : sender.packets.mid(1))
            if (packet.size() > 1 && quint8(packet[1]) != 0)
                data << packet.size();
        QCOMPARE(data, dataPackets);
        // Padding is 0x00, and the closing block 0 is empty.
        if (size == 1000) {
            const QByteArray first = sender.packets[1];
            QCOMPARE(first.mid(3, 1000), file);
            QCOMPARE(first.mid(1003, 24), QByteArray(24, '\0'));
        }
        if (size == 0) {
            // One EOT, sent when the receiver asks for data after block 0.
            QCOMPARE(sender.packets[1], QByteArray(1, char(Ymodem::CodeEot)));
            // The count is 2 because the receiver refuses the first EOT with a NAK and accepts the
            // repeated one.
            QCOMPARE(sender.packets.count(QByteArray(1, char(Ymodem::CodeEot))), 2);
        }
        QCOMPARE(sender.packets.last(), block(Ymodem::CodeSoh, 0, QByteArray(128, '\0')));
    }

    // Receiver answers, one batch per token (read before the sender's next poll):
    // "-" is one re-send period of silence, "ACK+ACK" two answers that arrive together.
    // Every block goes out, again and acknowledged with its own number and data;
    // an ACK with nothing pending changes nothing; EOT only after the last ACK.
    void senderFollowsReplies_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<QString>("replies");
        QTest::addColumn<QString>("packets");
        QTest::addColumn<int>("status");
        const int finish = Ymodem::StatusFinish;
        // Step by step: C brings block 0, ACK+C brings block 1, ACK brings block 2, ACK brings
        // EOT, NAK repeats the EOT, ACK+C brings the closing block and the last ACK finishes. 2000
        // bytes make two data blocks.
        QTest::newRow("clean") << 2000 << "C ACK+C ACK ACK NAK ACK+C ACK" << "0 1 2 E E Z" << finish;
        QTest::newRow("header ACK doubled") << 2000 << "C ACK ACK C ACK ACK NAK C ACK" << "0 1 2 E E Z" << finish;
        QTest::newRow("header ACK doubled, 100 bytes") << 100 << "C ACK ACK C ACK NAK C ACK" << "0 1 E E Z" << finish;
        // After the header's ACK a NAK does the work of the missing C and starts block 1.
        QTest::newRow("ACK NAK ACK after header") << 2000 << "C ACK NAK ACK ACK NAK C ACK" << "0 1 2 E E Z" << finish;
        // The silence makes block 0 go out twice, so two ACKs may be on their way. The ACK behind
        // the C was there before block 1 was sent and must not count for it, or a lost block 1
        // would be skipped.
        QTest::newRow("header's ACK+C late, answers together") << 2000 << "C - ACK+C+ACK ACK ACK NAK C ACK"
                                                                << "0 0 1 2 E E Z" << finish;
        // With the header acknowledged but no C, one period of silence is enough for the sender to
        // start the data.
        QTest::newRow("header's C lost") << 2000 << "C ACK - ACK ACK NAK C ACK" << "0 1 2 E E Z" << finish;
        QTest::newRow("header's C lost, NAK instead") << 2000 << "C ACK NAK ACK ACK NAK C ACK" << "0 1 2 E E Z"
                                                      << finish;
        // A C in place of the header's ACK means the receiver is still waiting for block 0, so
        // that block is repeated.
        QTest::newRow("C repeated before header ACK") << 100 << "C C ACK+C ACK NAK C ACK" << "0 0 1 E E Z" << finish;
        // Prompts that piled up before the sender started count as one; otherwise block 0 would be
        // repeated for each of them.
        QTest::newRow("C prompts queued at start") << 100 << "C+C+C ACK+C ACK NAK C ACK" << "0 1 E E Z" << finish;
        QTest::newRow("stray ACK before the first C") << 100 << "ACK C ACK+C ACK NAK C ACK" << "0 1 E E Z" << finish;
        QTest::newRow("data ACK lost") << 2000 << "C ACK+C - ACK ACK NAK C ACK" << "0 1 1 2 E E Z" << finish;
        QTest::newRow("data NAK") << 2000 << "C ACK+C NAK ACK NAK ACK NAK C ACK" << "0 1 1 2 2 E E Z" << finish;
        QTest::newRow("NAKs together re-send once") << 2000 << "C ACK+C NAK+NAK ACK ACK NAK C ACK" << "0 1 1 2 E E Z"
                                                    << finish;
        // Two ACKs in one batch acknowledge block 1 once. Taking the second for block 2 would end
        // the file without knowing that block 2 arrived.
        QTest::newRow("data ACK doubled together") << 2000 << "C ACK+C ACK+ACK ACK NAK C ACK" << "0 1 2 E E Z"
                                                   << finish;
        QTest::newRow("last ACK lost") << 2000 << "C ACK+C ACK - ACK NAK C ACK" << "0 1 2 2 E E Z" << finish;
        // A receiver that accepts the first EOT outright gets no second one.
        QTest::newRow("EOT answered with ACK") << 100 << "C ACK+C ACK ACK+C ACK" << "0 1 E Z" << finish;
        QTest::newRow("empty file") << 0 << "C ACK+C NAK C ACK" << "0 E E Z" << finish;
        QTest::newRow("empty file, header ACK doubled") << 0 << "C ACK ACK C NAK C ACK" << "0 E E Z" << finish;
        QTest::newRow("empty file, header's C lost") << 0 << "C ACK - NAK C ACK" << "0 E E Z" << finish;
        QTest::newRow("closing block NAK") << 100 << "C ACK+C ACK NAK C NAK ACK" << "0 1 E E Z Z" << finish;
        // The receiver gave up, so the sender aborts and sends no CANs of its own; the packet list
        // ends at block 1.
        QTest::newRow("CAN during data") << 2000 << "C ACK+C CAN" << "0 1" << int(Ymodem::StatusAbort);
        // A CAN must be found even behind other answers, and the ACK in front of it must not bring
        // out block 2 first.
        QTest::newRow("CAN behind stale bytes") << 2000 << "C ACK+C ACK+NAK+CAN" << "0 1" << int(Ymodem::StatusAbort);
        // Block 1 goes out once and is repeated after each of the first three silent periods. The
        // fourth period is past the limit of 3, so five CANs go out and the status is a failure.
        QTest::newRow("silent after block 1") << 2000 << "C ACK+C - - - -" << "0 1 1 1 1 X" << int(Ymodem::StatusFailure);
        QTest::newRow("NAKs beyond the limit") << 2000 << "C ACK+C NAK NAK NAK NAK" << "0 1 1 1 1 X"
                                               << int(Ymodem::StatusFailure);
    }
    void senderFollowsReplies()
    {
        QFETCH(int, size);
        QFETCH(QString, replies);
        QFETCH(QString, packets);
        QFETCH(int, status);
        const QByteArray file = patterned(size);
        MemorySender sender(file, "f.bin");
        const unsigned period = 10;
        // With a divider of 9 a silent period is 10 polls, the same number that the "-" token
        // makes below.
        sender.setTimeDivide(period - 1);
        sender.setTimeMax(3);
        sender.setErrorMax(3);
        sender.transmit();  // idle -> waiting for the receiver
        const QMap<QString, char> codes{{"C", char(Ymodem::CodeC)},   {"ACK", char(Ymodem::CodeAck)},
                                        {"NAK", char(Ymodem::CodeNak)}, {"CAN", char(Ymodem::CodeCan)}};
        for (const QString& token : replies.split(' ')) {
            if (token == "-") {
                for (unsigned i = 0; i < period; ++i)
                    sender.transmit();
                continue;
            }
            // All parts of a token are put in the inbox before the next poll, which is what makes
            // them arrive together. An unknown name would add a zero byte.
            for (const QString& part : token.split('+'))
                sender.inbox.append(codes.value(part));
            // Polls until the engine has taken the batch in, so that the next token meets a sender
            // that has already reacted to this one.
            while (!sender.inbox.isEmpty())
                sender.transmit();
        }
        QCOMPARE(packetNames(sender.packets, file), packets);
        QVERIFY(!sender.statuses.isEmpty());
        QCOMPARE(sender.statuses.last(), status);
    }

    void blockNumbersWrapAfter255()
    {
        // 300 full blocks, enough to pass the one-byte limit of the block number.
        const QByteArray file = patterned(300 * 1024);
        MemorySender sender(file, "big.bin");
        YmodemReceiver receiver;
        converse(sender, receiver);
        QCOMPARE(receiver.state(), YmodemReceiver::Done);
        QCOMPARE(receiver.files().first().data, file);
        // Packet 0 is the header and this exchange loses nothing, so the list index is the block
        // count: packet 255 carries number 255, and packet 256 wraps to 0 without being a header.
        QCOMPARE(quint8(sender.packets[255][1]), quint8(255));
        QCOMPARE(quint8(sender.packets[256][1]), quint8(0));
    }

    void cBeforeAckResendsBlockZero()
    {
        MemorySender sender(patterned(10), "a");
        sender.transmit();  // idle -> waiting for the receiver
        sender.inbox = "C";
        sender.transmit();
        QCOMPARE(sender.packets.size(), 1);
        // The second C arrives without an ACK before it, so the same packet must go out again,
        // byte for byte.
        sender.inbox = "C";
        sender.transmit();
        QCOMPARE(sender.packets.size(), 2);
        QCOMPARE(sender.packets[1], sender.packets[0]);
    }

    void receiverCancelIsAbort_data()
    {
        QTest::addColumn<QByteArray>("code");
        QTest::newRow("CAN") << QByteArray(1, char(Ymodem::CodeCan));
        QTest::newRow("A") << QByteArray("A");
        QTest::newRow("a") << QByteArray("a");
    }
    void receiverCancelIsAbort()
    {
        QFETCH(QByteArray, code);
        MemorySender sender(patterned(10), "a");
        sender.transmit();
        sender.inbox = "C";
        sender.transmit();
        // Block 0 is out and unanswered at this point. The letters A and a count as a cancel just
        // as CAN does.
        sender.inbox = code;
        sender.transmit();
        QCOMPARE(sender.statuses.last(), int(Ymodem::StatusAbort));
        // The receiver cancelled: no CAN goes back.
        QCOMPARE(sender.packets.size(), 1);
    }

    void silentReceiverTimesOut()
    {
        MemorySender sender(patterned(10), "a");
        // The inbox stays empty, so only the count of polls can end this. The limit of 4000 keeps
        // the loop finite if no status ever comes.
        for (int i = 0; i < 4000 && sender.statuses.isEmpty(); ++i)
            sender.transmit();
        QCOMPARE(sender.statuses, QList<int>{Ymodem::StatusTimeout});
        QCOMPARE(sender.packets.last(), QByteArray(5, char(Ymodem::CodeCan)));
    }

    // The receiver's packet check refuses every damaged, short or misplaced packet.
    void blockParser_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("expected");
        QTest::addColumn<int>("result");
        const QByteArray good = block(Ymodem::CodeSoh, 5, patterned(128));
        const QByteArray large = block(Ymodem::CodeStx, 5, patterned(1024));
        // Changes the lowest bit of one byte. In a 128-byte packet the positions are 0 type, 1
        // number, 2 complement, 3 to 130 data, 131 and 132 CRC.
        auto flip = [](QByteArray bytes, int at) {
            bytes[at] = char(bytes[at] ^ 0x01);
            return bytes;
        };
        QTest::newRow("good 128") << good << 5 << int(YmodemBlock::Ok);
        QTest::newRow("good 1024") << large << 5 << int(YmodemBlock::Ok);
        QTest::newRow("empty") << QByteArray() << 5 << int(YmodemBlock::Incomplete);
        // One byte less than the 133 or 1029 that the type byte announces. Such a packet is
        // unfinished and not damaged, so more bytes may still complete it.
        QTest::newRow("short 128") << good.left(132) << 5 << int(YmodemBlock::Incomplete);
        QTest::newRow("short 1024") << large.left(1028) << 5 << int(YmodemBlock::Incomplete);
        // The type byte now promises 1029 bytes while 133 are there, so the parser has to go on
        // waiting. The replacement overwrites the flipped byte.
        QTest::newRow("1024 announced, 128 sent") << flip(good, 0).replace(0, 1, "\x02") << 5 << int(YmodemBlock::Incomplete);
        QTest::newRow("bad type") << QByteArray("\x03") + good.mid(1) << 5 << int(YmodemBlock::BadType);
        QTest::newRow("bad complement") << flip(good, 2) << 5 << int(YmodemBlock::BadComplement);
        // The CRC does not cover the header: a consistent wrong number reads as the previous block, which is not stored.
        QTest::newRow("number and complement both flipped") << flip(flip(good, 1), 2) << 5 << int(YmodemBlock::Duplicate);
        QTest::newRow("data flipped") << flip(good, 60) << 5 << int(YmodemBlock::BadCrc);
        QTest::newRow("crc high flipped") << flip(good, 131) << 5 << int(YmodemBlock::BadCrc);
        QTest::newRow("crc low flipped") << flip(good, 132) << 5 << int(YmodemBlock::BadCrc);
        QTest::newRow("1024 data flipped") << flip(large, 700) << 5 << int(YmodemBlock::BadCrc);
        // The packet carries number 5. Expecting 6 makes it a repeat, which happens when an ACK
        // was lost; expecting 4 makes it a block too far ahead.
        QTest::newRow("repeat of previous") << good << 6 << int(YmodemBlock::Duplicate);
        QTest::newRow("ahead of sequence") << good << 4 << int(YmodemBlock::OutOfSequence);
        QTest::newRow("far out of sequence") << good << 100 << int(YmodemBlock::OutOfSequence);
    }
    void blockParser()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, expected);
        QFETCH(int, result);
        const YmodemBlock parsed = YmodemBlock::parse(bytes, static_cast<unsigned char>(expected));
        QCOMPARE(int(parsed.result), result);
        // No data comes with a refused packet, nor with a repeated one, so a caller cannot store
        // it by mistake.
        if (parsed.result != YmodemBlock::Ok)
            QVERIFY(parsed.data.isEmpty());
    }

    // A damaged packet is answered with NAK and stored nowhere; a packet out of
    // sequence ends the transfer; a data packet before any header is refused.
    void receiverRefuses_data()
    {
        QTest::addColumn<QList<QByteArray>>("packets");
        QTest::addColumn<QByteArray>("lastAnswer");
        QTest::addColumn<int>("state");
        // The length 9 is given because the text has a zero byte inside, at which it would
        // otherwise end. The literal is in two parts because "\0256" would be read as the octal
        // escape \025 followed by a 6.
        QByteArray header = QByteArray("f.bin\0" "256", 9);
        header.append(QByteArray(128 - header.size(), '\0'));
        const QByteArray h = block(Ymodem::CodeSoh, 0, header);
        const QByteArray d1 = block(Ymodem::CodeSoh, 1, patterned(128));
        const QByteArray d2 = block(Ymodem::CodeSoh, 2, patterned(128));
        QByteArray broken = d2;
        broken[50] = char(broken[50] ^ 0xFF);
        const QByteArray nak(1, char(Ymodem::CodeNak));
        const QByteArray ack(1, char(Ymodem::CodeAck));
        QTest::newRow("corrupt data") << QList<QByteArray>{h, d1, broken} << nak << int(YmodemReceiver::WaitData);
        // If the repeat were stored, 256 bytes would be there and the file would pass at its EOT.
        // The check at the end of receiverRefuses() relies on 128 being kept.
        QTest::newRow("repeat acknowledged, not stored") << QList<QByteArray>{h, d1, d1} << ack << int(YmodemReceiver::WaitData);
        // Block 2 arrives where 1 is expected. A missing block cannot be made up for, so the
        // receiver cancels with two CANs.
        QTest::newRow("skipped block") << QList<QByteArray>{h, d2} << QByteArray(2, char(Ymodem::CodeCan))
                                       << int(YmodemReceiver::Failed);
        QTest::newRow("data before header") << QList<QByteArray>{d1} << nak << int(YmodemReceiver::WaitHeader);
        // Byte 10 of the packet is byte 7 of its data, the 5 in "256", so the CRC no longer fits.
        QTest::newRow("corrupt header") << QList<QByteArray>{QByteArray(h).replace(10, 1, "X")} << nak
                                        << int(YmodemReceiver::WaitHeader);
    }
    void receiverRefuses()
    {
        QFETCH(QList<QByteArray>, packets);
        QFETCH(QByteArray, lastAnswer);
        QFETCH(int, state);
        YmodemReceiver receiver;
        receiver.start(0);
        QByteArray answer;
        for (const QByteArray& packet : packets)
            answer = receiver.feed(packet, 0);
        // Only the start of the answer is compared, as more bytes may follow the expected ones.
        QCOMPARE(answer.left(lastAnswer.size()), lastAnswer);
        QCOMPARE(int(receiver.state()), state);
        // What was kept: the header gave 256 bytes, so the shorter file is refused at its EOT.
        if (receiver.state() == YmodemReceiver::WaitData) {
            QCOMPARE(receiver.feed(QByteArray(1, char(Ymodem::CodeEot)), 0), QByteArray(2, char(Ymodem::CodeCan)));
            QCOMPARE(receiver.state(), YmodemReceiver::Failed);
        }
        QVERIFY(receiver.files().isEmpty());
    }

    // The size in block 0 is the file: a file that ends short of it or grows past
    // it is refused; the last block's padding is cut off.
    void receiverKeepsDeclaredSize_data()
    {
        QTest::addColumn<QString>("declared");
        QTest::addColumn<int>("blocks");
        QTest::addColumn<int>("kept");
        // Two blocks bring 256 bytes, of which the last 56 are padding beyond the declared 200.
        QTest::newRow("exact, padding cut") << "200" << 2 << 200;
        QTest::newRow("exact multiple") << "256" << 2 << 256;
        // Without a size the receiver cannot tell padding from content, so it keeps all 256 bytes.
        QTest::newRow("no size given") << "" << 2 << 256;
        QTest::newRow("empty") << "0" << 0 << 0;
        QTest::newRow("short by a block") << "300" << 2 << -1;
        QTest::newRow("short by a byte") << "257" << 2 << -1;
        // The first block already fills the 128 declared bytes, so the second one goes past the
        // end and the file is refused.
        QTest::newRow("block past the size") << "128" << 2 << -1;
        QTest::newRow("block for an empty file") << "0" << 1 << -1;
    }
    void receiverKeepsDeclaredSize()
    {
        QFETCH(QString, declared);
        QFETCH(int, blocks);
        QFETCH(int, kept);
        QByteArray header = "f.bin" + QByteArray(1, '\0') + declared.toLatin1();
        header.append(QByteArray(128 - header.size(), '\0'));
        const QByteArray data = patterned(blocks * 128);
        YmodemReceiver receiver;
        receiver.start(0);
        receiver.feed(block(Ymodem::CodeSoh, 0, header), 0);
        // The loop ends early when a block makes the receiver give up, as further packets have no
        // meaning then.
        for (int i = 0; i < blocks && !receiver.finished(); ++i)
            receiver.feed(block(Ymodem::CodeSoh, static_cast<unsigned char>(i + 1), data.mid(i * 128, 128)), 0);
        // Two EOTs, because the receiver refuses the first and accepts the file with the second.
        receiver.feed(QByteArray(1, char(Ymodem::CodeEot)), 0);
        receiver.feed(QByteArray(1, char(Ymodem::CodeEot)), 0);
        if (kept < 0) {
            QCOMPARE(receiver.state(), YmodemReceiver::Failed);
            QVERIFY(receiver.files().isEmpty());
            return;
        }
        // The file is complete but the session is not: the receiver waits for another header or
        // the empty closing block.
        QCOMPARE(receiver.state(), YmodemReceiver::WaitNextHeader);
        QCOMPARE(receiver.files().size(), 1);
        QCOMPARE(receiver.files().first().data, data.left(kept));
    }

    // Our sender to lrzsz's receiver through a socat pseudo-terminal pair.
    void sendToRb_data()
    {
        QTest::addColumn<int>("size");
        QTest::newRow("3000 bytes") << 3000;
        QTest::newRow("empty") << 0;
        QTest::newRow("100 KB") << 100 * 1024;
    }
    void sendToRb()
    {
        QFETCH(int, size);
        PtyPair pty;
        QVERIFY(pty.ok());
        QTemporaryDir out;
        const QByteArray data = patterned(size);
        // The source lies in another folder than the one rb writes to, so the comparison at the
        // end cannot read the source by accident.
        const QString path = writeFile(pty.dir(), QString("image%1.bin").arg(size), data);

        QProcess rb;
        rb.setWorkingDirectory(out.path());
        // rb talks through its standard input and output, so both are the far end of the terminal.
        // Its messages go to a file instead, to keep them off the line.
        rb.setStandardInputFile(pty.b());
        rb.setStandardOutputFile(pty.b());
        rb.setStandardErrorFile(QDir(pty.dir()).filePath("rb.log"));
        rb.start("rb", {"--ymodem", "-b", "-vv"});
        QVERIFY(rb.waitForStarted(5000));

        YmodemFileTransmit sender;
        QSignalSpy status(&sender, &YmodemFileTransmit::transmitStatus);
        // Establish and Transfer are reports of progress; any other status is final. An empty spy
        // means nothing has been reported yet.
        auto ended = [&status] {
            if (status.isEmpty())
                return false;
            const auto last = status.last().first().value<YmodemFileTransmit::Status>();
            return last != YmodemFileTransmit::StatusEstablish && last != YmodemFileTransmit::StatusTransfer;
        };
        sender.setPortName(pty.a(), 380400);
        sender.setFileName(path);
        QVERIFY(sender.startTransmit());
        // rb flushes its terminal as it exits, which can drop its last ACK before
        // socat passes it on (lrzsz's own sb loses it the same way). rb's exit
        // status and the file it wrote are the verdict; the sender must then have
        // finished, or be waiting for that very ACK after the closing block 0.
        QTRY_VERIFY_WITH_TIMEOUT(ended() || rb.state() == QProcess::NotRunning, 40000);
        QTRY_VERIFY_WITH_TIMEOUT(rb.state() == QProcess::NotRunning, 15000);
        QCOMPARE(rb.exitStatus(), QProcess::NormalExit);
        QCOMPARE(rb.exitCode(), 0);
        // Gives a last ACK that did get through the time to reach the sender before its state is
        // judged.
        QTest::qWait(200);
        if (!ended()) {
            QCOMPARE(sender.stage(), int(Ymodem::StageFinished));
            sender.stopTransmit();
        } else {
            QCOMPARE(status.last().first().value<YmodemFileTransmit::Status>(), YmodemFileTransmit::StatusFinish);
        }
        QCOMPARE(readFile(QDir(out.path()).filePath(QFileInfo(path).fileName())), data);
    }

    // Our sender to lrzsz's receiver over a faulty line: whatever the line does,
    // the transfer ends with the exact file stored or is reported failed.
    void sendOverLossyLine_data()
    {
        QTest::addColumn<unsigned>("seed");
        QTest::addColumn<int>("size");
        QTest::addColumn<LossyProxy::Faults>("toReceiver");
        QTest::addColumn<LossyProxy::Faults>("toSender");
        QTest::addColumn<bool>("mustFinish");
        const LossyProxy::Faults none;
        LossyProxy::Faults drop;
        drop.dropPercent = 12;
        LossyProxy::Faults cut;
        cut.cutPercent = 12;
        LossyProxy::Faults twice;
        twice.doublePercent = 25;
        LossyProxy::Faults late;
        late.delayPercent = 25;
        // Delays stay well below the 1.5 s after which the sender repeats itself, so a late answer
        // still arrives within its period.
        late.maxDelayMs = 400;
        LossyProxy::Faults all;
        all.dropPercent = 5;
        all.cutPercent = 5;
        all.doublePercent = 10;
        all.delayPercent = 10;
        all.maxDelayMs = 400;
        LossyProxy::Faults answers = all;
        answers.cutPercent = 0;
        QTest::newRow("clean line") << 1u << 20000 << none << none << true;
        QTest::newRow("clean line, 100 bytes") << 2u << 100 << none << none << true;
        // Doubled or late answers lose nothing, so those rows must finish. Dropped or cut bytes
        // may use up the sender's retries, so there a reported failure is accepted.
        for (unsigned seed : {11u, 12u}) {
            QTest::addRow("answers dropped %u", seed) << seed << 9000 << none << drop << false;
            QTest::addRow("answers doubled %u", seed) << seed << 9000 << none << twice << true;
            QTest::addRow("answers late %u", seed) << seed << 9000 << none << late << true;
            QTest::addRow("packets dropped %u", seed) << seed << 9000 << drop << none << false;
            QTest::addRow("packets cut %u", seed) << seed << 9000 << cut << none << false;
            QTest::addRow("everything %u", seed) << seed << 9000 << all << answers << false;
            QTest::addRow("everything, 100 bytes %u", seed) << seed << 100 << all << answers << false;
        }
    }
    void sendOverLossyLine()
    {
        QFETCH(unsigned, seed);
        QFETCH(int, size);
        QFETCH(LossyProxy::Faults, toReceiver);
        QFETCH(LossyProxy::Faults, toSender);
        QFETCH(bool, mustFinish);
        LossyProxy line(seed, toReceiver, toSender);
        QVERIFY(line.ok());
        QTemporaryDir in;
        QTemporaryDir out;
        const QByteArray data = patterned(size);
        const QString path = writeFile(in.path(), "image.bin", data);

        QProcess rb;
        rb.setWorkingDirectory(out.path());
        rb.setStandardInputFile(line.receiverPort());
        rb.setStandardOutputFile(line.receiverPort());
        // For debugging a transfer: TF_RB_LOG=<file> keeps rb's account of it.
        rb.setStandardErrorFile(qEnvironmentVariable("TF_RB_LOG", QProcess::nullDevice()));
        rb.start("rb", {"--ymodem", "-b", "-vv"});
        QVERIFY(rb.waitForStarted(5000));

        YmodemFileTransmit sender;
        // A re-send after 1.5 s of silence: rb takes an EOT only after a second of quiet.
        sender.setTimeDivide(149);
        QSignalSpy status(&sender, &YmodemFileTransmit::transmitStatus);
        auto ended = [&status] {
            if (status.isEmpty())
                return false;
            const auto last = status.last().first().value<YmodemFileTransmit::Status>();
            return last != YmodemFileTransmit::StatusEstablish && last != YmodemFileTransmit::StatusTransfer;
        };
        sender.setPortName(line.senderPort(), 380400);
        sender.setFileName(path);
        QVERIFY(sender.startTransmit());
        // rb can lose its last ACK as it exits (see sendToRb): a sender that waits for
        // it then fails, which is what the line shows.
        int stageWhenRbEnded = -1;
        QElapsedTimer clock;
        clock.start();
        while (!ended() && clock.elapsed() < 90000) {
            // Waiting this way keeps the event loop running, which the sender and the proxy may
            // need to make progress.
            QTest::qWait(20);
            if (stageWhenRbEnded < 0 && rb.state() == QProcess::NotRunning)
                stageWhenRbEnded = sender.stage();
        }
        QVERIFY(ended());
        const auto outcome = status.last().first().value<YmodemFileTransmit::Status>();
        // Taken before kill(), which would turn a regular exit into a crash exit.
        const bool rbDone = rb.state() == QProcess::NotRunning && rb.exitStatus() == QProcess::NormalExit
                            && rb.exitCode() == 0;
        rb.kill();
        rb.waitForFinished(3000);
        const QByteArray stored = readFile(QDir(out.path()).filePath("image.bin"));
        qInfo("seed %u: %d faults, status %d, stored %s", seed, line.faultsApplied(), int(outcome),
              stored == data ? "exact" : "different");
        // Holds for every row: a reported finish promises that the stored file is the same byte
        // for byte.
        if (outcome == YmodemFileTransmit::StatusFinish)
            QVERIFY2(stored == data, "a different file was reported as sent");
        // A clean or merely slow line may end without a finish in one case: rb exited normally,
        // the sender was waiting for the answer to its closing block, and the file is exact.
        if (mustFinish && outcome != YmodemFileTransmit::StatusFinish) {
            QVERIFY(rbDone);
            QCOMPARE(stageWhenRbEnded, int(Ymodem::StageFinished));
            QCOMPARE(stored, data);
        }
    }

    // Our sender to the simulated controller in its own process, over a faulty line:
    // its receiver keeps the exact file or nothing, and the sender says which.
    void sendOverLossyLineToSimulator_data()
    {
        QTest::addColumn<unsigned>("seed");
        QTest::addColumn<int>("size");
        // Seed 0 is the mark for a line without faults, and the test demands a finish just for
        // that row.
        QTest::newRow("clean line") << 0u << 5000;
        for (unsigned seed : {21u, 22u, 23u, 24u, 26u, 27u, 28u, 29u})
            QTest::addRow("everything %u", seed) << seed << 5000;
        QTest::newRow("everything, 100 bytes") << 25u << 100;
    }
    void sendOverLossyLineToSimulator()
    {
        QFETCH(unsigned, seed);
        QFETCH(int, size);
        LossyProxy::Faults faults;
        if (seed != 0) {
            faults.dropPercent = 5;
            faults.cutPercent = 5;
            faults.doublePercent = 10;
            faults.delayPercent = 10;
            faults.maxDelayMs = 400;
        }
        LossyProxy::Faults answers = faults;
        // Towards the sender the same faults apply except for cutting.
        answers.cutPercent = 0;
        QTemporaryDir in;
        QTemporaryDir slotDir;
        QProcess sim;
        // The controller runs as a separate program, so the test learns about it just from its
        // output and its slot folder.
        sim.start(TF_CONTROLLER_SIM, {"--serial", "--ymodem", "--slots", slotDir.path()});
        QVERIFY(sim.waitForStarted(5000));
        QTRY_VERIFY_WITH_TIMEOUT(sim.canReadLine(), 5000);
        const QString line0 = QString::fromLocal8Bit(sim.readLine()).trimmed();
        QVERIFY2(line0.startsWith("serial "), qPrintable(line0));
        // The first output line is "serial " followed by the port, so the port starts at character
        // 7. The proxy then uses that port as its receiving side.
        LossyProxy line(seed, faults, answers, line0.mid(7));
        QVERIFY(line.ok());
        const QByteArray data = patterned(size);
        const QString path = writeFile(in.path(), "image.bin", data);

        YmodemFileTransmit sender;
        sender.setTimeDivide(149);
        QSignalSpy status(&sender, &YmodemFileTransmit::transmitStatus);
        auto ended = [&status] {
            if (status.isEmpty())
                return false;
            const auto last = status.last().first().value<YmodemFileTransmit::Status>();
            return last != YmodemFileTransmit::StatusEstablish && last != YmodemFileTransmit::StatusTransfer;
        };
        sender.setPortName(line.senderPort(), 380400);
        sender.setFileName(path);
        QVERIFY(sender.startTransmit());
        QTRY_VERIFY_WITH_TIMEOUT(ended(), 90000);
        const auto outcome = status.last().first().value<YmodemFileTransmit::Status>();
        // Lets the controller deal with what is still on the line before it is killed and its
        // folder is read.
        QTest::qWait(300);
        sim.kill();
        sim.waitForFinished(3000);
        const QString storedPath = QDir(slotDir.path()).filePath("image.bin");
        qInfo("seed %u: %d faults, status %d, stored %s", seed, line.faultsApplied(), int(outcome),
              !QFile::exists(storedPath) ? "nothing" : readFile(storedPath) == data ? "exact" : "different");
        // Whatever the line did, the controller never keeps a different file.
        QVERIFY(!QFile::exists(storedPath) || readFile(storedPath) == data);
        // This does not hold the other way round: the file may be stored exactly while the sender
        // reports a failure, because the controller's last answers got lost.
        if (outcome == YmodemFileTransmit::StatusFinish)
            QCOMPARE(readFile(storedPath), data);
        if (seed == 0)
            QCOMPARE(int(outcome), int(YmodemFileTransmit::StatusFinish));
    }

    // lrzsz's sender to the simulator's receiver.
    void receiveFromSb_data()
    {
        QTest::addColumn<int>("size");
        QTest::newRow("3000 bytes") << 3000;
        QTest::newRow("empty") << 0;
    }
    void receiveFromSb()
    {
        QFETCH(int, size);
        QTemporaryDir dir;
        QTemporaryDir slotDir;
        SimRunner sim;
        sim.controller().setSlotFolder(slotDir.path());
        const QString port = sim.startSerial();
        QVERIFY(!port.isEmpty());
        const QByteArray data = patterned(size);
        const QString path = writeFile(dir.path(), QString("sent%1.bin").arg(size), data);

        QProcess sb;
        sb.setStandardInputFile(port);
        sb.setStandardOutputFile(port);
        sb.start("sb", {"--ymodem", "-q", path});
        QVERIFY(sb.waitForStarted(5000));
        // sb is already running when the simulator switches to YMODEM, and the receiver's first
        // prompt then gets the transfer going.
        sim.startSerialYmodem();
        QVERIFY(sb.waitForFinished(30000));
        QCOMPARE(sb.exitCode(), 0);
        // sb can exit before the simulator has dealt with the end of the session, so the file is
        // read only once the simulator has left YMODEM.
        QTRY_VERIFY_WITH_TIMEOUT(!sim.serialInYmodem(), 10000);
        QCOMPARE(readFile(QDir(slotDir.path()).filePath(QFileInfo(path).fileName())), data);
    }

    // The whole download: start frame, hand-over, transfer, slot file on the controller.
    void senderDownloadsToSimulator()
    {
        QTemporaryDir dir;
        SimRunner sim;
        sim.controller().setSlotFolder(dir.path());
        const QString port = sim.startSerial();
        QVERIFY(SerialPort::instance()->openPort(port, 380400, 3000));
        const QByteArray data = patterned(3000);
        const QString path = writeFile(dir.path(), "user.bin", data);

        // Made on the heap so that it can be deleted before the end of the test, where the return
        // of the shared port is checked.
        auto* sender = new YModemSender;
        sender->setTimings(1000, 3000, 200);
        QSignalSpy completed(sender, &BaseFileSender::completed);
        QSignalSpy progress(sender, &BaseFileSender::progress);
        sender->start(path, 2, 3);
        QVERIFY(completed.wait(30000));
        // The first argument of completed() is true for an error, so false means that the download
        // went through.
        QCOMPARE(completed.first().at(0).toBool(), false);
        QCOMPARE(progress.last().first().toInt(), 100);
        // The controller names the file after its slot, so it does not clash with user.bin in the
        // same folder.
        QCOMPARE(readFile(QDir(dir.path()).filePath("slot3.bin")), data);
        const ControllerSim::YmodemRequest request = sim.controller().lastYmodemRequest();
        QCOMPARE(request.size, quint32(3000));
        QCOMPARE(request.slot, 3);
        unsigned char sum = 0;
        // The start frame announces the sum of all file bytes modulo 256; the cast back to one
        // byte does the wrapping.
        for (char byte : data)
            sum = static_cast<unsigned char>(sum + quint8(byte));
        QCOMPARE(request.sum, sum);
        delete sender;
        // The studio's own serial link comes back after the hand-over.
        QTRY_VERIFY_WITH_TIMEOUT(SerialPort::instance()->isOpen(), 5000);
        SerialPort::instance()->closePort();
    }

    // The controller answers the second start frame and then falls silent: the
    // stall is reported as the device's silence, not as the user's cancel.
    void stallIsNoResponse()
    {
        PtyPair pty;
        QVERIFY(pty.ok());
        QVERIFY(pty.openB());
        QVERIFY(SerialPort::instance()->openPort(pty.a(), 380400, 3000));
        QTemporaryDir dir;
        const QString path = writeFile(dir.path(), "user.bin", patterned(3000));

        YModemSender sender;
        sender.setTimings(300, 500, 100);
        QSignalSpy completed(&sender, &BaseFileSender::completed);
        sender.start(path, 2, 1);
        QByteArray seen;
        // The first start frame is left unanswered on purpose. 40 bytes are two frames of 20, so
        // the sender has repeated itself once.
        QTRY_VERIFY_WITH_TIMEOUT((seen += pty.readB()).size() >= 40, 5000);
        QCOMPARE(seen.size(), 40);
        // Byte 8 is taken from the frame itself, so this compares all the other bytes with a frame
        // built for 3000 bytes and slot 1.
        QCOMPARE(seen.left(20).toHex(), protocol::makeYmodemStartFrame(2, 3000, seen[8], 1).toHex());
        QByteArray answer = protocol::makeFrame(protocol::CmdYmodemStart);
        pty.writeB(protocol::finishFrame(answer, false));
        QVERIFY(completed.wait(10000));
        QCOMPARE(completed.first().at(0).toBool(), true);
        QCOMPARE(completed.first().at(1).toString(), QString("设备无反馈"));
        // A timer still running could report the end a second time; after 300 ms there must still
        // be a single report.
        QTest::qWait(300);
        QCOMPARE(completed.size(), 1);
    }

    // An answer with another command byte is no go-ahead: the start frame goes out again.
    // Of two frames in one chunk only the first is looked at until more bytes arrive.
    void startAnswers()
    {
        PtyPair pty;
        QVERIFY(pty.ok());
        QVERIFY(pty.openB());
        QVERIFY(SerialPort::instance()->openPort(pty.a(), 380400, 3000));
        QTemporaryDir dir;
        const QString path = writeFile(dir.path(), "user.bin", patterned(100));
        YModemSender sender;
        sender.setTimings(400, 3000, 100);
        QSignalSpy completed(&sender, &BaseFileSender::completed);
        sender.start(path, 1, 2);
        QByteArray first;
        QTRY_VERIFY_WITH_TIMEOUT((first += pty.readB()).size() >= 20, 2000);
        QCOMPARE(first.size(), 20);
        const QByteArray other = protocol::finishFrame(protocol::makeFrame(0xF7), false);
        const QByteArray go = protocol::finishFrame(protocol::makeFrame(protocol::CmdYmodemStart), false);
        // Both frames go out in one write so that they can reach the sender as one chunk, the
        // unrelated one in front.
        pty.writeB(other + go);
        // Still announcing: the go-ahead waits behind the other frame, the port stays the studio's.
        QTest::qWait(250);
        QVERIFY(SerialPort::instance()->isOpen());
        QByteArray seen;
        // These 20 bytes are the repeated start frame, which shows that the unrelated answer was
        // not taken as consent.
        QTRY_VERIFY_WITH_TIMEOUT((seen += pty.readB()).size() >= 20, 2000);
        QCOMPARE(seen.size(), 20);
        QVERIFY(SerialPort::instance()->isOpen());
        // The next arrival lets the waiting go-ahead through: the port is handed over.
        pty.writeB(QByteArray(1, '\0'));
        // The shared port is closed so that the transfer can open the same device itself. That
        // makes the closing the visible sign of the hand-over.
        QTRY_VERIFY_WITH_TIMEOUT(!SerialPort::instance()->isOpen(), 2000);
        QCOMPARE(completed.size(), 0);
    }

    void noAnswerAfterFourStartFrames()
    {
        PtyPair pty;
        QVERIFY(pty.ok());
        QVERIFY(pty.openB());
        QVERIFY(SerialPort::instance()->openPort(pty.a(), 380400, 3000));
        QTemporaryDir dir;
        const QString path = writeFile(dir.path(), "user.bin", patterned(100));
        YModemSender sender;
        sender.setTimings(100, 500, 100);
        QSignalSpy completed(&sender, &BaseFileSender::completed);
        sender.start(path, 2, 1);
        QVERIFY(completed.wait(5000));
        QCOMPARE(completed.first().at(1).toString(), QString("设备无反馈"));
        // Allows the last frame to travel through the terminal pair, and a fifth one to show up if
        // it were sent.
        QTest::qWait(50);
        QCOMPARE(pty.readB().size(), 4 * 20);
        SerialPort::instance()->closePort();
    }

    // A name block 0 cannot hold is refused before anything is sent.
    void nameTooLongSendsNothing()
    {
        PtyPair pty;
        QVERIFY(pty.ok());
        QVERIFY(pty.openB());
        QVERIFY(SerialPort::instance()->openPort(pty.a(), 380400, 3000));
        QTemporaryDir dir;
        // 124 + 4 = 128 characters fill block 0 completely and leave no room for the zero byte and
        // the size. The 120 characters below fit: 120 + 1 + 3 digits = 124.
        const QString path = writeFile(dir.path(), QString(124, 'n') + ".bin", patterned(100));
        QVERIFY(YmodemFileTransmit::headerData(path, 100).isEmpty());
        QVERIFY(!YmodemFileTransmit::headerData(QString(120, 'n'), 100).isEmpty());
        YModemSender sender;
        QSignalSpy completed(&sender, &BaseFileSender::completed);
        sender.start(path, 2, 1);
        // Checked without waiting, so the refusal has to be reported from inside start() itself.
        QCOMPARE(completed.size(), 1);
        QCOMPARE(completed.first().at(0).toBool(), true);
        QTest::qWait(200);
        QVERIFY(pty.readB().isEmpty());
        SerialPort::instance()->closePort();
    }
};

QTEST_GUILESS_MAIN(TestYmodem)
#include "tst_ymodem.moc"

/*
 * Feeds packet sequences to the simulated vision module and checks the status of each reply and
 * whether an image reaches the sink. A flash runs as header, numbered data packets from 1, then an
 * end packet carrying the next number. The helpers build headers that are right by default and can
 * be made wrong in one field, so each refusal can be provoked separately.
 */
#include "visionmodulesim.h"

#include <QtEndian>
#include <QtTest>

namespace {

using Module = VisionModuleSim;

// Exactly 16 bytes: shorter text is filled up with zeros, longer text is cut off. "K210_CARD" gets
// seven zeros.
QByteArray field(const QByteArray& p_text)
{
    return p_text.leftJustified(16, '\0', true);
}

// The payload is 44 bytes: two 16-byte fields, then address, length and CRC as little-endian
// 32-bit numbers. A length or CRC of 0 means "work it out from p_image", so a literal 0 cannot be
// sent for either.
QByteArray header(const QByteArray& p_image, const QByteArray& p_kind = "K210_CARD",
    const QByteArray& p_board = "bit_mic", quint32 p_address = 0x300000, quint32 p_length = 0, quint32 p_crc = 0)
{
    QByteArray numbers(12, '\0');
    qToLittleEndian<quint32>(p_address, numbers.data());
    qToLittleEndian<quint32>(p_length ? p_length : quint32(p_image.size()), numbers.data() + 4);
    qToLittleEndian<quint32>(p_crc ? p_crc : Module::crc32(p_image), numbers.data() + 8);
    return Module::packet(Module::Header, 0, field(p_kind) + field(p_board) + numbers);
}

// The statuses of the replies in p_replies, in order.
QList<int> statuses(const QByteArray& p_replies)
{
    QList<int> result;
    // Each reply takes 10 bytes with its status at offset 5; an incomplete reply at the end is
    // left out.
    for (int at = 0; at + 10 <= p_replies.size(); at += 10)
        result << quint8(p_replies[at + 5]);
    return result;
}

}

// The simulated vision module refuses what a module must refuse, so that a flash it
// takes is one that checked out.
class TestVisionModule : public QObject
{
    Q_OBJECT

private slots:
    // Statuses as the rows use them: 0 taken, 1 damaged, 2 out of sequence, 3 contents do not
    // agree with the header, 4 header refused.
    void answersEachPacket_data()
    {
        QTest::addColumn<QList<QByteArray>>("packets");
        QTest::addColumn<QList<int>>("replies");
        QTest::addColumn<bool>("stored");

        // 12 bytes * 500 = 6000, which splits into packets of 4096 and 1904 bytes.
        const QByteArray image = QByteArray("model bytes ").repeated(500);
        const QByteArray first = image.left(4096), second = image.mid(4096);
        const auto data
            = [](quint16 p_seq, const QByteArray& p_bytes) { return Module::packet(Module::Data, p_seq, p_bytes); };
        const auto end = [](quint16 p_seq) { return Module::packet(Module::End, p_seq, QByteArray()); };
        QByteArray damaged = data(1, first);
        // One bit is changed after packing. The module must answer 1 and still take the intact
        // packet with the same number next.
        damaged[100] = char(damaged[100] ^ 0x01);

        QTest::newRow("whole image") << QList<QByteArray>{header(image), data(1, first), data(2, second), end(3)}
                                     << QList<int>{0, 0, 0, 0} << true;
        // The repeat is answered with 0 like the first, but must not be stored again: the image
        // has to come out at 6000 bytes, not 10096.
        QTest::newRow("repeated packet kept once")
            << QList<QByteArray>{header(image), data(1, first), data(1, first), data(2, second), end(3)}
            << QList<int>{0, 0, 0, 0, 0} << true;
        QTest::newRow("damaged packet asked again")
            << QList<QByteArray>{header(image), damaged, data(1, first), data(2, second), end(3)}
            << QList<int>{0, 1, 0, 0, 0} << true;
        QTest::newRow("noise before a packet")
            << QList<QByteArray>{"KF\xff\xff noise K", header(image)} << QList<int>{0} << false;
        QTest::newRow("data before a header") << QList<QByteArray>{data(1, first)} << QList<int>{2} << false;
        QTest::newRow("skipped packet") << QList<QByteArray>{header(image), data(2, second)} << QList<int>{0, 2}
                                        << false;
        // The header itself is taken; the wrong CRC comes to light at the end packet, when all
        // data has arrived.
        const QByteArray otherCrc = header(image, "K210_CARD", "bit_mic", 0, 0, 0x1234);
        QTest::newRow("image CRC differs") << QList<QByteArray>{otherCrc, data(1, first), data(2, second), end(3)}
                                           << QList<int>{0, 0, 0, 3} << false;
        QTest::newRow("image shorter than its header")
            << QList<QByteArray>{header(image), data(1, first), end(2)} << QList<int>{0, 0, 3} << false;
        // The header announces 4096 bytes. The second packet would make it 6000 and is refused at
        // once, without waiting for an end packet.
        QTest::newRow("data beyond its header")
            << QList<QByteArray>{header(first), data(1, first), data(2, second)} << QList<int>{0, 0, 3} << false;
        QTest::newRow("unknown kind") << QList<QByteArray>{header(image, "K210_OTHER")} << QList<int>{4} << false;
        QTest::newRow("other board") << QList<QByteArray>{header(image, "K210_CARD", "bit_cam")} << QList<int>{4}
                                     << false;
        // 6000 bytes starting 100 before the end of the flash do not fit, so the header is already
        // refused.
        QTest::newRow("beyond the flash")
            << QList<QByteArray>{header(image, "K210_CARD", "bit_mic", Module::kFlashSize - 100)} << QList<int>{4}
            << false;
    }
    // Each pass starts with a new module, since sequence number and collected data carry over from
    // packet to packet.
    void answersEachPacket()
    {
        QFETCH(QList<QByteArray>, packets);
        QFETCH(QList<int>, replies);
        QFETCH(bool, stored);
        // Byte by byte and packet by packet give the same answers.
        for (const bool byteWise : {false, true}) {
            Module module;
            QList<Module::Image> images;
            module.setImageSink([&](const Module::Image& p_image) { images << p_image; });
            QByteArray answers;
            for (const QByteArray& packet : packets) {
                if (!byteWise) {
                    answers += module.feed(packet);
                    continue;
                }
                for (char byte : packet)
                    answers += module.feed(QByteArray(1, byte));
            }
            QCOMPARE(statuses(answers), replies);
            // Counts the calls of the sink: one for a complete image, none after a refusal or an
            // unfinished sequence.
            QCOMPARE(images.size(), stored ? 1 : 0);
            if (stored) {
                QCOMPARE(images.at(0).kind, QString("K210_CARD"));
                QCOMPARE(images.at(0).address, quint32(0x300000));
                QCOMPARE(images.at(0).data, QByteArray("model bytes ").repeated(500));
            }
        }
    }
};

QTEST_GUILESS_MAIN(TestVisionModule)
#include "tst_visionmodule.moc"

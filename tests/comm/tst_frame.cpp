/*
 * Pins down the byte layout of what protocol builds and parses, and checks that FrameReader cuts
 * the right frames out of a byte stream. A frame here has 20 bytes: the magic "qz", the command in
 * byte 2, the sequence number in byte 18 and the checksum in byte 19. The sequence counter is
 * shared by the whole process, so a test that depends on it first brings it to a known value or
 * compares the numbers taken before and after. Most expected values are written out as hex, so a
 * change of layout shows up as a differing byte.
 */
#include "framereader.h"
#include "protocol.h"

#include <QtTest>

namespace {

// Builds a complete frame with a number chosen by the caller, without drawing on the shared
// counter. The number must be in place before finishFrame runs because the checksum covers byte
// 18; passing false keeps finishFrame from putting another number there.
QByteArray frameWith(unsigned char command, unsigned char sequence)
{
    QByteArray frame = protocol::makeFrame(command);
    frame[18] = char(sequence);
    return protocol::finishFrame(frame, false);
}

// XOR with a non-zero constant changes the byte whatever it held, so the result differs from the
// input in exactly one place. The array is taken by value, which leaves the caller's frame intact
// for further rows.
QByteArray corrupt(QByteArray bytes, int at)
{
    bytes[at] = char(bytes[at] ^ 0x5A);
    return bytes;
}

}  // namespace

// Qt Test calls every private slot as a test, and a slot with a matching _data slot once per row
// of its table. The class has no fields, so the tests share nothing but the counter inside
// protocol.
class TestFrame : public QObject
{
    Q_OBJECT

private slots:
    // Numbers run from 1 to 125 and then wrap to 1, so 0 is never handed out. Different builders
    // are used on purpose: they all draw from the same counter, and each takes exactly one number
    // per frame.
    void sequenceRunsOneTo125()
    {
        // Other tests in this process may have taken numbers: align to the next 1 first.
        while (protocol::nextSequence() != 125) {}
        QCOMPARE(quint8(protocol::makeServoInfoRequest()[18]), quint8(1));
        for (int expected = 2; expected <= 125; ++expected) {
            const QByteArray frame = protocol::makeFirmwareInfoRequest();
            QCOMPARE(quint8(frame[18]), quint8(expected));
        }
        // The loop above ended on 125, so this frame is the one that shows the wrap.
        QCOMPARE(quint8(protocol::makeNoteFrame(1, 2)[18]), quint8(1));
    }

    // The checksum is the complement of a sum, so zero bytes give 0xFF and not 0. With false no
    // number is written to byte 18 either; a number there would change the result.
    void checksumOfZeroBytesIsFF()
    {
        QByteArray frame(20, '\0');
        QCOMPARE(quint8(protocol::finishFrame(frame, false)[19]), quint8(0xFF));
    }

    // The start frame keeps byte 18 at 0 and leaves the counter alone. Taking a number before and
    // after shows this: the two must be direct neighbours, for instance 40 and 41, or 125 and 1.
    void ymodemStartFrameTakesNoSequence()
    {
        const unsigned char before = protocol::nextSequence();
        const QByteArray frame = protocol::makeYmodemStartFrame(2, 3000, 0x5C, 3);
        QCOMPARE(frame.size(), 20);
        // 3000 is 0x0BB8 and appears low byte first as b80b. The last byte is computed from the
        // frame itself, so this line proves only the layout; the checkFrame call below covers the
        // checksum.
        QCOMPARE(frame.toHex(), QByteArray("717af602b80b00005c030000000000000000") + QByteArray("00")
                                    + QByteArray::number(protocol::frameChecksum(frame), 16).rightJustified(2, '0'));
        QCOMPARE(quint8(frame[18]), quint8(0));
        const unsigned char after = protocol::nextSequence();
        QCOMPARE(after, static_cast<unsigned char>(before == 125 ? 1 : before + 1));
        QCOMPARE(protocol::checkFrame(frame), protocol::FrameCheck::Ok);
    }

    void builders_data()
    {
        QTest::addColumn<QByteArray>("built");
        QTest::addColumn<QByteArray>("expected");
        // The two bytes after the magic hold the length, low byte first, of all that follows them:
        // 01 65 0a is 3 bytes with an empty payload, and two payload bytes make it 5. These frames
        // vary in length, unlike the 20-byte ones.
        QTest::newRow("var frame, empty payload") << protocol::makeVarFrame(1, 101, QByteArray(), 0)
                                                  << QByteArray::fromHex("717a030001650a");
        QTest::newRow("var frame with payload") << protocol::makeVarFrame(2, 53, QByteArray::fromHex("0132"), 0)
                                                << QByteArray::fromHex("717a05000235" "0132" "0a");
        QTest::newRow("servo read") << protocol::makeServoReadPacket(7) << QByteArray::fromHex("0200000701000000000000");
        QTest::newRow("servo enable") << protocol::makeServoEnablePacket(3, 1) << QByteArray::fromHex("0200010302010000");
        // The position sits in bytes 5 and 6, low byte first, and falls as the angle rises: 0
        // gives 0x0200 = 512, 90 gives 0x00F5 = 245 and -90 gives 0x030A = 778.
        QTest::newRow("angle 0") << protocol::makeServoAnglePacket(1, 0) << QByteArray::fromHex("02000101010002ff0300");
        QTest::newRow("angle 90") << protocol::makeServoAnglePacket(1, 90) << QByteArray::fromHex("0200010101f500ff0300");
        QTest::newRow("angle -90") << protocol::makeServoAnglePacket(1, -90) << QByteArray::fromHex("02000101010a03ff0300");
        QTest::newRow("action mode") << protocol::makeActionModePacket(4) << QByteArray::fromHex("050004");
    }
    void builders()
    {
        QFETCH(QByteArray, built);
        QFETCH(QByteArray, expected);
        // Comparing the hex text instead of the raw bytes makes a failure readable.
        QCOMPARE(built.toHex(), expected.toHex());
    }

    // The enabled servos become a bit mask starting at byte 3, with bit id - 1 for each id. Id 1
    // sets bit 0 (01 in the first byte) and id 20 sets bit 19 (08 in the third), while id 2 is
    // present but false and sets nothing.
    void batchServoPacket()
    {
        QMap<int, bool> enabled{{1, true}, {2, false}, {20, true}};
        QList<int> positions;
        for (int i = 0; i < 20; ++i)
            positions << 500 + i;
        const QByteArray packet = protocol::makeBatchServoPacket(enabled, 30, 5, positions);
        // The size is fixed however many positions are given: 13 bytes of header, then two bytes
        // per position. 22 positions end at 13 + 44 = 57 and still fit into 58; 23 would need 59.
        QCOMPARE(packet.size(), 58);
        QCOMPARE(packet.left(13).toHex(), QByteArray("020050010008000000" "1e00" "0500"));
        QCOMPARE(quint8(packet[13]), quint8(500 & 0xFF));
        // Position i has its low byte at 13 + 2 * i and its high byte at 14 + 2 * i, so the
        // twentieth value, 519, has its high byte 2 at index 52.
        QCOMPARE(quint8(packet[14 + 2 * 19]), quint8((519 >> 8) & 0xFF));

        QList<int> full;
        for (int i = 0; i < 22; ++i)
            full << i;
        QCOMPARE(protocol::makeBatchServoPacket(enabled, 1, 1, full).size(), 58);
        // 23 positions have no room: nothing is built, so nothing is sent.
        full << 22;
        // This must come before the call that warns. It also demands the warning: Qt Test fails
        // the test if no matching message arrives.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("makeBatchServoPacket"));
        QVERIFY(protocol::makeBatchServoPacket(enabled, 1, 1, full).isEmpty());
    }

    // Values are merged into the map the caller passes in, so entries that a reply doesn't update
    // survive. A reply one byte short changes nothing at all.
    void servoInfo()
    {
        QMap<int, int> values{{3, 77}};
        QByteArray reply = frameWith(0x65, 1);
        protocol::parseServoInfo(reply.left(19), values);
        QCOMPARE(values, (QMap<int, int>{{3, 77}}));
        for (int id = 1; id <= 8; ++id) {
            // Servo id has its low byte at 3 + 2 * (id - 1). The low byte 0xAC for servo 3 marks a
            // reading to skip, so its old value 77 must stay. Servo 8 uses bytes 17 and 18, which
            // overwrites the sequence number; the checksum isn't renewed, so the parser can't
            // depend on it.
            reply[3 + 2 * (id - 1)] = char(id == 3 ? 0xAC : id * 10);
            reply[4 + 2 * (id - 1)] = 0;
        }
        protocol::parseServoInfo(reply, values);
        QCOMPARE(values.value(3), 77);
        QCOMPARE(values.value(1), 10);
        QCOMPARE(values.value(8), 80);
    }

    // A reply counts only with exactly 64 bytes and a colon in byte 3. The 20 values are signed
    // 16-bit numbers starting at byte 17, so FF FF there reads as -1 and not 65535.
    void servoValues_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<int>("count");
        QByteArray good(64, '\0');
        good[3] = ':';
        good[17] = char(0xFF);
        good[18] = char(0xFF);
        QTest::newRow("64 bytes") << good << 20;
        QTest::newRow("63 bytes") << good.left(63) << 0;
        QTest::newRow("65 bytes") << good + QByteArray(1, '\0') << 0;
        QTest::newRow("no colon") << QByteArray(64, '\0') << 0;
    }
    void servoValues()
    {
        QFETCH(QByteArray, reply);
        QFETCH(int, count);
        QList<int> values;
        protocol::parseServoValues(reply, values);
        QCOMPARE(values.size(), count);
        if (count)
            QCOMPARE(values.first(), -1);
    }

    // Replies too short for their fields count as no matching reply.
    void shortReplies_data()
    {
        QTest::addColumn<QString>("parser");
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("firmware 15") << "firmware" << 15 << true;
        QTest::newRow("firmware 14") << "firmware" << 14 << false;
        QTest::newRow("firmware empty") << "firmware" << 0 << false;
        QTest::newRow("var firmware 12") << "varFirmware" << 12 << true;
        QTest::newRow("var firmware 11") << "varFirmware" << 11 << false;
        QTest::newRow("indexed float 9") << "indexedFloat" << 9 << true;
        QTest::newRow("indexed float 8") << "indexedFloat" << 8 << false;
        QTest::newRow("query 7") << "query" << 7 << true;
        QTest::newRow("query 6") << "query" << 6 << false;
        QTest::newRow("var value 7") << "varValue" << 7 << true;
        QTest::newRow("var value 6") << "varValue" << 6 << false;
    }
    // Each parser is tried at its shortest accepted length and one byte below it.
    void shortReplies()
    {
        QFETCH(QString, parser);
        QFETCH(int, length);
        QFETCH(bool, accepted);
        // Byte 3 is 0x0f so that the query rows match the sub-command asked for and can fail only
        // on length.
        QByteArray reply = QByteArray::fromHex("717af9" "0f" "0300" "0102030405060708090a0b0c0d0e0f10");
        reply = reply.left(length);
        QString name = "untouched", version = "untouched";
        int id = -99, value = -99;
        float number = -99;
        bool ok = false;
        if (parser == "firmware")
            ok = protocol::parseFirmwareInfo(reply, name, version);
        else if (parser == "varFirmware")
            ok = protocol::parseVarFirmwareInfo(reply, name, version);
        else if (parser == "indexedFloat")
            ok = protocol::parseIndexedFloat(reply, id, number);
        else if (parser == "query")
            ok = protocol::parseQueryValue(reply, 0x0f, value);
        else
            ok = protocol::parseVarValue(reply, value);
        QCOMPARE(ok, accepted);
        // A refused reply must leave the outputs alone, so callers keep their old values; the odd
        // starting values make a stray write visible.
        if (!accepted) {
            QCOMPARE(name, QString("untouched"));
            QCOMPARE(value, -99);
        }
    }

    // The version is read backwards from bytes 5, 4 and 3, and byte 5 is signed: -1, 2, 7 gives
    // V-1.2.7. The name takes the six bytes from 9 to 14, which is why 15 bytes is the shortest
    // reply accepted.
    void firmwareInfo()
    {
        QByteArray reply = frameWith(0xF9, 4);
        reply[3] = char(7);
        reply[4] = char(2);
        reply[5] = char(-1);
        reply.replace(9, 6, "ZVR19A");
        QString name, version;
        QVERIFY(protocol::parseFirmwareInfo(reply, name, version));
        QCOMPARE(name, QString("ZVR19A"));
        QCOMPARE(version, QString("V-1.2.7"));
    }

    // Byte 3 of the reply names the sub-command it answers, and an answer to another one is
    // refused. The value is signed and low byte first in bytes 5 and 6, so 00 FF is 0xFF00, or
    // -256.
    void queryValueNeedsItsSubCommand()
    {
        QByteArray reply = frameWith(0x16, 9);
        reply[3] = 15;
        reply[5] = char(0x00);
        reply[6] = char(0xFF);
        int value = 0;
        QVERIFY(!protocol::parseQueryValue(reply, 1, value));
        QVERIFY(protocol::parseQueryValue(reply, 15, value));
        QCOMPARE(value, -256);
    }

    void checkFrame_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("result");
        const QByteArray good = frameWith(0x16, 5);
        QTest::newRow("good") << good << int(protocol::FrameCheck::Ok);
        QTest::newRow("empty") << QByteArray() << int(protocol::FrameCheck::TooShort);
        QTest::newRow("19 bytes") << good.left(19) << int(protocol::FrameCheck::TooShort);
        QTest::newRow("21 bytes") << good + "x" << int(protocol::FrameCheck::TooLong);
        // Damaged magic spoils the checksum as well, so these two rows also fix the order of the
        // checks: magic is judged before the checksum.
        QTest::newRow("bad magic 0") << corrupt(good, 0) << int(protocol::FrameCheck::BadMagic);
        QTest::newRow("bad magic 1") << corrupt(good, 1) << int(protocol::FrameCheck::BadMagic);
        // Flipping byte 18 or 19 shows that the sequence number is covered and that the checksum
        // byte itself is compared.
        for (int at : {2, 3, 10, 17, 18, 19})
            QTest::addRow("byte %d flipped", at) << corrupt(good, at) << int(protocol::FrameCheck::BadChecksum);
    }
    void checkFrame()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, result);
        QCOMPARE(int(protocol::checkFrame(bytes)), result);
    }

    // The stream reader hands out exactly the well-formed frames, whatever surrounds them.
    void frameReader_data()
    {
        QTest::addColumn<QList<QByteArray>>("chunks");
        QTest::addColumn<QList<QByteArray>>("frames");
        const QByteArray a = frameWith(0x16, 1);
        const QByteArray b = frameWith(0xF9, 2);
        QTest::newRow("one frame") << QList<QByteArray>{a} << QList<QByteArray>{a};
        QTest::newRow("two in one chunk") << QList<QByteArray>{a + b} << QList<QByteArray>{a, b};
        QTest::newRow("split in three") << QList<QByteArray>{a.left(1), a.mid(1, 10), a.mid(11)} << QList<QByteArray>{a};
        // The noise ends in a "q", the first magic byte, directly before the real one. A reader
        // that dropped both after the failed match would lose the frame.
        QTest::newRow("noise before") << QList<QByteArray>{"xyq" + a} << QList<QByteArray>{a};
        // Twenty bytes counted from the first magic would swallow the first 8 bytes of b. The
        // reader must give up the cut-off frame without discarding the start of the next one.
        QTest::newRow("short frame then good") << QList<QByteArray>{a.left(12) + b} << QList<QByteArray>{b};
        QTest::newRow("bad checksum dropped") << QList<QByteArray>{corrupt(a, 19) + b} << QList<QByteArray>{b};
        QTest::newRow("corrupt body dropped") << QList<QByteArray>{corrupt(a, 7), b} << QList<QByteArray>{b};
        QTest::newRow("magic split across chunks") << QList<QByteArray>{"..q", a.mid(1)} << QList<QByteArray>{a};
        QTest::newRow("only a short frame") << QList<QByteArray>{a.left(19)} << QList<QByteArray>{};
        QTest::newRow("garbage only") << QList<QByteArray>{QByteArray(100, 'q')} << QList<QByteArray>{};
    }
    void frameReader()
    {
        QFETCH(QList<QByteArray>, chunks);
        QFETCH(QList<QByteArray>, frames);
        FrameReader reader;
        QList<QByteArray> got;
        for (const QByteArray& chunk : chunks) {
            reader.append(chunk);
            // One chunk can complete several frames, so take is called until it returns an empty
            // array, which means that no whole frame is left.
            for (QByteArray frame = reader.take(); !frame.isEmpty(); frame = reader.take())
                got << frame;
        }
        QCOMPARE(got, frames);
    }

    // Taking a number is one atomic step: 4000 takes from four threads hit each
    // of the 125 numbers exactly 32 times.
    void sequenceIsSharedAcrossThreads()
    {
        while (protocol::nextSequence() != 125) {}
        // Each thread counts in its own row, so the counter in protocol is the only thing they
        // compete for. Rows have 126 entries so that a number can serve directly as the index;
        // entry 0 must stay at 0.
        QVector<QVector<int>> counts(4, QVector<int>(126, 0));
        QList<QThread*> threads;
        for (int t = 0; t < 4; ++t) {
            threads << QThread::create([&counts, t] {
                for (int i = 0; i < 1000; ++i)
                    ++counts[t][protocol::nextSequence()];
            });
        }
        for (QThread* thread : threads)
            thread->start();
        for (QThread* thread : threads) {
            // QThread::create hands ownership to the caller, and a QThread must not be deleted
            // while it is still running, so wait comes first.
            QVERIFY(thread->wait(10000));
            delete thread;
        }
        QCOMPARE(counts[0][0] + counts[1][0] + counts[2][0] + counts[3][0], 0);
        for (int number = 1; number <= 125; ++number)
            QCOMPARE(counts[0][number] + counts[1][number] + counts[2][number] + counts[3][number], 32);
    }
};

// Runs the tests under a QCoreApplication, without a display. The moc include after it is needed
// because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestFrame)
#include "tst_frame.moc"

/*
 * Runs hidCommuncation against a simulated device and compares the frames that reach it, and the
 * replies that come back, with fixed bytes. Commands go out through sendCommand or request and
 * files through sendFile, whose result arrives later as the sendFileCompleted signal. The
 * simulated device records the frames and can be told to fall silent or to seem unplugged. A
 * command frame starts with its type, a 16-bit sequence number with the low byte first, and the
 * payload length.
 */
#include "controllersim.h"
#include "hidcommuncation.h"
#include "hidpacket.h"
#include "queuedspy.h"
#include "simhiddevice.h"

#include <QtTest>

namespace {

// Gives a command payload that starts with 08 00 and then counts upward, so a shifted or lost byte
// shows. The length must be at least 1, since byte 0 is written without a check.
QByteArray payload(int length)
{
    QByteArray bytes(length, '\0');
    bytes[0] = 0x08;
    for (int i = 2; i < length; ++i)
        bytes[i] = char(i);
    return bytes;
}

// Going through quint8 matters: a plain char can be negative, and its sign bits would spill over
// the other byte.
quint16 sequenceOf(const QByteArray& frame)
{
    return quint16(quint8(frame[1]) | quint8(frame[2]) << 8);
}

}  // namespace

// Every test, and every data row, gets a new device and a new hidCommuncation instance from init.
// The controller and the slot folder live as long as the test object, so settings such as the
// firmware version carry over to later tests.
class TestHid : public QObject
{
    Q_OBJECT

    ControllerSim m_controller;
    // Belongs to the current test only and is valid from init to cleanup.
    SimHidDevice* m_device = nullptr;
    QTemporaryDir m_slots;

    hidCommuncation* hid() { return hidCommuncation::instance(); }

private slots:
    // The order matters: the device needs the controller, the instance needs the device, and open
    // needs the instance. The small read wait cap keeps the simulated reads short.
    void init()
    {
        m_controller.setSlotFolder(m_slots.path());
        m_device = new SimHidDevice(&m_controller);
        m_device->setReadWaitCap(5);
        hidCommuncation::createInstance(m_device);
        QVERIFY(hid()->open());
    }
    // The test never deletes the device itself; it only drops its pointer once the instance is
    // gone.
    void cleanup()
    {
        hidCommuncation::destroyInstance();
        m_device = nullptr;
    }

    // A report is one leading zero byte, the 4-byte header, the payload and one checksum byte. So
    // 59 payload bytes give 1 + 4 + 59 + 1 = 65 and 2 bytes give 8. One byte more than 59 builds
    // no frame at all.
    void reportLayout_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("reportSize");
        QTest::newRow("59 bytes fit") << 59 << 65;
        QTest::newRow("2 bytes") << 2 << 8;
        QTest::newRow("60 bytes dropped") << 60 << 0;
    }
    void reportLayout()
    {
        QFETCH(int, length);
        QFETCH(int, reportSize);
        const QByteArray bytes = payload(length);
        QByteArray frame = HidPacket::commandFrame(7, bytes);
        if (reportSize == 0) {
            QVERIFY(frame.isEmpty());
            hid()->sendCommand(reinterpret_cast<const unsigned char*>(bytes.constData()), length, false, nullptr, nullptr);
            // The answered request shows that the link still works after the dropped command, and
            // gives the device time to have recorded it had it been sent.
            QVERIFY(hid()->request(payload(2), 2000).size() > 0);
            QCOMPARE(m_device->frames().size(), 1);  // only the request's own command went out
            return;
        }
        const QByteArray report = HidPacket::outputReport(frame);
        QCOMPARE(report.size(), reportSize);
        QCOMPARE(report[0], '\0');
        unsigned char sum = 0;
        for (char byte : frame)
            sum = static_cast<unsigned char>(sum + quint8(byte));
        // The checksum is the complement of the 8-bit sum over the frame; the leading zero adds
        // nothing to it.
        QCOMPARE(quint8(report[reportSize - 1]), quint8(~sum));
        QCOMPARE(frame.left(4), QByteArray::fromHex("010700") + char(length));
    }

    // Closing and reopening the device doesn't restart the numbering: the second request carries
    // the number right after the first.
    void sequenceCountsUp()
    {
        hid()->request(payload(3), 2000);
        QVERIFY(hid()->close());
        QVERIFY(hid()->open());
        hid()->request(payload(3), 2000);
        const QList<QByteArray> frames = m_device->frames();
        QCOMPARE(frames.size(), 2);
        QCOMPARE(sequenceOf(frames[1]), quint16(sequenceOf(frames[0]) + 1));
    }

    // A reply starts with 02, has its length in byte 3 and repeats the two command bytes before
    // the data. The length covers both: the version answer has 2 + 4 = 6. The three version
    // numbers come back in reverse, so 3, 2, 1 is sent as 01 02 03.
    void requestGetsItsOwnReply()
    {
        QByteArray version = QByteArray::fromHex("0400");
        m_controller.setFirmware("X", 3, 2, 1);
        const QByteArray reply = hid()->request(version, 2000);
        QCOMPARE(reply.left(1), QByteArray("\x02"));
        QCOMPARE(reply.mid(4, 2), version);
        QCOMPARE(reply.at(3), char(6));
        QCOMPARE(reply.mid(6, 4), QByteArray::fromHex("010203") + 'V');
        // The type answer carries the model code after the command.
        const QByteArray type = hid()->request(QByteArray::fromHex("0b00"), 2000);
        QCOMPARE(type.mid(4, 2), QByteArray::fromHex("0b00"));
        QCOMPARE(int(type.at(3)), 2 + 1);
        QCOMPARE(type.mid(6, 1), QByteArray("X"));
    }

    // A command that gets no reply, or a device that is gone, gives an empty
    // reply, never the reply of the command before.
    void noReplyIsEmpty_data()
    {
        QTest::addColumn<bool>("unplug");
        QTest::newRow("device silent") << false;
        QTest::newRow("device unplugged") << true;
    }
    void noReplyIsEmpty()
    {
        QFETCH(bool, unplug);
        // This answered request comes first so that there is an older reply which could be
        // returned by mistake.
        QVERIFY(!hid()->request(QByteArray::fromHex("0400"), 2000).isEmpty());
        if (unplug) {
            m_device->setPresent(false);
        } else {
            // Real read times: the request gives up while its command is still reading.
            m_device->setReadWaitCap(-1);
            m_device->setAnswering(false);
        }
        QElapsedTimer clock;
        clock.start();
        // The limit is 300 ms; the wide bound below only rules out a request that hangs, without
        // failing on a slow machine.
        QVERIFY(hid()->request(QByteArray::fromHex("0400"), 300).isEmpty());
        QVERIFY(clock.elapsed() < 5000);
    }

    // A command that can't be sent drops its callback instead of calling it with an empty reply,
    // and the instance then reports itself as not connected. The wait runs the event loop, so a
    // late callback would be noticed.
    void unpluggedCommandHasNoCallback()
    {
        m_device->setPresent(false);
        bool called = false;
        const QByteArray bytes = payload(4);
        hid()->sendCommand(reinterpret_cast<const unsigned char*>(bytes.constData()), 4, true,
                           [&called](const QByteArray&, void*) { called = true; }, nullptr);
        QTest::qWait(100);
        QVERIFY(!called);
        QVERIFY(!hid()->isConnected());
    }

    // Follows a 100-byte file through its whole transfer: one start frame, data frames of at most
    // 48 bytes (48 + 48 + 4) and one end frame, then compares the stored copy with the source.
    void fileFrames()
    {
        QTemporaryDir dir;
        QFile file(dir.filePath("prog.bin"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QByteArray data(100, '\0');
        // Stepping by 7 gives the three chunks different contents, so swapped or repeated chunks
        // would show in the stored file.
        for (int i = 0; i < 100; ++i)
            data[i] = char(i * 7);
        file.write(data);
        file.close();
        QueuedSpy done(hid(), &hidCommuncation::sendFileCompleted);
        hid()->sendFile(file.fileName(), 2, 4);
        // sendFile reports its result through the signal, so the test polls while the event loop
        // runs. The frames are read only after that, when the transfer is over.
        QTRY_COMPARE_WITH_TIMEOUT(done.size(), 1, 10000);
        QCOMPARE(done.first().first().toBool(), true);
        const QList<QByteArray> frames = m_device->frames();
        QCOMPARE(frames.size(), 5);
        // After the header come type 02, the size 100 as 64 00 00 00, slot 04 and the 8-byte name:
        // 1 + 4 + 1 + 8 = 14, the 0e in the length byte.
        QCOMPARE(frames[0].toHex(), QByteArray("0b01000e02640000000470726f672e62696e"));
        QList<int> sizes;
        QList<int> sequences;
        for (const QByteArray& frame : frames.mid(1, 3)) {
            sizes << quint8(frame[3]);
            sequences << sequenceOf(frame);
        }
        QCOMPARE(sizes, (QList<int>{48, 48, 4}));
        QCOMPARE(sequences, (QList<int>{2, 3, 4}));
        // The end frame skips a number: the last data frame has 4, this one has 6. Its length 9 is
        // the type byte plus the 8-byte name.
        QCOMPARE(frames[4].toHex(), QByteArray("110600") + "09" + "02" + QByteArray("prog.bin").toHex());
        QFile stored(m_device->lastStoredPath());
        QVERIFY(stored.open(QIODevice::ReadOnly));
        QCOMPARE(QFileInfo(stored).fileName(), QString("slot4.bin"));
        QCOMPARE(stored.readAll(), data);
    }

    // With no data frames the end frame follows the start frame directly, but the numbering rule
    // holds: 1 for the start, 2 skipped, 3 for the end.
    void emptyFileEndsWithSequence3()
    {
        QTemporaryDir dir;
        QFile file(dir.filePath("e.bin"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        QueuedSpy done(hid(), &hidCommuncation::sendFileCompleted);
        hid()->sendFile(file.fileName(), 6, 0);
        QTRY_COMPARE_WITH_TIMEOUT(done.size(), 1, 10000);
        const QList<QByteArray> frames = m_device->frames();
        QCOMPARE(frames.size(), 2);
        QCOMPARE(sequenceOf(frames[1]), quint16(3));
    }

    // A missing erase reply delays the transfer but doesn't fail it, hence the longer timeout. Ten
    // bytes fit one data frame, so start, data and end make 3 frames.
    void eraseReplyMissingStillSends()
    {
        m_device->setEraseReply(false);
        QTemporaryDir dir;
        QFile file(dir.filePath("f.bin"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(10, 'x'));
        file.close();
        QueuedSpy done(hid(), &hidCommuncation::sendFileCompleted);
        hid()->sendFile(file.fileName(), 2, 1);
        QTRY_COMPARE_WITH_TIMEOUT(done.size(), 1, 20000);
        QCOMPARE(done.first().first().toBool(), true);
        QCOMPARE(m_device->frames().size(), 3);
    }

    // Without a device the downloader is told at once instead of waiting forever.
    void noDeviceReportsFailure()
    {
        m_device->setPresent(false);
        QTemporaryDir dir;
        QFile file(dir.filePath("f.bin"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("abc");
        file.close();
        QueuedSpy done(hid(), &hidCommuncation::sendFileCompleted);
        hid()->sendFile(file.fileName(), 2, 1);
        QTRY_COMPARE_WITH_TIMEOUT(done.size(), 1, 5000);
        QCOMPARE(done.first().first().toBool(), false);
    }

    // A name longer than the start and end frames hold sends nothing.
    void longNameSendsNothing()
    {
        QTemporaryDir dir;
        QFile file(dir.filePath(QString(45, 'n') + ".bin"));  // 49 bytes
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("abc");
        file.close();
        // A name of 48 bytes still builds a start frame, which places the limit between 48 and the
        // 49 bytes of this file's name.
        QVERIFY(HidPacket::startFrame(2, 3, 1, QString(48, 'n')).size() > 0);
        QueuedSpy done(hid(), &hidCommuncation::sendFileCompleted);
        hid()->sendFile(file.fileName(), 2, 1);
        QTRY_COMPARE_WITH_TIMEOUT(done.size(), 1, 5000);
        QCOMPARE(done.first().first().toBool(), false);
        QVERIFY(m_device->frames().isEmpty());
    }

    // The device is present here, so the failure comes from the file alone and still has to arrive
    // through the signal.
    void missingFileFails()
    {
        QueuedSpy done(hid(), &hidCommuncation::sendFileCompleted);
        hid()->sendFile("/nonexistent/x.bin", 2, 1);
        QTRY_COMPARE_WITH_TIMEOUT(done.size(), 1, 5000);
        QCOMPARE(done.first().first().toBool(), false);
    }
};

QTEST_GUILESS_MAIN(TestHid)
#include "tst_hid.moc"

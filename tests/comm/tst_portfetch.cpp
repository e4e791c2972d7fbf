/*
 * Checks how PortFetch turns raw port replies into values and how it polls ports through
 * hidCommuncation. Most tests hand a made-up report straight to storeReply and look at the entry
 * for that port, with port n at index n - 1. The last one runs the whole path: setPortType starts
 * the polling, the simulated device answers, and portValueChanged tells that values have arrived.
 */
#include "controllersim.h"
#include "hidcommuncation.h"
#include "portfetch.h"
#include "simhiddevice.h"

#include <QtTest>

namespace {

// Builds a 65-byte reply. Byte 3 counts the four bytes from 4 to 7 plus the data, which starts at
// byte 8; replacing as many bytes as the data has keeps the report at its full size.
QByteArray portReply(int type, int port, const QByteArray& data)
{
    QByteArray report(65, '\0');
    report[0] = 0x02;
    report[3] = char(4 + data.size());
    report[4] = 0x03;
    report[6] = char(type);
    report[7] = char(port);
    report.replace(8, data.size(), data);
    return report;
}

QByteArray le16(int value)
{
    return QByteArray(1, char(value & 0xFF)) + QByteArray(1, char(value >> 8));
}

}  // namespace

class TestPortFetch : public QObject
{
    Q_OBJECT

private slots:
    void values_data()
    {
        QTest::addColumn<QByteArray>("report");
        QTest::addColumn<int>("port");
        QTest::addColumn<QVariant>("value");
        // Type 1 is a percentage of 4000, type 3 a list of percentages of 2500.
        QTest::newRow("type 1 full") << portReply(1, 2, le16(4000)) << 2 << QVariant(100);
        QTest::newRow("type 1 half") << portReply(1, 2, le16(2000)) << 2 << QVariant(50);
        // 1160 / 4000 x 100 is 29 exactly, and 725 / 2500 x 100 as well: nothing to truncate.
        QTest::newRow("type 1 whole percentage") << portReply(1, 2, le16(1160)) << 2 << QVariant(29);
        // In floating point 0.29 x 100 comes out just below 29 and 0.57 x 100 just below 57, so
        // dividing first and then cutting off the fraction would give 28 and 56.
        QTest::newRow("type 3 whole percentage") << portReply(3, 1, le16(725) + le16(1425) + le16(0) + le16(0) + le16(0))
                                                 << 1 << QVariant(QVariantList{29, 57, 0, 0, 0});
        // Type 4 is true only above 2000; exactly 2000 is still false.
        QTest::newRow("type 4 over") << portReply(4, 1, le16(2001)) << 1 << QVariant(true);
        QTest::newRow("type 4 at") << portReply(4, 1, le16(2000)) << 1 << QVariant(false);
        QTest::newRow("type 7 raw") << portReply(7, 3, le16(65535)) << 3 << QVariant(65535);
        // Values above the full scale aren't clamped: 5000 / 2500 gives 200.
        QTest::newRow("type 3 list") << portReply(3, 1, le16(2500) + le16(1250) + le16(0) + le16(25) + le16(5000)) << 1
                                     << QVariant(QVariantList{100, 50, 0, 1, 200});
        // Each pair of bytes becomes one "a.b" text, and the second pair comes first in the list.
        QTest::newRow("type 20 texts") << portReply(20, 5, QByteArray::fromHex("01020304")) << 5
                                       << QVariant(QStringList{"3.4", "1.2"});
    }
    void values()
    {
        QFETCH(QByteArray, report);
        QFETCH(int, port);
        QFETCH(QVariant, value);
        PortFetch fetch;
        QVERIFY(fetch.storeReply(reinterpret_cast<const unsigned char*>(report.constData()), report.size()));
        QCOMPARE(fetch.values()[port - 1].value, value);
    }

    // Each row spoils one thing in an otherwise usable reply. Port 6 is just past the default list
    // of 5, and a report cut to 9 bytes holds only the first half of its 16-bit value.
    void refused_data()
    {
        QTest::addColumn<QByteArray>("report");
        QByteArray wrongCommand = portReply(1, 1, le16(5));
        wrongCommand[4] = 0x04;
        QByteArray notReply = portReply(1, 1, le16(5));
        notReply[0] = 0x01;
        QTest::newRow("other command") << wrongCommand;
        QTest::newRow("not a reply") << notReply;
        QTest::newRow("port 0") << portReply(1, 0, le16(5));
        QTest::newRow("port past the list") << portReply(1, 6, le16(5));
        QTest::newRow("unknown type") << portReply(9, 1, le16(5));
        QTest::newRow("too short") << portReply(1, 1, le16(5)).left(9);
    }
    void refused()
    {
        QFETCH(QByteArray, report);
        PortFetch fetch;
        QVERIFY(!fetch.storeReply(reinterpret_cast<const unsigned char*>(report.constData()), report.size()));
        // A refused reply must not touch any port, not only the one it names.
        for (const PortFetch::PortValue& entry : fetch.values())
            QVERIFY(!entry.value.isValid());
    }

    // Setting port 7 extends the list from 5 to 7 entries and fills in only its own; entry 0 keeps
    // port id 0. Clearing brings the list back to 5.
    void setPortTypeGrowsList()
    {
        PortFetch fetch;
        QCOMPARE(fetch.values().size(), 5);
        fetch.stop();
        fetch.setPortType(7, 4);
        fetch.stop();
        QCOMPARE(fetch.values().size(), 7);
        QCOMPARE(fetch.values()[6].portId, 7);
        QCOMPARE(fetch.values()[0].portId, 0);
        fetch.clear();
        QCOMPARE(fetch.values().size(), 5);
    }

    // A full cycle over the simulated device: each used port is asked once per cycle.
    void pollsOverHid()
    {
        ControllerSim controller;
        // The first argument matches the port type, not the port number: port 2 has type 1 and
        // reads 2000, which is 50 percent of 4000, and port 4 has type 4 and reads 3000, which is
        // above 2000.
        controller.setSensorValue(1, 2000);
        controller.setSensorValue(4, 3000);
        auto* device = new SimHidDevice(&controller);
        hidCommuncation::createInstance(device);
        QVERIFY(hidCommuncation::instance()->open());
        {
            // The inner block destroys the fetcher before the instance it polls through is
            // destroyed.
            PortFetch fetch;
            QSignalSpy cycle(&fetch, &PortFetch::portValueChanged);
            fetch.setPortType(2, 1);
            fetch.setPortType(4, 4);
            QTRY_VERIFY_WITH_TIMEOUT(cycle.size() >= 2, 10000);
            fetch.stop();
            QCOMPARE(fetch.values()[1].value, QVariant(50));
            QCOMPARE(fetch.values()[3].value, QVariant(true));
            // Port 1 was never given a type, so it isn't polled and its value stays invalid.
            QVERIFY(!fetch.values()[0].value.isValid());
        }
        hidCommuncation::destroyInstance();
    }
};

QTEST_GUILESS_MAIN(TestPortFetch)
#include "tst_portfetch.moc"

/*
 * Checks the two serial receivers: the grey sensor frames that end up in Gray, and the Bluetooth
 * bytes counted in btRxCount. Bytes go in either straight through the byte handlers or through an
 * injected UART burst that takes the interrupt path. The grey parser keeps its state between
 * bytes, so a test has to start from gray_rx_idle to be independent of the one before.
 */
#include <QtTest>

#include "fwtest.h"

using Values = QVector<int>;
Q_DECLARE_METATYPE(Values)

static const QByteArray kFrame = QByteArray::fromHex("AA550A 1000 2000 3000 4000 5000");

class GreyTest : public QObject
{
    Q_OBJECT

private:
    static void feed(const QByteArray &bytes)
    {
        for (char c : bytes)
            gray_rx_byte(uint8_t(c));
    }

    static Values gray()
    {
        Values v;
        for (int k = 0; k < GRAY_NUM; k++)
            v << Gray[k];
        return v;
    }

private slots:
    void init()
    {
        resetBoard();
        // Drops a frame left half read by the previous row; zeroing Gray alone would not reset the
        // parser.
        gray_rx_idle();
        for (int k = 0; k < GRAY_NUM; k++)
            Gray[k] = 0;
    }

    void frames_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<Values>("values");
        const Values frame{16, 32, 48, 64, 80};
        const Values none{0, 0, 0, 0, 0};
        QTest::newRow("one frame") << kFrame << frame;
        QTest::newRow("noise first") << QByteArray::fromHex("0155") + kFrame << frame;
        // The second AA is not taken as a new header start, so the 55 after it matches nothing and
        // the whole frame is lost.
        QTest::newRow("AA AA: the second restarts the search") << QByteArray::fromHex("AA") + kFrame << Values{0, 0, 0, 0, 0};
        QTest::newRow("AA 00 ignored") << QByteArray::fromHex("AA00") + kFrame << frame;
        QTest::newRow("longer frame") << QByteArray::fromHex("AA550C 1000 2000 3000 4000 5000 FFFF") << frame;
        QTest::newRow("too short for five values") << QByteArray::fromHex("AA5504 01020304") << none;
        // The swallowed byte is the extra AA. If it reached the header search, it would spoil the
        // next frame as in the AA AA row.
        QTest::newRow("length 0 swallows one byte") << QByteArray::fromHex("AA5500 AA") + kFrame << frame;
        QTest::newRow("incomplete") << kFrame.left(12) << none;
        QTest::newRow("little-endian") << QByteArray::fromHex("AA550A 3412 0000 0000 0000 FFFF") << Values{0x1234, 0, 0, 0, 0xFFFF};
        // the buffer holds 61 data bytes: a longer frame is dropped and the next one read
        QTest::newRow("length over the buffer") << QByteArray::fromHex("AA55FF") + QByteArray(100, char(0x11)) + kFrame << frame;
        // 3D is 61, the largest length accepted; each value is 0x0101 = 257.
        QTest::newRow("length 61 fits") << QByteArray::fromHex("AA553D") + QByteArray(61, char(0x01)) << Values{257, 257, 257, 257, 257};
    }

    void frames()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(Values, values);
        feed(bytes);
        QCOMPARE(gray(), values);
    }

    void channelNumbering()
    {
        feed(kFrame);
        QCOMPARE(int(get_Gray_Line(1)), 16);
        QCOMPARE(int(get_Gray(1)), 80);
        // The two getters count in opposite directions: get_Gray(n) gives what get_Gray_Line(6 -
        // n) gives, and numbers outside 1 to 5 give 0.
        QCOMPARE(int(get_Gray(5)), 16);
        for (int bad : {0, 6, -1, 1000}) {
            QCOMPARE(int(get_Gray_Line(bad)), 0);
            QCOMPARE(int(get_Gray(bad)), 0);
        }
    }

    void idleRestartsTheSearch()
    {
        // Six bytes are the header, the length and three data bytes. Without the idle call the
        // next frame would be read as the remaining data, making the second value 0xAA20.
        feed(kFrame.left(6));
        gray_rx_idle();
        feed(kFrame);
        QCOMPARE(gray(), (Values{16, 32, 48, 64, 80}));
    }

    void framesArriveByInterrupt()
    {
        usart5_init();
        fw_host_usart_inject(UART5, reinterpret_cast<const uint8_t *>(kFrame.constData()), size_t(kFrame.size()));
        QCOMPARE(gray(), (Values{16, 32, 48, 64, 80}));
    }

    void bluetoothBurstKeepsThePowerOn()
    {
        bt_interface_init();
        btRxCount = 0;
        nobuttontime = 12345;
        const uint8_t burst[] = {0x71, 0x7A, 0x01, 0x02};
        fw_host_usart_inject(USART2, burst, sizeof burst);
        QCOMPARE(int(nobuttontime), 0);
        QCOMPARE(int(btRxCount), 4);
        QCOMPARE(int(btFrameDone), 1);
    }

    void bluetoothKeepsOnlyFrames()
    {
        btRxCount = 0;
        bt_rx_byte(0x10); // not the frame magic
        QCOMPARE(int(btRxCount), 0);
        // Bytes beyond the buffer must not be counted, so the count stops at BT_BUF_SIZE.
        for (int i = 0; i < 30; i++)
            bt_rx_byte(0x71);
        QCOMPARE(int(btRxCount), BT_BUF_SIZE);
    }

    void bluetoothModeCommands()
    {
        bt_interface_init();
        // Discards anything sent during initialisation, so the comparison covers just the two
        // commands, with no separator between them.
        fw_host_usart_clear_output(USART2);
        BT_mode(0);
        BT_mode(1);
        uint8_t out[32];
        size_t n = fw_host_usart_output(USART2, out, sizeof out);
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(out), int(n)), QByteArray("updateexitud"));
    }
};

QTEST_APPLESS_MAIN(GreyTest)
#include "test_grey.moc"

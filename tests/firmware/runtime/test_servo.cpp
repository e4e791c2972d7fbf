/*
 * Checks the servo bus code from packet building up to the angle and rotation calls. Builder tests
 * compare bytes in a local buffer; the higher calls are judged by what the simulated USART3 sent,
 * often against packets made by the same builders. Replies come from GPIO watchers that inject
 * bytes when PD11 goes high, because that is when the bus listens. Without such a watcher a write
 * to a single servo goes unanswered and reports 0.
 */
#include <QtTest>

#include "fwtest.h"

extern "C" {
// Declared with C linkage to match their definitions; with C++ linkage the linker would not find
// them.
void set_servo_angle_r7(int id, int speed, int angle);
void set_servo_rotation_r7(int id, int power);
}

class ServoTest : public QObject
{
    Q_OBJECT

private:
    // Reading does not use up the output: a test can call this twice and see the same bytes. Tests
    // therefore clear the output before the call they want to observe.
    static QByteArray sent()
    {
        uint8_t out[1024];
        size_t n = fw_host_usart_output(USART3, out, sizeof out);
        return QByteArray(reinterpret_cast<const char *>(out), int(n));
    }

    // A servo that answers once the bus has turned to receive (PD11 high).
    static void answer(GPIO_TypeDef *port, uint16_t changed, void *)
    {
        static const uint8_t status[] = {0xFF, 0xFF, 0x01, 0x02, 0x00, 0xFC};
        // The changed mask alone would also match the pin going low, so the level is checked as
        // well and the reply is sent once, on the rising edge.
        if (port == GPIOD && (changed & GPIO_Pin_11) && fw_host_gpio_out(GPIOD, 11))
            fw_host_usart_inject(USART3, status, sizeof status);
    }

private slots:
    void init()
    {
        resetBoard();
        SysTick_Config(72000);
    }

    // Values go out low byte first, so 1023 becomes FF 03. A one-byte register gets a packet one
    // byte shorter, with length 4 and not 5. Registers the builder does not know yield length 0,
    // an empty packet.
    void packets_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("reg");
        QTest::addColumn<int>("value");
        QTest::addColumn<QByteArray>("packet");
        QTest::newRow("ccw limit") << 2 << 8 << 1023 << QByteArray::fromHex("FFFF020503 08FF03EB");
        QTest::newRow("cw limit 0") << 1 << 6 << 0 << QByteArray::fromHex("FFFF010503 060000F0");
        QTest::newRow("byte register") << 3 << 24 << 1 << QByteArray::fromHex("FFFF030403 1801DC");
        QTest::newRow("broadcast") << 254 << 8 << 0 << QByteArray::fromHex("FFFFFE0503 080000F1");
        QTest::newRow("unknown register") << 1 << 1 << 5 << QByteArray();
        QTest::newRow("register 2") << 1 << 2 << 5 << QByteArray();
    }

    void packets()
    {
        QFETCH(int, id);
        QFETCH(int, reg);
        QFETCH(int, value);
        QFETCH(QByteArray, packet);
        uint8_t buf[16];
        uint8_t n = KT58_BuildWrite(buf, uint8_t(id), uint8_t(reg), uint16_t(value));
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(buf), n), packet);
    }

    // The position comes before the speed, both low byte first: 512 is 00 02 and 409 is 99 01. The
    // builder forces values into range, 5000 to 1023 and negatives to 0, and does not refuse them.
    void positionPackets_data()
    {
        QTest::addColumn<int>("speed");
        QTest::addColumn<int>("position");
        QTest::addColumn<QByteArray>("packet");
        QTest::newRow("centre") << 409 << 512 << QByteArray::fromHex("FFFF010703 1E000299013A");
        QTest::newRow("position capped") << 409 << 5000 << QByteArray::fromHex("FFFF010703 1EFF0399013A");
        QTest::newRow("negative sent as 0") << -5 << -1 << QByteArray::fromHex("FFFF010703 1E00000000D6");
    }

    void positionPackets()
    {
        QFETCH(int, speed);
        QFETCH(int, position);
        QFETCH(QByteArray, packet);
        uint8_t buf[16];
        uint8_t n = KT58_BuildPosition(buf, 1, speed, position);
        QByteArray got(reinterpret_cast<const char *>(buf), n);
        // checksum is the complement of the byte sum from the id on
        uint8_t sum = 0;
        // The sum skips the two leading FF bytes and the checksum itself. For the "centre" row it
        // is C5 in its low byte, whose complement is 3A.
        for (int i = 2; i < got.size() - 1; i++)
            sum = uint8_t(sum + uint8_t(got[i]));
        QCOMPARE(uint8_t(got.back()), uint8_t(~sum));
        QCOMPARE(got.toHex(), packet.toHex());
    }

    void r7AngleSendsModeThenPosition()
    {
        fw_host_usart_clear_output(USART3);
        // Speed 40 percent of 1023 is 409.2, sent as 409, and angle 0 is position 512. Two
        // register writes set the mode and must precede the position packet.
        set_servo_angle_r7(1, 40, 0);
        QByteArray expected;
        uint8_t mode1[16], mode2[16], pos[16];
        int n1 = KT58_BuildWrite(mode1, 1, 6, 0);
        int n2 = KT58_BuildWrite(mode2, 1, 8, 1023);
        int n3 = KT58_BuildPosition(pos, 1, 409, 512);
        expected.append(reinterpret_cast<const char *>(mode1), n1);
        expected.append(reinterpret_cast<const char *>(mode2), n2);
        expected.append(reinterpret_cast<const char *>(pos), n3);
        QCOMPARE(sent().toHex(), expected.toHex());
        QVERIFY(sent().endsWith(QByteArray::fromHex("FFFF0107031E000299013A")));
    }

    // Angle to position: 512 - angle * 888 / 300 truncated, mirrored in the second-slot build.
    void r7AnglePosition_data()
    {
        QTest::addColumn<int>("angle");
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("altPosition");
        QTest::newRow("+90") << 90 << 245 << 778;
        QTest::newRow("-90") << -90 << 778 << 245;
        QTest::newRow("+1") << 1 << 509 << 514;
        QTest::newRow("+150") << 150 << 68 << 956;
        QTest::newRow("0") << 0 << 512 << 512;
    }

    void r7AnglePosition()
    {
        QFETCH(int, angle);
        QFETCH(int, position);
        QFETCH(int, altPosition);
#ifdef FW_RUNTIME_ALT
        // QFETCH made a local copy, so overwriting it only changes what this run expects.
        position = altPosition;
#else
        Q_UNUSED(altPosition);
#endif
        fw_host_usart_clear_output(USART3);
        set_servo_angle_r7(1, 40, angle);
        uint8_t pos[16];
        int n = KT58_BuildPosition(pos, 1, 409, position);
        // Only the tail is compared, since the mode writes come first and have their own test.
        QCOMPARE(sent().right(n).toHex(), QByteArray(reinterpret_cast<const char *>(pos), n).toHex());
    }

    // Wheel mode writes 0 to register 8 where the angle call writes 1023. Full power then goes out
    // as speed 1023 with position 512.
    void r7RotationUsesWheelMode()
    {
        fw_host_usart_clear_output(USART3);
        set_servo_rotation_r7(3, 100);
        uint8_t pos[16];
        int n = KT58_BuildPosition(pos, 3, 1023, 512);
        QVERIFY(sent().contains(QByteArray::fromHex("FFFF030503080000")));
        QVERIFY(sent().endsWith(QByteArray(reinterpret_cast<const char *>(pos), n)));
    }

    // servo_ctrl() refuses what KT58_BuildPosition() would clamp: position 1024 returns -1 and
    // leaves the bus silent.
    void outOfRangeSendsNothing_data()
    {
        QTest::addColumn<int>("speed");
        QTest::addColumn<int>("position");
        QTest::newRow("speed 2048") << 2048 << 512;
        QTest::newRow("position -1") << 100 << -1;
        QTest::newRow("position 1024") << 100 << 1024;
    }

    void outOfRangeSendsNothing()
    {
        QFETCH(int, speed);
        QFETCH(int, position);
        fw_host_usart_clear_output(USART3);
        QCOMPARE(servo_ctrl(1, speed, position, 0), -1);
        QVERIFY(sent().isEmpty());
    }

    void farAnglesAreRejected()
    {
        fw_host_usart_clear_output(USART3);
        // 175 * 888 / 300 is 518, so the position would be -6, or 1030 when mirrored. Empty output
        // means that not even the mode writes were sent.
        set_servo_angle_r7(1, 50, 175); // position below 0
        QVERIFY(sent().isEmpty());
    }

    void fullReceiveBufferIsNoReply()
    {
        // 64 bytes fill the receive buffer: counted as no reply.
        fw_host_gpio_watch([](GPIO_TypeDef *port, uint16_t changed, void *) {
            // The flood opens with the same three bytes as the reply in answer(), so a good start
            // alone must not count as a reply.
            static const uint8_t flood[SERVO_BUF_SIZE] = {0xFF, 0xFF, 0x01};
            if (port == GPIOD && (changed & GPIO_Pin_11) && fw_host_gpio_out(GPIOD, 11))
                fw_host_usart_inject(USART3, flood, sizeof flood);
        }, nullptr);
        QCOMPARE(KT58_WriteRegister(1, 6, 0), 0);
        fw_host_gpio_watch(nullptr, nullptr);
    }

    // The return value is 1 for a reply and 0 for none. A broadcast is the exception: it reports 1
    // without waiting, which the time limit below 20 ms confirms.
    void replyDecidesTheResult()
    {
        uint32_t start = fw_host_now_ms();
        QCOMPARE(KT58_WriteRegister(1, 6, 0), 0); // nobody answers within 20 ms
        QVERIFY(fw_host_now_ms() - start >= 30);
        QCOMPARE(KT58_WriteRegister(1, 1, 0), 0); // unknown register: nothing sent
        start = fw_host_now_ms();
        QCOMPARE(KT58_WriteRegister(SERVO_BROADCAST_ID, 6, 0), 1);
        QVERIFY(fw_host_now_ms() - start < 20);

        // From here on the simulated servo replies, and the register write that failed at the top
        // of the test now succeeds.
        fw_host_gpio_watch(answer, nullptr);
        QCOMPARE(set_servo(1, 100, 100), 1);
        QCOMPARE(KT58_WriteRegister(1, 6, 0), 1);
        fw_host_gpio_watch(nullptr, nullptr);
    }
};

QTEST_APPLESS_MAIN(ServoTest)
#include "test_servo.moc"

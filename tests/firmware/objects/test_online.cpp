/*
 * Checks the online request handler from received bytes to robot calls and replies. feed() passes
 * bytes to the receive side, which keeps a completed frame waiting; runWaiting() lets the task
 * take and execute it; the host records then show the calls made and the bytes sent. These records
 * grow until family2_host_reset(), which init() calls last. Get requests are judged by their
 * reply, run requests by their calls.
 */
#include <QtTest>

#include <cmath>
#include <cstring>

#include "protocol.h"

extern "C" {
#include "family2_host.h"
#include "fw_host.h"
#include "stm32f10x.h"
#include "zelvor_online.h"
}

// The online handler fed the studio's own variable frames (protocol::makeVarFrame), as the
// family's receive path and task would.
class OnlineTest : public QObject
{
    Q_OBJECT

private:
    static void feed(const QByteArray &bytes)
    {
        // The handler takes its input from ol_data_rx, so the byte must be stored before each
        // call.
        for (char c : bytes) {
            ol_data_rx = static_cast<uint8_t>(c);
            zo_onl_hdl();
        }
    }

    // Returns how many frames the task executed, which tells a dropped frame (0) from one that ran
    // without making a call (1).
    static int runWaiting()
    {
        int executed = 0;
        while (zo_onl_task_hdl())
            executed++;
        return executed;
    }

    static QByteArray uart()
    {
        uint8_t bytes[4096];
        size_t n = family2_host_uart(bytes, sizeof bytes);
        return QByteArray(reinterpret_cast<const char *>(bytes), int(n));
    }

    // Takes ints so that values above 127, such as 0xE2, can be listed without a cast at each use.
    static QByteArray bytes(std::initializer_list<int> values)
    {
        QByteArray out;
        for (int v : values)
            out.append(char(v));
        return out;
    }

    // Action 1 asks for a reading, action 2 in run() below carries out a command.
    static QByteArray get(int device, const QByteArray &payload)
    {
        return protocol::makeVarFrame(1, device, payload);
    }

    static QByteArray run(int device, const QByteArray &payload)
    {
        return protocol::makeVarFrame(2, device, payload);
    }

private slots:
    // Every test starts with the handler idle and nothing waiting: 52 bytes outside a
    // frame drop any half-received one.
    void init()
    {
        // Order matters: the zeros end a partial frame, then a frame left waiting is run, and the
        // last reset removes the calls and replies this may have caused. The longest accepted
        // frame is 51 bytes (two magic bytes, the length and the 48 it counts), so 52 are enough.
        fw_host_reset();
        feed(QByteArray(52, '\0'));
        runWaiting();
        family2_host_reset();
    }

    void getReplies_data()
    {
        QTest::addColumn<int>("device");
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<float>("distance");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("calls");
        const float nan = std::nanf("");
        // A reply is 0x71, 0x7A, a type, the value with its low byte first, the device, the first
        // payload byte, then 0x0D, 0x0A. 50.0 is 0x42480000, hence 0, 0, 0x48, 0x42; device 209 is
        // 0xD1.
        QTest::newRow("ultrasonic float") << 209 << bytes({1}) << 50.0f
                                          << bytes({0x71, 0x7A, 4, 0, 0, 0x48, 0x42, 0xD1, 1, 0x0D, 0x0A})
                                          << "ultrasonic_detection_distance 1\n";
        // With no payload the byte after the device must be 0, not the 9 left there by the earlier
        // frame.
        QTest::newRow("version record, no payload")
            << 101 << QByteArray() << 0.0f
            << bytes({0x71, 0x7A, 1, 101, 1, 7, 1, 0, 1, 1, 1, 'V', 1, 'D', 1, '4', 1, '4', 1, '0', 1, '4',
                      101, 0, 0x0D, 0x0A})
            << "";
        // A device without a record still gets an answer, but just the device, the first payload
        // byte and the line end, without magic, type or value.
        QTest::newRow("not in the table") << 250 << bytes({3}) << 0.0f << bytes({250, 3, 0x0D, 0x0A}) << "";
        QTest::newRow("studio colour read") << 231 << bytes({2}) << 0.0f << bytes({231, 2, 0x0D, 0x0A}) << "";
        QTest::newRow("five-byte record")
            << 118 << bytes({2}) << 0.0f << bytes({0x71, 0x7A, 5, 0, 0, 0, 0, 0, 118, 2, 0x0D, 0x0A}) << "";
        QTest::newRow("grey line flag") << 201 << bytes({1, 2}) << 0.0f
                                        << bytes({0x71, 0x7A, 1, 0, 201, 1, 0x0D, 0x0A}) << "";
        QTest::newRow("studio integrated grey is a zero id")
            << 226 << bytes({4}) << 0.0f << bytes({0x71, 0x7A, 4, 0, 0, 0, 0, 226, 4, 0x0D, 0x0A}) << "";
        // The distance is sent as an integer in hundredths: 12.5 becomes 1250, which is 0x04E2.
        QTest::newRow("hundredths") << 230 << bytes({2}) << 12.5f
                                    << bytes({0x71, 0x7A, 4, 0xE2, 0x04, 0, 0, 230, 2, 0x0D, 0x0A})
                                    << "ultrasonic_detection_distance 2\n";
        // Negative distances and NaN are sent as 0, since the value is unsigned.
        QTest::newRow("hundredths, negative") << 230 << bytes({2}) << -3.0f
                                              << bytes({0x71, 0x7A, 4, 0, 0, 0, 0, 230, 2, 0x0D, 0x0A})
                                              << "ultrasonic_detection_distance 2\n";
        QTest::newRow("hundredths, NaN") << 230 << bytes({2}) << nan
                                         << bytes({0x71, 0x7A, 4, 0, 0, 0, 0, 230, 2, 0x0D, 0x0A})
                                         << "ultrasonic_detection_distance 2\n";
        // 5.0e7 times 100 is 5000000000, above the 32-bit limit of 4294967295, so the largest
        // value is sent.
        QTest::newRow("hundredths, saturated") << 230 << bytes({2}) << 5.0e7f
                                               << bytes({0x71, 0x7A, 4, 0xFF, 0xFF, 0xFF, 0xFF, 230, 2, 0x0D, 0x0A})
                                               << "ultrasonic_detection_distance 2\n";
    }

    void getReplies()
    {
        QFETCH(int, device);
        QFETCH(QByteArray, payload);
        QFETCH(float, distance);
        QFETCH(QByteArray, reply);
        QFETCH(QString, calls);
        // An earlier, longer frame leaves its bytes behind; a short frame must not read them.
        feed(run(99, bytes({9, 9, 9, 9, 9, 9})));
        QCOMPARE(runWaiting(), 1);
        family2_host_set_distance(distance);
        feed(get(device, payload));
        QCOMPARE(runWaiting(), 1);
        QCOMPARE(uart().toHex(' '), reply.toHex(' '));
        QCOMPARE(QString::fromLatin1(family2_host_calls()), calls);
    }

    // Readings come back in their low bits: byte 7 of the request is the key.
    void getReadings()
    {
        // Each reading has bits above those that are sent: 0x1234 must come back as 0x34 in four
        // bytes, 0x101 as 0x01 in one, and 0x18000 as 0x8000 in two.
        family2_host_set_gray(0x1234);
        family2_host_set_key(0x101);
        family2_host_set_key_ad(0x18000);
        feed(get(199, bytes({3})));
        runWaiting();
        feed(get(219, bytes({4, 2})));
        runWaiting();
        feed(get(225, bytes({5, 6})));
        runWaiting();
        QCOMPARE(uart().toHex(' '), bytes({0x71, 0x7A, 4, 0x34, 0, 0, 0, 199, 3, 0x0D, 0x0A,    //
                                           0x71, 0x7A, 1, 0x01, 219, 4, 0x0D, 0x0A,              //
                                           0x71, 0x7A, 2, 0x00, 0x80, 225, 5, 0x0D, 0x0A})
                                        .toHex(' '));
        QCOMPARE(QString::fromLatin1(family2_host_calls()),
                 QStringLiteral("integrated_gray_value 3\nkey_button 4 2\nkey_button_ad 5 6\n"));
    }

    void runCalls_data()
    {
        QTest::addColumn<int>("action");
        QTest::addColumn<int>("device");
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<QString>("calls");
        QTest::newRow("encoder motor") << 2 << 12 << bytes({1, 1, 30}) << "set_encoder_motor 1 1 30\n";
        // The same byte 0xE2 is 226 for an encoder motor and -30 for a dc motor.
        QTest::newRow("encoder motor, speed unsigned") << 2 << 12 << bytes({1, 1, 0xE2}) << "set_encoder_motor 1 1 226\n";
        QTest::newRow("dc motor, speed signed") << 2 << 53 << bytes({1, 1, 0xE2}) << "set_dc_motor 1 1 -30\n";
        // One request drives two motors: the payload holds two pairs of port and speed, and the id
        // is 1 in both calls.
        QTest::newRow("two encoder motors")
            << 2 << 121 << bytes({2, 40, 3, 40}) << "set_encoder_motor 1 2 40\nset_encoder_motor 1 3 40\n";
        // The last payload byte has no parameter in the call and is ignored; the beep row below
        // ends in such a byte too.
        QTest::newRow("servo, studio frame") << 2 << 11 << bytes({1, 100, 90, 1}) << "set_servo 1 100 90\n";
        QTest::newRow("led rgb") << 2 << 18 << bytes({2, 255, 128, 0}) << "set_led_light_rgb 2 255 128 0\n";
        // The studio sends the angle as 16 bits (-150 = 6A FF); the handler takes its low byte.
        QTest::newRow("smart servo angle, studio frame")
            << 2 << 54 << bytes({1, 100, 0x6A, 0xFF, 1}) << "set_smart_servo_angle 1 100 106\n";
        // The number is 32 bits, signed, low byte first: 0x0F, 0x27, 0, 0 is 0x270F, or 9999.
        QTest::newRow("digital tube") << 2 << 56 << bytes({1, 0x0F, 0x27, 0, 0}) << "set_digital_tube 1 9999\n";
        QTest::newRow("digital tube, negative") << 2 << 56 << bytes({1, 0xFF, 0xFF, 0xFF, 0xFF}) << "set_digital_tube 1 -1\n";
        QTest::newRow("clear digital tube") << 2 << 57 << bytes({3}) << "clear_digital_tube 3\n";
        QTest::newRow("integrated led") << 2 << 59 << bytes({1, 0, 10, 20, 30}) << "set_rgb_led_module 1 0 10 20 30\n";
        QTest::newRow("beep, studio frame") << 2 << 61 << bytes({3, 2, 1}) << "buzzer_note 3 2\n";
        // Devices that are not listed are taken and run like others, but make no call.
        QTest::newRow("studio stop all is not listed") << 2 << 100 << bytes({0}) << "";
        QTest::newRow("studio step motor is not listed") << 2 << 40 << bytes({1, 50, 0xA0, 0x86, 1, 0}) << "";
        // Actions other than get and run do nothing here, even with a device and payload that
        // would drive a motor.
        QTest::newRow("none") << 3 << 12 << bytes({1, 1, 30}) << "";
        QTest::newRow("reset") << 4 << 12 << bytes({1, 1, 30}) << "";
        QTest::newRow("start") << 5 << 12 << bytes({1, 1, 30}) << "";
        QTest::newRow("unknown action") << 0x80 << 12 << bytes({1, 1, 30}) << "";
    }

    void runCalls()
    {
        QFETCH(int, action);
        QFETCH(int, device);
        QFETCH(QByteArray, payload);
        QFETCH(QString, calls);
        feed(protocol::makeVarFrame(action, device, payload));
        // The flag is set as soon as the frame is complete, before the task has run.
        QCOMPARE(zo_onl_run_f, uint8_t(1));
        QCOMPARE(runWaiting(), 1);
        QCOMPARE(QString::fromLatin1(family2_host_calls()), calls);
        // A run request is never answered in these rows, not even for an unknown device or action.
        QCOMPARE(uart(), QByteArray());
    }

    // Whole byte streams: what the task then runs (each complete frame is taken at once).
    void framing_data()
    {
        QTest::addColumn<QByteArray>("stream");
        QTest::addColumn<int>("executed");
        QTest::addColumn<QString>("calls");
        // The length 4 counts 0, 2, 57 and 7. There is no 0x0A at the end: a frame is complete
        // when its counted bytes are in.
        const QByteArray clear7 = bytes({0x71, 0x7A, 4, 0, 2, 57, 7});
        QTest::newRow("plain") << clear7 << 1 << "clear_digital_tube 7\n";
        QTest::newRow("length 1 drops") << bytes({0x71, 0x7A, 1, 0, 2, 57, 7}) << 0 << "";
        QTest::newRow("length 0 drops") << bytes({0x71, 0x7A, 0, 0, 2, 57, 7}) << 0 << "";
        // Four counted bytes and 45 more make 49, so one byte follows the 48 the frame needs,
        // where the studio puts its 0x0A. The next row has the same spare byte after a length of
        // 49.
        QByteArray longest = bytes({0x71, 0x7A, 48, 0, 2, 57, 7}) + QByteArray(45, '\x55');
        QTest::newRow("length 48 completes") << longest << 1 << "clear_digital_tube 7\n";
        QByteArray tooLong = bytes({0x71, 0x7A, 49, 0, 2, 57, 7}) + QByteArray(46, '\x55');
        QTest::newRow("length 49 drops") << tooLong << 0 << "";
        // Inside a frame the magic bytes are plain data and do not start a new one.
        QTest::newRow("magic as payload")
            << bytes({0x71, 0x7A, 7, 0, 2, 18, 0x71, 0x7A, 0x71, 0x7A}) << 1 << "set_led_light_rgb 113 122 113 122\n";
        QTest::newRow("0x7A after another byte") << bytes({0x70, 0x7A, 4, 0, 2, 57, 7}) << 0 << "";
        // The task runs after the whole stream, so the second frame has replaced the first and the
        // call appears once.
        QTest::newRow("terminator then a frame") << clear7 + bytes({0x0A}) + clear7 << 1 << "clear_digital_tube 7\n";
        // After a repeated 0x71 the second one still counts as the start when 0x7A follows.
        QTest::newRow("noise before") << bytes({0x0A, 0x0D, 0x71, 0x71}) + clear7.mid(1) << 1 << "clear_digital_tube 7\n";
        // There is room for one waiting frame: 8 replaces 7, which is never executed.
        QTest::newRow("two frames, the later runs")
            << clear7 + bytes({0x71, 0x7A, 4, 0, 2, 57, 8}) << 1 << "clear_digital_tube 8\n";
        // The studio's frames end in 0x0A, which becomes prevc and nothing else.
        QTest::newRow("studio frames") << run(57, bytes({5})) + run(57, bytes({6})) << 1 << "clear_digital_tube 6\n";
    }

    void framing()
    {
        QFETCH(QByteArray, stream);
        QFETCH(int, executed);
        QFETCH(QString, calls);
        feed(stream);
        QCOMPARE(runWaiting(), executed);
        QCOMPARE(QString::fromLatin1(family2_host_calls()), calls);
    }

    // A frame that is still arriving when the task takes the waiting one neither mixes into
    // it nor is aborted by it.
    void handOverDuringReception()
    {
        QByteArray second = run(18, bytes({2, 10, 20, 30}));
        feed(run(18, bytes({1, 1, 2, 3})));
        // Seven bytes end after the first payload byte, so the second frame has its port but none
        // of its colours when the task takes the first.
        feed(second.left(7));
        QCOMPARE(zo_onl_task_hdl(), uint8_t(1));
        QCOMPARE(QString::fromLatin1(family2_host_calls()), QStringLiteral("set_led_light_rgb 1 1 2 3\n"));
        QCOMPARE(__get_PRIMASK(), 0u); // reception is held off only for the hand-over
        // The half-received frame must not be run yet.
        QCOMPARE(zo_onl_task_hdl(), uint8_t(0));
        // The remaining bytes complete the frame from where it stopped. The calls are still
        // recorded from before, so both are expected.
        feed(second.mid(7));
        QCOMPARE(zo_onl_task_hdl(), uint8_t(1));
        QCOMPARE(QString::fromLatin1(family2_host_calls()),
                 QStringLiteral("set_led_light_rgb 1 1 2 3\nset_led_light_rgb 2 10 20 30\n"));
    }

    void idleTask()
    {
        // With nothing waiting the task returns 0 and sends nothing.
        QCOMPARE(zo_onl_task_hdl(), uint8_t(0));
        QCOMPARE(zo_onl_run_f, uint8_t(0));
        QCOMPARE(uart(), QByteArray());
    }

    // The studio's own reading of a float reply (bytes 3..6) gives back the distance.
    void studioReadsTheDistance()
    {
        family2_host_set_distance(23.75f);
        feed(get(209, bytes({1})));
        runWaiting();
        const QByteArray reply = uart();
        // The copy below reads bytes 3 to 6, so a shorter reply must fail here first.
        QVERIFY(reply.size() >= 7);
        float value = 0;
        std::memcpy(&value, reply.constData() + 3, 4);
        // An exact comparison works because 23.75 has an exact float form.
        QCOMPARE(value, 23.75f);
    }

    void dataDefaults()
    {
        // No test here assigns len, so this is the value the firmware itself gives it. The sizes
        // below would change if a type had another width in the host build.
        QCOMPARE(len, int16_t(52));
        QCOMPARE(int(sizeof val), 4);
        QCOMPARE(int(sizeof valShort), 2);
        QCOMPARE(int(sizeof valDouble), 8);
    }
};

QTEST_APPLESS_MAIN(OnlineTest)
#include "test_online.moc"

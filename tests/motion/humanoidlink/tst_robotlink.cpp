/*
 * Checks how humanoid steps become payload bytes and how the robot's replies become positions and
 * sensor values. The first tests need no device: they build a step or a reply by hand and compare
 * bytes at fixed offsets. The last one sends a batch payload through the HID transport to a
 * simulated controller and parses what comes back. Words are 16 bits, low byte first, and
 * positions are counts around the middle, 512, with 888 counts to 300 degrees.
 */
#include "controllersim.h"
#include "hidcommuncation.h"
#include "language.h"
#include "robotlink.h"
#include "actionchannel.h"
#include "simhiddevice.h"

#include <QtTest>

using actions::ActionModel;

namespace {

ActionModel::ActionStep_t stepOf(const QList<QPair<int, double>> &p_values, int p_duration = 0, int p_wait = 0)
{
    ActionModel::ActionStep_t step;
    step.duration = p_duration;
    step.waitTime = p_wait;
    for (const auto &value : p_values) {
        ActionModel::Serve_t serve;
        serve.Id = value.first;
        serve.Value = value.second;
        step.serves.append(serve);
    }
    return step;
}

// Reads an unsigned word, low byte first. The quint8 casts matter: a plain char of 0x80 or more
// may be negative and would fill the upper bits. The caller must see to it that p_at + 1 is inside
// the array.
int u16At(const QByteArray &p_bytes, int p_at)
{
    return quint8(p_bytes[p_at]) | quint8(p_bytes[p_at + 1]) << 8;
}

// Builds a full 64-byte reply and then cuts it to p_size, so a short reply differs from a whole
// one in its length alone. The twenty positions, all 512, fill bytes 17 to 56; the selector and
// two sensor values follow.
QByteArray readbackReply(int p_size, int p_selector, int p_first, int p_second)
{
    QByteArray reply(64, '\0');
    reply[3] = ':';
    for (int i = 0; i < 20; ++i) {
        reply[17 + 2 * i] = char(512 & 0xFF);
        reply[18 + 2 * i] = char(512 >> 8);
    }
    reply[57] = char(p_selector);
    reply[58] = char(p_first & 0xFF);
    reply[59] = char(p_first >> 8);
    reply[60] = char(p_second & 0xFF);
    // For a negative value the shift keeps the sign: -5 is stored as 0xFB, 0xFF.
    reply[61] = char(p_second >> 8);
    return reply.left(p_size);
}

}  // namespace

class TestRobotLink : public QObject
{
    Q_OBJECT

private slots:
    // Position 0 means no reading and 5000 a fault, both with angle 0.0, so a caller needs the
    // status to tell them from the middle.
    void positions_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("status");
        QTest::addColumn<double>("angle");
        QTest::newRow("middle") << 512 << 0 << 0.0;
        QTest::newRow("600") << 600 << 0 << (600 - 512) * 300.0 / 888;
        QTest::newRow("none") << 0 << 1 << 0.0;
        QTest::newRow("fault") << 5000 << 2 << 0.0;
        QTest::newRow("4096 still valid") << 4096 << 0 << (4096 - 512) * 300.0 / 888;
    }
    void positions()
    {
        QFETCH(int, position);
        QFETCH(int, status);
        QFETCH(double, angle);
        // Starts at a value that is no status, so the check below shows that the call has set it.
        int got = -1;
        // The expected angle goes through float as well, so that both sides carry the same
        // rounding; the plain double of 29.7297... would differ in its last digits.
        QCOMPARE(double(actions::ActionChannel::positionToAngle(position, got)), double(float(angle)));
        QCOMPARE(got, status);
        // The fraction is cut off, not rounded: 30 degrees is 512 + 88.8 = 600.8, giving 600, and
        // -30 is 423.2, giving 423.
        QCOMPARE(actions::ActionChannel::angleToPosition(30.0f), 600);
        QCOMPARE(actions::ActionChannel::angleToPosition(-30.0f), 423);
    }

    void batchPayloadFollowsListOrder()
    {
        QMap<int, bool> enables = humanoid::makeEnableMap(false);
        enables[1] = true;
        enables[20] = true;
        const QByteArray payload = humanoid::batchServePayload(stepOf({{2, 30}, {1, 0}}, 1999, 305), enables);
        QCOMPARE(payload.size(), 58);
        QCOMPARE(payload.left(3), QByteArray::fromHex("020050"));
        // Servo n has bit n - 1 in the enable mask: servo 1 sets bit 0 and servo 20 bit 19,
        // together 0x80001.
        QCOMPARE(quint32(u16At(payload, 3) | u16At(payload, 5) << 16), quint32(0x80001));
        // Duration and wait time are sent in tens with the rest dropped: 1999 becomes 199 and 305
        // becomes 30.
        QCOMPARE(u16At(payload, 9), 199);
        QCOMPARE(u16At(payload, 11), 30);
        // Positions follow the list, not the ids: servo 2 comes first with 600, then servo 1 with
        // 512. The place after the last entry stays 0.
        QCOMPARE(u16At(payload, 13), 600);
        QCOMPARE(u16At(payload, 15), 512);
        QCOMPARE(u16At(payload, 17), 0);
    }

    // Unlike the batch payload, a step record has a fixed place for each servo, at byte 4 + 2 *
    // (id - 1). Servo 25 has none and leaves no trace.
    void stepPayloadKeepsUnlistedServosAtMiddle()
    {
        ActionModel::ActionStep_t step = stepOf({{3, 30}, {25, 10}, {1, -150}}, 500, 100);
        // Index 2 in the list is servo 1, not servo 3.
        step.serves[2].enabled = false;
        const QByteArray payload = humanoid::stepPayload(step);
        QCOMPARE(payload.size(), 54);
        QCOMPARE(payload.left(2), QByteArray::fromHex("0a00"));
        const QByteArray record = payload.mid(2);
        QCOMPARE(u16At(record, 0), 50);
        QCOMPARE(u16At(record, 2), 10);
        // Both angles go in with their sign turned round: servo 1 at -150 gives 512 + 444 = 956,
        // servo 3 at 30 gives 423. Servo 2 between them isn't listed and gets 512.
        QCOMPARE(u16At(record, 4), 956);
        QCOMPARE(u16At(record, 6), 512);
        QCOMPARE(u16At(record, 8), 423);
        // Bit 2 alone is set, for servo 3. Servo 1 is disabled, and unlisted servos stay off.
        QCOMPARE(record.mid(44, 4), QByteArray::fromHex("04000000"));
        QCOMPARE(record.mid(48, 4), QByteArray::fromHex("01ffffff"));
    }

    // Positions need the whole 64 bytes: one byte less gives an empty list, although the sensor
    // values in the same reply are still taken.
    void readBack_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("positions");
        QTest::newRow("64 bytes") << 64 << 20;
        QTest::newRow("63 bytes") << 63 << 0;
    }
    void readBack()
    {
        QFETCH(int, size);
        QFETCH(int, positions);
        const QByteArray reply = readbackReply(size, 0, 3700, 12);
        const QList<int> values = humanoid::readbackPositions(reply);
        QCOMPARE(values.size(), positions);
        if (positions)
            QCOMPARE(values, QList<int>() << QVector<int>(20, 512).toList());
        QCOMPARE(humanoid::positionsByServo(values).size(), positions);
        QList<actions::SensorInfo_t> sensors = humanoid::initialSensors();
        QVERIFY(humanoid::updateSensors(reply, sensors));
        QCOMPARE(sensors.at(0).key, QStringLiteral("BATT"));
        QCOMPARE(sensors.at(0).value.toInt(), 3700);
        // Selector 0 carries the first two sensors; the third stays invalid, not 0, until a reply
        // brings it.
        QCOMPARE(sensors.at(1).value.toInt(), 12);
        QVERIFY(!sensors.at(2).value.isValid());
    }

    // The captions the editor shows beside the values read in the studio's language.
    void sensorCaptionsTranslated_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("en") << int(Language::English)
                            << QStringList{"Battery voltage :", "Microphone :", "Laser distance :", "Acceleration x :",
                                           "Acceleration y :", "Acceleration z :"};
        QTest::newRow("zh_tw") << int(Language::ChineseTraditional)
                               << QStringList{"電池電壓 :", "麥克風 :", "激光測距 :", "加速度x :", "加速度y :", "加速度z :"};
    }

    void sensorCaptionsTranslated()
    {
        QFETCH(int, language);
        QFETCH(QStringList, names);
        Language::instance()->loadTranslator(language);
        QStringList shown;
        for (const actions::SensorInfo_t &sensor : humanoid::initialSensors())
            shown << sensor.name;
        // Switched back before the comparison, because a failing QCOMPARE leaves the function at
        // once and the later tests would run in the wrong language.
        Language::instance()->loadTranslator(Language::ChineseSimplified);
        QCOMPARE(shown, names);
    }

    void readBackRejectsOtherSelectors()
    {
        QList<actions::SensorInfo_t> sensors = humanoid::initialSensors();
        // Two refusals: selector 3 would point past the six sensors, and 61 bytes cut off the high
        // byte of the second value, at index 61.
        QVERIFY(!humanoid::updateSensors(readbackReply(64, 3, 1, 2), sensors));
        QVERIFY(!humanoid::updateSensors(readbackReply(61, 0, 1, 2), sensors));
        // Selector n fills sensors 2n and 2n + 1, so 2 reaches indexes 4 and 5. The values are
        // signed, as accelerations can be negative.
        QVERIFY(humanoid::updateSensors(readbackReply(64, 2, -5, 7), sensors));
        QCOMPARE(sensors.at(4).value.toInt(), -5);
        QCOMPARE(sensors.at(5).value.toInt(), 7);
    }

    // The simulated body over the HID transport: servos with torque on move to the
    // payload's positions, limp ones stay where the hand left them.
    void simulatorAnswersBatch()
    {
        // The device keeps a pointer to this controller, so the controller must outlive it;
        // destroyInstance at the end comes before the controller goes out of scope.
        ControllerSim controller;
        auto *device = new SimHidDevice(&controller);
        device->setReadWaitCap(5);
        hidCommuncation::createInstance(device);
        QVERIFY(hidCommuncation::instance()->open());
        controller.setBodyServo(5, 600);
        controller.setBodySensors({3700, 12, 250, 1, 2, 3});
        QMap<int, bool> enables = humanoid::makeEnableMap(true);
        // Servo 5 was put at 600 and is now left limp, so it should still read 600 when servo 1
        // reads the 512 it was sent to.
        enables[5] = false;
        const QByteArray payload = humanoid::batchServePayload([] { ActionModel::ActionStep_t s; humanoid::fillDefaultServes(s); return s; }(), enables);
        QByteArray reply = hidCommuncation::instance()->request(payload, 2000);
        QCOMPARE(reply.size(), 64);
        QList<int> positions = humanoid::readbackPositions(reply);
        QCOMPARE(positions.size(), 20);
        QCOMPARE(positions.at(0), 512);
        QCOMPARE(positions.at(4), 600);
        QList<actions::SensorInfo_t> sensors = humanoid::initialSensors();
        QVERIFY(humanoid::updateSensors(reply, sensors));
        QCOMPARE(sensors.at(0).value.toInt(), 3700);
        // A reply carries two of the six sensors, and the simulator moves on to the next pair with
        // the next reply. The same payload is therefore sent again to get the laser distance, 250.
        reply = hidCommuncation::instance()->request(payload, 2000);
        QVERIFY(humanoid::updateSensors(reply, sensors));
        QCOMPARE(sensors.at(2).value.toInt(), 250);
        hidCommuncation::destroyInstance();
    }
};

QTEST_MAIN(TestRobotLink)
#include "tst_robotlink.moc"

/*
 * Turns action steps into byte payloads for the humanoid, and reply bytes back into servo
 * positions and sensor values. Nothing is kept between calls: the caller holds the step, the
 * enable map and the sensor records. The sensor list starts with initialSensors; updateSensors
 * then fills two records per reply, so refreshing all six takes replies with selectors 0, 1 and 2.
 */
#include "robotlink.h"

#include "protocol.h"
#include "actionchannel.h"
#include "actionwriter.h"

#include <QCoreApplication>

#include <limits>

namespace humanoid {

namespace {

int int16At(const QByteArray &p_bytes, int p_at)
{
    // Low byte first, signed: 2C 01 gives 300 and FF FF gives -1. The caller must have checked
    // that p_at + 1 lies inside the array.
    return qint16(quint16(quint8(p_bytes[p_at]) | quint8(p_bytes[p_at + 1]) << 8));
}

}  // namespace

QMap<int, bool> makeEnableMap(bool p_flag)
{
    QMap<int, bool> map;
    for (int id = 1; id <= kServoCount; ++id)
        map.insert(id, p_flag);
    return map;
}

void fillDefaultServes(actions::ActionModel::ActionStep_t &p_step)
{
    for (int id = 1; id <= kServoCount; ++id) {
        actions::ActionModel::Serve_t serve;
        serve.Id = id;
        serve.Value = 0.0;
        serve.enabled = true;
        p_step.serves.append(serve);
    }
}

QByteArray batchServePayload(const actions::ActionModel::ActionStep_t &p_step, const QMap<int, bool> &p_enables)
{
    QList<int> positions;
    for (const actions::ActionModel::Serve_t &serve : p_step.serves) {
        // A file's angle may lie beyond any float; past that it is far off every servo anyway.
        const double angle = qBound(-double(std::numeric_limits<float>::max()), serve.Value,
                                    double(std::numeric_limits<float>::max()));
        // An angle of 30 becomes 30 x 888 / 300 + 512 = 600.8, sent as 600.
        positions.append(actions::ActionChannel::angleToPosition(float(angle)));
    }
    return protocol::makeBatchServoPacket(p_enables, p_step.duration / 10, p_step.waitTime / 10, positions);
}

QByteArray stepPayload(const actions::ActionModel::ActionStep_t &p_step)
{
    // Servos without an entry keep the blank record's middle position.
    QByteArray record(actions::ActionWriter::kStepSize, '\0');
    // Blank first, then write: the other order would wipe out the step's own values.
    actions::ActionWriter::blankStep(record.data(), 50);
    actions::ActionWriter::writeStep(p_step, record.data());
    return QByteArray::fromHex("0A00") + record;
}

QByteArray downloadPrelude()
{
    return QByteArray::fromHex("0600");
}

QList<int> readbackPositions(const QByteArray &p_reply)
{
    QList<int> positions;
    protocol::parseServoValues(p_reply, positions);
    return positions;
}

QMap<int, int> positionsByServo(const QList<int> &p_positions)
{
    QMap<int, int> map;
    // A list shorter than 20 gives a map of just those servos, so look-ups must allow for missing
    // numbers; positions past the twentieth are dropped.
    for (int i = 0; i < p_positions.size() && i < kServoCount; ++i)
        map.insert(i + 1, p_positions[i]);
    return map;
}

QList<actions::SensorInfo_t> initialSensors()
{
    struct Row {
        const char *key;
        const char *name;
        const char *unit;
    };
    // The captions go through the catalogue (context "HumanoidSensors"): they are shown in the editor.
    static const Row rows[] = {
        {"BATT", QT_TRANSLATE_NOOP("HumanoidSensors", "电池电压"), "%d mv"},
        {"MIC", QT_TRANSLATE_NOOP("HumanoidSensors", "麦克风"), ""},
        {"LASER", QT_TRANSLATE_NOOP("HumanoidSensors", "激光测距"), "%d mm"},
        {"ACC_X", QT_TRANSLATE_NOOP("HumanoidSensors", "加速度x"), "%d °"},
        {"ACC_Y", QT_TRANSLATE_NOOP("HumanoidSensors", "加速度y"), "%d °"},
        {"ACC_Z", QT_TRANSLATE_NOOP("HumanoidSensors", "加速度z"), "%d °"},
    };
    QList<actions::SensorInfo_t> sensors;
    for (const Row &row : rows) {
        actions::SensorInfo_t sensor;
        sensor.key = QLatin1String(row.key);
        // Translated once, here: records already built keep their caption when the language
        // changes.
        sensor.name = QCoreApplication::translate("HumanoidSensors", row.name) + QStringLiteral(" :");
        sensor.unit = QString::fromUtf8(row.unit);
        sensors.append(sensor);
    }
    return sensors;
}

bool updateSensors(const QByteArray &p_reply, QList<actions::SensorInfo_t> &p_records)
{
    static const char *const pairs[3][2] = {{"BATT", "MIC"}, {"LASER", "ACC_X"}, {"ACC_Y", "ACC_Z"}};
    // The last byte read below is at offset 61.
    if (p_reply.size() < 62)
        return false;
    const int selector = quint8(p_reply[57]);
    if (selector > 2)
        return false;
    // With selector 1, for example, bytes 58 and 59 go to LASER and 60 and 61 to ACC_X.
    const int values[2] = {int16At(p_reply, 58), int16At(p_reply, 60)};
    for (int i = 0; i < 2; ++i) {
        for (actions::SensorInfo_t &record : p_records) {
            // A key missing from the records is passed over, and the result is still true.
            if (record.key == QLatin1String(pairs[selector][i])) {
                record.value = values[i];
                break;
            }
        }
    }
    return true;
}

}  // namespace humanoid

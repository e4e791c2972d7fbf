#pragma once

#include "actionmodel.h"

#include <QByteArray>
#include <QList>
#include <QMap>

// The payloads the humanoid editor sends over HID and what it reads from the replies.
namespace humanoid {

constexpr int kServoCount = 20;

// Servo numbers 1 to 20, all set to p_flag.
QMap<int, bool> makeEnableMap(bool p_flag);
// Appends the 20 default entries: Id 1 to 20, angle 0, torque on.
void fillDefaultServes(actions::ActionModel::ActionStep_t &p_step);

// The 58-byte batch servo payload of a step: one position per entry in list order,
// times in 10 ms units. Empty when the step has more entries than the payload holds.
QByteArray batchServePayload(const actions::ActionModel::ActionStep_t &p_step, const QMap<int, bool> &p_enables);
// The 54-byte humanoid step payload: 0A 00 and one step record of the motion image.
QByteArray stepPayload(const actions::ActionModel::ActionStep_t &p_step);
// The 2-byte payload sent before a download.
QByteArray downloadPrelude();

// The 20 raw positions of a read-back reply (servo 1 first), or none unless the
// reply is 64 bytes with 0x3A at offset 3.
QList<int> readbackPositions(const QByteArray &p_reply);
// Servo number to raw position.
QMap<int, int> positionsByServo(const QList<int> &p_positions);

// The six sensors the read-back reports, values not yet known.
QList<actions::SensorInfo_t> initialSensors();
// Takes the sensor pair a reply carries into the records; false when it carries none.
bool updateSensors(const QByteArray &p_reply, QList<actions::SensorInfo_t> &p_records);

}  // namespace humanoid

#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>

// Byte formats exchanged with a controller outside the HID transport layer:
// the 20-byte command frame, the variable frame of controller type 16 and the
// servo payloads that travel inside HID commands.
namespace protocol {

constexpr int kFrameSize = 20;
constexpr char kMagic0 = 0x71;  // 'q'
constexpr char kMagic1 = 0x7A;  // 'z'
constexpr int kBatchServoSlots = 22;

// Command bytes (byte 2) of the 20-byte frame. Each means the same in every family
// that sends it; the one byte whose meaning depends on the family is below.
enum Command : unsigned char {
    CmdTwoMotors = 0x0B,       // two motors at given powers
    CmdStopDrive = 0x0C,       // stop the drive (ports 1 and 2)
    CmdMotor = 0x0D,           // one motor at a power
    CmdLedEmoticon = 0x0E,     // emoticon on two LED matrices
    CmdLedSymbol = 0x0F,       // LED matrix: clear, or a stored symbol
    CmdSound = 0x10,           // play a sound
    CmdStopMotors = 0x12,      // stop all motors
    CmdQuery = 0x16,           // sensor query or output, by sub-command
    CmdReverse = 0x18,         // reverse a motor's direction
    CmdStopAll = 0x1A,         // stop everything
    CmdDistance = 0x1B,        // drive a distance or a number of rotations
    CmdBuzzer = 0x1E,          // buzzer tune
    CmdNote = 0x1F,            // buzzer note
    CmdMotorTurns = 0x21,      // one motor by a number of rotations
    CmdPatrol = 0x24,          // line patrol
    CmdSteering = 0x25,        // steering servo to an angle
    CmdSteeringRotate = 0x26,  // steering servo turning continuously
    CmdRestoreTorque = 0x64,   // restore servo torque
    CmdServoInfo = 0x65,
    CmdServoEnable = 0x66,
    CmdYmodemStart = 0xF6,
    CmdFirmwareInfo = 0xF9,
};

// Sub-commands (byte 3) of CmdQuery: the sensor read, or the output set. A reply
// echoes the sub-command in byte 3.
enum QuerySub : unsigned char {
    SubInfrared = 1,
    SubIntegratedGray = 3,   // the five probes at reply bytes 5 to 14
    SubTouch = 4,
    SubLight = 5,
    SubVolume = 7,
    SubFlame = 8,
    SubMagnetic = 12,
    SubClimate = 13,         // byte 5: 0 humidity, 1 temperature; reply byte 6 the reading
    SubRgbLight = 14,        // output: bytes 5 to 7 red, green, blue
    SubUltrasonic = 15,
    SubLedPattern = 17,      // output: byte 5 = 0, bytes 6.. the matrix rows
    SubElectromagnet = 18,   // output: byte 5 on or off
    SubGray = 20,            // grey sensor or analog input
};

// 0x20 per family. The action family, and every family built on its routines, drives
// both wheels by their own turns with it.
namespace action {
enum Command : unsigned char {
    CmdDoubleTurns = 0x20,
};
}  // namespace action

// The d4 model addresses its lights (main light, ultrasonic light) with 0x20.
namespace d4 {
enum Command : unsigned char {
    CmdLight = 0x20,
};
}  // namespace d4

// Takes the next process-wide sequence number (1..125, then 1 again).
unsigned char nextSequence();
// Fills byte 18 with a new sequence when asked, and always the checksum in byte 19.
QByteArray finishFrame(QByteArray frame, bool takeSequence);
// For a finished frame about to be written: one that carries a sequence gets a new one
// (and checksum) when another number has been taken since it was built, so that the
// numbers a link writes follow the order of writing. Returns whether it changed.
bool renumberForWriting(QByteArray& frame);
// Bitwise NOT of the 8-bit sum of bytes 2..18.
unsigned char frameChecksum(const QByteArray& frame);
// A zero-filled frame with magic and command byte; not finished.
QByteArray makeFrame(unsigned char command);

QByteArray makeServoInfoRequest();
QByteArray makeFirmwareInfoRequest();
QByteArray makeNoteFrame(int note, int beat);
QByteArray makeServoEnableFrame(int id, int value);
QByteArray makeYmodemStartFrame(int kind, quint32 size, unsigned char sum, int slot);
QByteArray makeVarFrame(int action, int device, const QByteArray& payload, int index = 0);

QByteArray makeServoReadPacket(int id);
QByteArray makeServoEnablePacket(int id, int value);
QByteArray makeServoAnglePacket(int id, float angle);
QByteArray makeActionModePacket(int value);
// Empty (and logged) when positions has more entries than the packet holds.
QByteArray makeBatchServoPacket(const QMap<int, bool>& enabledById, int firstTime, int secondTime,
                                const QList<int>& positions);

// Reply parsers: a reply too short for its fields counts as no matching reply (false).
void parseServoInfo(const QByteArray& reply, QMap<int, int>& values);
void parseServoValues(const QByteArray& reply, QList<int>& values);
bool parseIndexedFloat(const QByteArray& reply, int& id, float& value);
bool parseFirmwareInfo(const QByteArray& reply, QString& name, QString& version);
bool parseVarFirmwareInfo(const QByteArray& reply, QString& name, QString& version);
// Query reply of command 0x16: byte 3 echoes the sub-command, bytes 5-6 hold the value.
bool parseQueryValue(const QByteArray& reply, int subCommand, int& value);
// Read reply of the variable frame: signed 32-bit value in bytes 3-6.
bool parseVarValue(const QByteArray& reply, int& value);

enum class FrameCheck { Ok, TooShort, TooLong, BadMagic, BadChecksum };
// Whether bytes are exactly one well-formed 20-byte command frame.
FrameCheck checkFrame(const QByteArray& frame);

}  // namespace protocol

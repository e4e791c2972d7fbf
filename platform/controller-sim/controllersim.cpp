/*
 * Works out what a simulated controller answers to command frames, variable frames and HID
 * payloads; sending is left to the caller. A command frame is checked, recorded, applied to the
 * device state and answered through a handler table, after which motion time and injected faults
 * are added. Variable frames and HID payloads take shorter paths without faults or delays, but
 * read the same sensor table. m_lock guards the state shared between threads: public methods take
 * it, while private helpers such as sensorValue(), varReading() and answerBatchServo() rely on the
 * caller holding it.
 */
#include "controllersim.h"

#include "protocol.h"
#include "wholefilewriter.h"

#include <QFileInfo>

#include <algorithm>
#include <cstring>
#include <ctime>
#include <iterator>
#include <QtDebug>

namespace {

// Writes the low 16 bits, low byte first: 300 (0x012C) becomes 2C 01, and -1 becomes FF FF.
void putInt16(QByteArray& bytes, int at, int value)
{
    bytes[at] = char(value & 0xFF);
    bytes[at + 1] = char((value >> 8) & 0xFF);
}

// Variable frames of controller type 16: a GET is answered with a typed value, least
// significant byte first, after a type byte.
constexpr int kVarGet = 1;
constexpr int kVarRun = 2;
constexpr int kVarDistanceDevice = 209;
constexpr quint8 kTypeByte = 0x01;
constexpr quint8 kTypeShort = 0x02;
constexpr quint8 kTypeWord = 0x04;  // a 32-bit integer or a float
constexpr quint8 kTypeRecord = 0x05;

enum class VarReading { VersionRecord, ZeroRecord, Gray, Distance, Key, KeyAd, Hundredths, Byte0, Long0 };
// An inclusive range of device ids and the way varReading() encodes their value. The ranges in the
// table do not overlap, so the order of its rows does not matter.
struct VarReadingRow {
    int first;
    int last;
    VarReading reading;
};
// The device ids a GET gets a value for; any other id gets only id, port and line end.
const VarReadingRow kVarReadings[] = {
    {101, 101, VarReading::VersionRecord}, {118, 118, VarReading::ZeroRecord}, {199, 199, VarReading::Gray},
    {209, 209, VarReading::Distance},      {219, 219, VarReading::Key},        {225, 225, VarReading::KeyAd},
    {230, 230, VarReading::Hundredths},    {201, 201, VarReading::Byte0},      {218, 218, VarReading::Byte0},
    {221, 221, VarReading::Byte0},         {202, 207, VarReading::Long0},      {210, 215, VarReading::Long0},
    {217, 217, VarReading::Long0},         {220, 220, VarReading::Long0},      {222, 224, VarReading::Long0},
    {226, 227, VarReading::Long0},
};

// Appends the type byte, then size bytes, lowest first. Bytes past the fourth are written as 0
// because shifting a 32-bit value by 32 or more is undefined; the five-byte zero record needs
// this.
void appendTyped(QByteArray& bytes, quint8 type, quint32 value, int size)
{
    bytes.append(char(type));
    for (int i = 0; i < size; ++i)
        bytes.append(char(i < 4 ? (value >> (8 * i)) & 0xFF : 0));
}

quint32 floatBits(float value)
{
    quint32 bits = 0;
    // memcpy takes over the bit pattern without breaking the aliasing rules; 1.0f gives
    // 0x3F800000.
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

// A distance in hundredths as an unsigned 32-bit number: negative gives 0, too large saturates.
quint32 hundredths(int distance)
{
    // Widened before multiplying, since 30,000,000 x 100 no longer fits an int. 25 gives 2500, -5
    // gives 0, and 50,000,000 gives 0xFFFFFFFF.
    return quint32(qBound<qint64>(0, qint64(distance) * 100, 0xFFFFFFFF));
}

// Motion commands report their completion with a non-zero byte 3. The simulated controller
// takes 0x20 as the action family's drive by turns.
const int kMotionCommands[] = {protocol::CmdStopMotors, protocol::CmdDistance, protocol::action::CmdDoubleTurns,
                               protocol::CmdMotorTurns, protocol::CmdPatrol};
// Frames that end every motion in progress: stop the drive, stop all motors, stop everything.
const int kStopCommands[] = {protocol::CmdStopDrive, protocol::CmdStopMotors, protocol::CmdStopAll};

constexpr int kGreyProbes = 5;
// A motor at power p turns 10 x |p| counts a second; a patrol step without a time takes this long.
constexpr int kCountsPerSecondPerPower = 10;
constexpr int kPatrolStepMs = 500;
constexpr int kLongestMotionMs = 60000;

// Reads a signed value, low byte first. The quint8 casts stop a byte above 0x7F from spreading its
// sign into the high byte: 2C 01 gives 300, FF FF gives -1.
int int16At(const QByteArray& bytes, int at)
{
    return qint16(quint16(quint8(bytes[at]) | quint8(bytes[at + 1]) << 8));
}

// Time for a motor to turn the given counts; signs do not matter. 360 counts at power -50 take 360
// x 1000 / (10 x 50) = 720 ms, while 10000 counts at power 1 would take 1,000,000 ms and are
// capped at 60000.
int countsMs(int counts, int power)
{
    // Zero power would divide by zero below; such a command counts as finished at once.
    if (counts == 0 || power == 0)
        return 0;
    return int(qMin<qint64>(kLongestMotionMs, qint64(qAbs(counts)) * 1000 / (kCountsPerSecondPerPower * qAbs(power))));
}

// Accepts a single path component without control characters. A backslash is not refused here:
// storeFile() turns it into a slash and cuts the name there before calling.
bool isPlainFileName(const QString& name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..") || name.startsWith(QLatin1Char(':')))
        return false;
    for (const QChar c : name) {
        if (c.unicode() < 0x20 || c == QLatin1Char('/'))
            return false;
    }
    return true;
}

}  // namespace

ControllerSim::ControllerSim()
{
    m_slotFolder = QDir::currentPath();
    // The array has no initialiser in the class, so it must be filled before a batch answer or
    // bodyServo() reads it.
    std::fill(std::begin(m_bodyServos), std::end(m_bodyServos), 512);
    buildHandlers();
}

// Each handler only overwrites bytes in a reply that answerFrame() has already prepared. A command
// without a handler is therefore still answered, with the bare frame. Handlers run with m_lock
// held and must not call methods that take it.
void ControllerSim::buildHandlers()
{
    m_handlers.insert(protocol::CmdFirmwareInfo, [this](const QByteArray&, QByteArray& reply) {
        // The version is kept as major, minor, patch but sent in reverse: 1.2.3 goes out as 3, 2,
        // 1.
        reply[3] = char(m_version[2]);
        reply[4] = char(m_version[1]);
        reply[5] = char(m_version[0]);
        // Cut to six characters so the name stays within bytes 9 to 14; replacing as many bytes as
        // are inserted keeps the frame length.
        const QByteArray name = m_firmwareName.toLatin1().left(6);
        reply.replace(9, name.size(), name);
    });
    m_handlers.insert(protocol::CmdQuery, [this](const QByteArray& frame, QByteArray& reply) {
        const int sub = quint8(frame[3]);
        reply[3] = char(sub);
        reply[4] = frame[4];
        if (sub == protocol::SubClimate) {
            // Byte 6 carries the reading as a signed 8-bit number; byte 5 stays 0.
            reply[6] = char(sensorValue(sub) & 0xFF);
        } else if (sub == protocol::SubIntegratedGray) {
            // The probes fill bytes 5 to 14, two each. A sensor given a single value reports it
            // for all five.
            for (int probe = 0; probe < kGreyProbes; ++probe)
                putInt16(reply, 5 + 2 * probe, sensorValue(sub, probe));
        } else {
            putInt16(reply, 5, sensorValue(sub));
        }
    });
    m_handlers.insert(protocol::CmdServoInfo, [this](const QByteArray&, QByteArray& reply) {
        // Servo ids count from 1, so id 1 sits at byte 3 and id 2 at byte 5. A servo that was
        // never set reads 0x00AC.
        for (int id = 1; id <= 8; ++id)
            putInt16(reply, 3 + 2 * (id - 1), m_servos.value(id, 0x00AC));
    });
    m_handlers.insert(protocol::CmdYmodemStart, [this](const QByteArray& frame, QByteArray& reply) {
        // The request is only noted here, for lastYmodemRequest(). The size comes low byte first:
        // 00 04 00 00 means 1024.
        m_ymodem.kind = quint8(frame[3]);
        m_ymodem.size = quint32(quint8(frame[4])) | quint32(quint8(frame[5])) << 8 | quint32(quint8(frame[6])) << 16
                        | quint32(quint8(frame[7])) << 24;
        m_ymodem.sum = quint8(frame[8]);
        m_ymodem.slot = quint8(frame[9]);
        reply[3] = frame[3];
    });
    for (int command : kMotionCommands)
        m_handlers.insert(command, [](const QByteArray&, QByteArray& reply) { reply[3] = 1; });
}

QByteArray ControllerSim::handleFrame(const QByteArray& frame)
{
    return answerFrame(frame).reply;
}

ControllerSim::Answer ControllerSim::answerFrame(const QByteArray& frame, qint64 arrivalNs)
{
    Answer answer;
    // A frame that fails the check leaves no trace: it is not counted, recorded, observed or
    // applied.
    if (protocol::checkFrame(frame) != protocol::FrameCheck::Ok)
        return answer;
    QMutexLocker locker(&m_lock);
    // Faults aimed at frame N match this number. It counts from 1 and includes muted frames and
    // variable frames.
    const int frameNumber = ++m_framesHandled;
    m_received.append(frame);
    // The observer runs with m_lock held, and the mutex is not recursive: an observer that calls a
    // locking method of this object would deadlock.
    if (m_frameObserver)
        m_frameObserver(Direction::In, frame, arrivalNs < 0 ? monotonicNs() : arrivalNs);
    const int command = quint8(frame[2]);
    // State and stopsMotion are settled before the mute check, so a muted controller still obeys
    // commands and only its replies are missing.
    applyToDevice(frame);
    answer.stopsMotion = std::find(std::begin(kStopCommands), std::end(kStopCommands), command) != std::end(kStopCommands);
    if (m_muted)
        return answer;
    QByteArray reply = protocol::makeFrame(static_cast<unsigned char>(command));
    reply[18] = frame[18];
    if (const auto handler = m_handlers.find(command); handler != m_handlers.end())
        handler.value()(frame, reply);
    // Finish the frame only now, after the handler has changed its bytes.
    answer.reply = protocol::finishFrame(reply, false);
    answer.motion = std::find(std::begin(kMotionCommands), std::end(kMotionCommands), command) != std::end(kMotionCommands);
    // The motion time must be set before the faults, because a Delay fault adds to it.
    answer.delayMs = motionMs(frame);
    applyFaults(frameNumber, answer);
    return answer;
}

int ControllerSim::motionMs(const QByteArray& frame)
{
    if (frame.size() != protocol::kFrameSize)
        return 0;
    // Powers are signed bytes: 0xCE is -50, not 206.
    const auto power = [&frame](int at) { return int(qint8(frame[at])); };
    switch (quint8(frame[2])) {
    case protocol::CmdDistance:
        // One count serves both motors, so the larger power decides the time.
        return countsMs(int16At(frame, 7), qMax(qAbs(power(4)), qAbs(power(6))));
    case protocol::action::CmdDoubleTurns:
        // Each motor has its own count and power, and the slower one decides: 720 ms and 1440 ms
        // give 1440.
        return qMax(countsMs(int16At(frame, 5), power(4)), countsMs(int16At(frame, 9), power(8)));
    case protocol::CmdMotorTurns:
        return countsMs(int16At(frame, 5), power(4));
    case protocol::CmdPatrol:
        // Only mode 2 carries a time. The cast to quint16 undoes the sign of int16At(), so EA60 is
        // 60000 ms and not -5536; the 60-second cap does not apply here.
        return quint8(frame[3]) == 2 ? quint16(int16At(frame, 5)) : kPatrolStepMs;
    default:
        return 0;
    }
}

// Goes through the faults in the order they were added, and several can hit the same frame: two
// delays add up. Once a fault has emptied the reply, later ones must not index into it, hence the
// isEmpty() checks.
void ControllerSim::applyFaults(int frameNumber, Answer& answer) const
{
    for (const Fault& fault : m_faults) {
        if (fault.frame != 0 && fault.frame != frameNumber)
            continue;
        switch (fault.kind) {
        case Fault::Silence:
            answer.reply.clear();
            break;
        case Fault::Delay:
            answer.delayMs += fault.delayMs;
            break;
        case Fault::WrongEcho:
            if (!answer.reply.isEmpty()) {
                // The result lies in 1 to 125 and differs from the old value in every case: 7
                // gives 8, 125 gives 1, 0 gives 1. The frame is finished again because one of its
                // bytes changed.
                answer.reply[18] = char(quint8(answer.reply[18]) % 125 + 1);
                answer.reply = protocol::finishFrame(answer.reply, false);
            }
            break;
        case Fault::BadChecksum:
            // Inverting all bits is certain to give a different byte, whatever the right one was.
            if (!answer.reply.isEmpty())
                answer.reply[19] = char(~quint8(answer.reply[19]));
            break;
        case Fault::Disconnect:
            answer.reply.clear();
            answer.disconnect = true;
            break;
        }
    }
}

// The length is in byte 2, the action in byte 4, the device id in byte 5 and the port of a GET in
// byte 6. RUN frames change the device state even while muted. Injected faults do not act on this
// path, though its frames advance the count that faults go by.
QByteArray ControllerSim::handleVarFrame(const QByteArray& frame)
{
    QMutexLocker locker(&m_lock);
    ++m_framesHandled;
    m_received.append(frame);
    if (m_frameObserver)
        m_frameObserver(Direction::In, frame, monotonicNs());
    // Positions past a short frame's length read 0, as in the handler's cleared buffer.
    const auto at = [&frame](int position) { return position < frame.size() ? quint8(frame[position]) : quint8(0); };
    // The length counts from byte 3 on, and three of those bytes come before the payload, so a
    // length of 6 leaves 3 payload bytes. Without qMax a length of 2 would give -1, which mid()
    // takes as everything to the end.
    if (at(4) == kVarRun)
        applyVarRunToDevice(at(5), frame.mid(6, qMax(0, int(at(2)) - 3)));
    // Only a GET is answered; RUN and every other action send nothing.
    if (m_muted || at(4) != kVarGet)
        return {};
    const quint8 device = at(5);
    const quint8 port = at(6);
    QByteArray reply = varReading(device);
    reply.append(char(device)).append(char(port)).append("\r\n");
    return reply;
}

// Keeps the last commanded state for deviceState(), using the port bytes of the frame as keys
// without a range check. Commands not listed leave the state alone.
void ControllerSim::applyToDevice(const QByteArray& frame)
{
    const auto byte = [&frame](int at) { return int(quint8(frame[at])); };
    const auto power = [&frame](int at) { return int(qint8(frame[at])); };
    switch (byte(2)) {
    case protocol::CmdTwoMotors:
        m_device.motorPowers[byte(3)] = power(4);
        m_device.motorPowers[byte(5)] = power(6);
        break;
    case protocol::CmdStopDrive:
        m_device.motorPowers[byte(3)] = 0;
        m_device.motorPowers[byte(4)] = 0;
        break;
    case protocol::CmdMotor:
        m_device.motorPowers[byte(3)] = power(4);
        break;
    case protocol::CmdLedEmoticon:
        // One emoticon goes to both ports named in the frame.
        m_device.emoticons[byte(3)] = byte(5);
        m_device.emoticons[byte(4)] = byte(5);
        break;
    case protocol::CmdLedSymbol:
        m_device.ledSymbols[byte(3)] = byte(4);
        // A port shows either a symbol or a row pattern, so setting one drops the other.
        m_device.ledRows.remove(byte(3));
        break;
    case protocol::CmdSound:
        m_device.sound = byte(3);
        break;
    case protocol::CmdStopMotors:
        // Only motors that have been commanded have an entry; they stay listed with power 0.
        for (int& value : m_device.motorPowers)
            value = 0;
        break;
    case protocol::CmdQuery:
        if (byte(3) == protocol::SubRgbLight)
            m_device.rgbLights[byte(4)] = quint32(byte(5)) << 16 | quint32(byte(6)) << 8 | quint32(byte(7));
        else if (byte(3) == protocol::SubLedPattern) {
            m_device.ledRows[byte(4)] = frame.mid(6, 12);
            m_device.ledSymbols.remove(byte(4));
        } else if (byte(3) == protocol::SubElectromagnet)
            m_device.magnets[byte(4)] = byte(5);
        break;
    case protocol::CmdBuzzer:
        // High byte first, unlike the values read by int16At(): 1 and 44 give 300.
        m_device.tune = byte(3) * 256 + byte(4);
        break;
    case protocol::CmdNote:
        m_device.note = byte(3);
        break;
    case protocol::CmdSteering:
        m_device.servoAngles[byte(3)] = int16At(frame, 5);
        break;
    default:
        break;
    }
}

// Changes the same m_device as applyToDevice(), so deviceState() looks alike for both protocols.
// Positions count from the byte after the device id, and a missing byte reads 0.
void ControllerSim::applyVarRunToDevice(int device, const QByteArray& payload)
{
    const auto at = [&payload](int position) { return position < payload.size() ? int(quint8(payload[position])) : 0; };
    const auto signedAt = [&at](int position) { return int(qint8(at(position))); };
    const auto shortAt = [&at](int position) { return int(qint16(quint16(at(position) | at(position + 1) << 8))); };
    switch (device) {
    case 12:  // encoder motor: id, port, speed
    case 53:  // DC motor
        // Byte 0 is skipped here; the port comes second.
        m_device.motorPowers[at(1)] = signedAt(2);
        break;
    case 11:  // servo on a port: port, speed, angle
        m_device.servoAngles[at(0)] = at(2);
        break;
    case 54:  // smart servo: id, speed, angle
        m_device.servoAngles[at(0)] = shortAt(2);
        break;
    case 41:  // emoticon, left eye, right eye
        m_device.emoticons[at(1)] = at(0);
        m_device.emoticons[at(2)] = at(0);
        break;
    case 42:
        m_device.emoticons[at(0)] = 0;
        m_device.emoticons[at(1)] = 0;
        break;
    case 43:  // symbol, port
        m_device.ledSymbols[at(1)] = at(0);
        m_device.ledRows.remove(at(1));
        break;
    case 44:  // eight rows, port
        m_device.ledRows[at(8)] = payload.left(8);
        m_device.ledSymbols.remove(at(8));
        break;
    case 45:
        // Clearing leaves symbol 0 on the port instead of no entry, so a cleared display differs
        // from one never used.
        m_device.ledRows.remove(at(0));
        m_device.ledSymbols[at(0)] = 0;
        break;
    case 56:  // port, 32-bit number
        m_device.digitTubes[at(0)] = at(1) | at(2) << 8 | at(3) << 16 | at(4) << 24;
        break;
    case 57:
        // Removed and not set to 0, because 0 is a number the tube can show.
        m_device.digitTubes.remove(at(0));
        break;
    case 18:  // port, red, green, blue
        m_device.rgbLights[at(0)] = quint32(at(1)) << 16 | quint32(at(2)) << 8 | quint32(at(3));
        break;
    case 8:
        m_device.rgbLights[at(0)] = 0;
        break;
    case 58:  // port, state (1 attract)
        m_device.magnets[at(0)] = at(1) == 1 ? 1 : 0;
        break;
    case 61:  // pitch, length
        m_device.note = at(0);
        break;
    case 100:  // stop everything
        // Only the motors are zeroed; lights, displays, magnets and servo angles keep their last
        // state.
        for (int& value : m_device.motorPowers)
            value = 0;
        break;
    default:
        break;
    }
}

ControllerSim::DeviceState ControllerSim::deviceState() const
{
    QMutexLocker locker(&m_lock);
    // Returns a copy, so the caller can read it without the lock while frames go on changing the
    // original.
    return m_device;
}

QByteArray ControllerSim::varReading(int device) const
{
    const auto row = std::find_if(std::begin(kVarReadings), std::end(kVarReadings),
                                  [device](const VarReadingRow& r) { return device >= r.first && device <= r.last; });
    if (row == std::end(kVarReadings))
        return {};
    QByteArray value("qz");
    switch (row->reading) {
    case VarReading::VersionRecord: {
        // Ten bytes: the device id, three version bytes and the name, padded or cut to exactly
        // six. Each goes out behind its own type byte, which makes 20 bytes after the header.
        QByteArray record;
        record.append(char(device)).append(char(m_version[2])).append(char(m_version[1])).append(char(m_version[0]));
        record.append(m_firmwareName.toLatin1().leftJustified(6, '\0', true));
        for (const char byte : qAsConst(record))
            appendTyped(value, kTypeByte, quint8(byte), 1);
        break;
    }
    case VarReading::ZeroRecord:
        appendTyped(value, kTypeRecord, 0, 5);
        break;
    case VarReading::Gray:
        // The reading is cut to one byte although four are sent: 300 arrives as 44.
        appendTyped(value, kTypeWord, quint32(sensorValue(device)) & 0xFF, 4);
        break;
    case VarReading::Distance:
        appendTyped(value, kTypeWord, floatBits(float(sensorValue(kVarDistanceDevice))), 4);
        break;
    case VarReading::Key:
        appendTyped(value, kTypeByte, quint32(sensorValue(device)) & 0xFF, 1);
        break;
    case VarReading::KeyAd:
        appendTyped(value, kTypeShort, quint32(sensorValue(device)) & 0xFFFF, 2);
        break;
    case VarReading::Hundredths:
        // Uses the same sensor value as device 209, so a distance of 25 reads 25.0 there and 2500
        // here.
        appendTyped(value, kTypeWord, hundredths(sensorValue(kVarDistanceDevice)), 4);
        break;
    case VarReading::Byte0:
        appendTyped(value, kTypeByte, 0, 1);
        break;
    case VarReading::Long0:
        appendTyped(value, kTypeWord, 0, 4);
        break;
    }
    return value;
}

// A reply starts with the two command bytes it answers. HID payloads are not counted, recorded or
// shown to the observer, and injected faults do not touch them.
QByteArray ControllerSim::handleHidCommand(const QByteArray& payload)
{
    QMutexLocker locker(&m_lock);
    if (m_muted || payload.size() < 2)
        return {};
    QByteArray data;
    const int command = quint8(payload[0]) | quint8(payload[1]) << 8;
    if (command == 0x0004) {
        // The firmware version: patch, minor, major, then 'V'.
        data.append(char(m_version[2])).append(char(m_version[1])).append(char(m_version[0])).append('V');
    } else if (command == 0x000B) {
        // The controller type: its model code.
        data = m_firmwareName.toLatin1();
    } else if (command == 0x0003 && payload.size() >= 4) {
        const int type = quint8(payload[2]);
        data.append(payload[2]).append(payload[3]);
        QByteArray values(10, '\0');
        // Five readings of two bytes each; with the two echoed bytes and the command id the reply
        // is 14 bytes long.
        for (int at = 0; at < 10; at += 2)
            putInt16(values, at, sensorValue(type, at / 2));
        data.append(values);
    } else if (command == 0x0002 && payload.size() >= 13 && quint8(payload[2]) == 0x50) {
        // Returned as it is, because the body already starts with the command bytes that the last
        // line would add.
        return answerBatchServo(payload);
    } else {
        // Any other command, or a known one that is too short, gets up to eight of its own bytes
        // back.
        data = payload.mid(2, 8);
    }
    return payload.left(2) + data;
}

QByteArray ControllerSim::answerBatchServo(const QByteArray& payload)
{
    // Servos with torque on move to their commanded position; the others stay
    // where they are (a limp servo is moved by hand). The answer echoes the
    // payload's head, then every position and one of three sensor pairs in turn.
    const quint32 mask = quint32(quint8(payload[3])) | quint32(quint8(payload[4])) << 8
                         | quint32(quint8(payload[5])) << 16 | quint32(quint8(payload[6])) << 24;
    for (int i = 0; i < kBodyServos; ++i) {
        const int at = 13 + 2 * i;
        // Bit 0 stands for servo 1, so mask 0x05 moves servos 1 and 3. A servo whose two bytes are
        // cut off in a short payload stays where it is.
        if ((mask & (1u << i)) && at + 1 < payload.size())
            m_bodyServos[i] = qint16(quint16(quint8(payload[at]) | quint8(payload[at + 1]) << 8));
    }
    // 13 bytes of head, 20 positions of two bytes, the pair number in byte 53 and two sensor
    // values make 58.
    QByteArray body(58, '\0');
    body.replace(0, 13, payload.left(13));
    for (int i = 0; i < kBodyServos; ++i)
        putInt16(body, 13 + 2 * i, m_bodyServos[i]);
    // The pair number goes 0, 1, 2 and round again, so three answers in a row carry all six
    // sensors. A sensor missing from the list reads 0.
    const int pair = m_bodySelector;
    m_bodySelector = (m_bodySelector + 1) % 3;
    body[53] = char(pair);
    putInt16(body, 54, m_bodySensors.value(2 * pair, 0));
    putInt16(body, 56, m_bodySensors.value(2 * pair + 1, 0));
    return body;
}

void ControllerSim::setBodyServo(int id, int position)
{
    QMutexLocker locker(&m_lock);
    // Ids count from 1 and the array from 0. An id outside 1 to 20 is ignored here and reads 0 in
    // bodyServo().
    if (id >= 1 && id <= kBodyServos)
        m_bodyServos[id - 1] = position;
}

int ControllerSim::bodyServo(int id) const
{
    QMutexLocker locker(&m_lock);
    return id >= 1 && id <= kBodyServos ? m_bodyServos[id - 1] : 0;
}

void ControllerSim::setBodySensors(const QList<int>& values)
{
    QMutexLocker locker(&m_lock);
    m_bodySensors = values;
}

void ControllerSim::setFirmware(const QString& name, int major, int minor, int patch)
{
    QMutexLocker locker(&m_lock);
    m_firmwareName = name;
    m_version[0] = major;
    m_version[1] = minor;
    m_version[2] = patch;
}

void ControllerSim::setSensorValue(int subCommand, int value)
{
    // No lock here: setSensorValues() takes it, and locking the mutex twice in one thread would
    // deadlock.
    setSensorValues(subCommand, {value});
}

void ControllerSim::setSensorValues(int subCommand, const QList<int>& values)
{
    QMutexLocker locker(&m_lock);
    m_sensors.insert(subCommand, values);
}

int ControllerSim::sensorValue(int subCommand, int index) const
{
    // One value given for several stands for all of them.
    const QList<int> values = m_sensors.value(subCommand);
    if (values.isEmpty())
        return 0;
    // With {7} index 3 gives 7; with {1, 2} it gives 0, as the list is too short.
    return values.size() == 1 ? values.first() : values.value(index, 0);
}

// Peels the text from the right: "delay=200@3" loses "@3", then "=200", and "delay" is looked up.
// The fault is overwritten from the start, so after a false return its content means nothing.
bool ControllerSim::parseFault(const QString& text, Fault& fault)
{
    static const QHash<QString, Fault::Kind> kinds = {{"silence", Fault::Silence},
                                                      {"delay", Fault::Delay},
                                                      {"echo", Fault::WrongEcho},
                                                      {"checksum", Fault::BadChecksum},
                                                      {"disconnect", Fault::Disconnect}};
    QString rest = text;
    fault = Fault();
    const int at = rest.indexOf(QLatin1Char('@'));
    if (at >= 0) {
        bool ok = false;
        fault.frame = rest.mid(at + 1).toInt(&ok);
        // "@0" is refused; a fault for every frame is written by leaving the "@" part out.
        if (!ok || fault.frame < 1)
            return false;
        rest.truncate(at);
    }
    const int equals = rest.indexOf(QLatin1Char('='));
    if (equals >= 0) {
        bool ok = false;
        fault.delayMs = rest.mid(equals + 1).toInt(&ok);
        if (!ok || fault.delayMs < 0)
            return false;
        rest.truncate(equals);
    }
    if (!kinds.contains(rest))
        return false;
    fault.kind = kinds.value(rest);
    // A delay needs its time and the other kinds must have none, so both "delay" and "silence=5"
    // are refused.
    return fault.kind == Fault::Delay ? equals >= 0 : equals < 0;
}

void ControllerSim::addFault(const Fault& fault)
{
    QMutexLocker locker(&m_lock);
    m_faults.append(fault);
}

void ControllerSim::setServoValue(int id, int value)
{
    QMutexLocker locker(&m_lock);
    m_servos.insert(id, value);
}

void ControllerSim::setMuted(bool muted)
{
    QMutexLocker locker(&m_lock);
    m_muted = muted;
}

void ControllerSim::setVariableFrames(bool on)
{
    QMutexLocker locker(&m_lock);
    m_variableFrames = on;
}

bool ControllerSim::variableFrames() const
{
    QMutexLocker locker(&m_lock);
    return m_variableFrames;
}

bool ControllerSim::muted() const
{
    QMutexLocker locker(&m_lock);
    return m_muted;
}

void ControllerSim::setSlotFolder(const QString& path)
{
    QMutexLocker locker(&m_lock);
    m_slotFolder = path;
}

QString ControllerSim::slotFolder() const
{
    QMutexLocker locker(&m_lock);
    return m_slotFolder;
}

QString ControllerSim::storeFile(const QString& name, int slot, const QByteArray& data)
{
    QString fileName;
    // Slot 0 is a real slot; a negative number means that none is known.
    if (slot >= 0) {
        fileName = QStringLiteral("slot%1.bin").arg(slot);
    } else {
        // The name comes from the peer: keep only its last component, and only a plain one
        // (QDir::filePath takes a name starting with ':' for a resource path).
        fileName = QString(name).replace(QLatin1Char('\\'), QLatin1Char('/')).section(QLatin1Char('/'), -1);
        if (!isPlainFileName(fileName)) {
            qWarning() << "controller-sim: refused file name" << name;
            return {};
        }
    }
    // slotFolder() takes the lock for itself, so storeFile() must not hold it. The file is then
    // written unlocked, and a slow disk does not hold up frames.
    const QString path = QDir(slotFolder()).filePath(fileName);
    if (!WholeFileWriter::writeFile(path, data))
        return {};
    return path;
}

QList<QByteArray> ControllerSim::receivedFrames() const
{
    QMutexLocker locker(&m_lock);
    return m_received;
}

void ControllerSim::setFrameObserver(FrameObserver observer)
{
    // Observer calls run under this lock, so once the method returns the previous observer is no
    // longer running.
    QMutexLocker locker(&m_lock);
    m_frameObserver = std::move(observer);
}

qint64 ControllerSim::monotonicNs()
{
    // The monotonic clock does not jump when the wall clock is set. Times passed to answerFrame()
    // must come from this clock to be comparable.
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// Separate from answerFrame() because a reply can leave later than it was made; the time is taken
// when this is called.
void ControllerSim::noteSent(const QByteArray& reply)
{
    QMutexLocker locker(&m_lock);
    if (m_frameObserver)
        m_frameObserver(Direction::Out, reply, monotonicNs());
}

void ControllerSim::noteMalformed(const QByteArray& bytes)
{
    QMutexLocker locker(&m_lock);
    if (m_frameObserver && !bytes.isEmpty())
        m_frameObserver(Direction::Malformed, bytes, monotonicNs());
}

ControllerSim::YmodemRequest ControllerSim::lastYmodemRequest() const
{
    QMutexLocker locker(&m_lock);
    return m_ymodem;
}

int ControllerSim::framesHandled() const
{
    QMutexLocker locker(&m_lock);
    return m_framesHandled;
}

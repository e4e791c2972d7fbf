/*
 * Turns primitive calls into command frames, sends them over the script thread's connection and
 * reads the replies. Setters pass through commandFrame and sendCommand, which drops the reply;
 * sensor reads pass through queryReply and queryRaw, which checks that the reply belongs to the
 * query. Nothing is kept between calls, so each function must take its own response before the
 * next request goes out. Each call blocks the script thread while it waits.
 */
#include "framefunctions.h"

#include "blecommthread.h"
#include "commonhelper.h"
#include "protocol.h"

namespace primitives {

namespace {

// Query values are signed 16-bit, so the bytes FF 00 arrive as -256; the qint16 cast gives the
// constant that same value.
constexpr int kUltrasonicNoEcho = qint16(0xFF00);
// LED rows fill bytes 6 to 17, so twelve rows fit.
constexpr int kLedPatternFirst = 6;
constexpr int kLedPatternLast = 17;

int ultrasonicDistance(int p_raw)
{
    return p_raw == kUltrasonicNoEcho ? 0 : p_raw;
}

}  // namespace

// Parameters fill bytes 3 to 17; a sixteenth one would be dropped, leaving bytes 18 and 19
// untouched.
QByteArray commandFrame(unsigned char p_command, std::initializer_list<int> p_params)
{
    QByteArray frame = protocol::makeFrame(p_command);
    int index = 3;
    for (int param : p_params) {
        if (index > 17)
            break;
        // Only the low byte is kept, so a power of -30 travels as 0xE2 (226).
        frame[index++] = char(param & 0xFF);
    }
    return frame;
}

void sendCommand(bleCommThread *p_thread, QByteArray p_frame, unsigned int p_timeoutMs)
{
    p_thread->sendRequest(protocol::finishFrame(std::move(p_frame), true));
    // The reply is taken though unused; left waiting, it could be mistaken for the answer to the
    // next request.
    p_thread->getResponse(p_timeoutMs);
}

void setTwoMotors(bleCommThread *p_thread, int p_portA, int p_powerA, int p_portB, int p_powerB)
{
    sendCommand(p_thread, commandFrame(protocol::CmdTwoMotors, {p_portA, p_powerA, p_portB, p_powerB}));
}

void setMotor(bleCommThread *p_thread, int p_port, int p_power)
{
    sendCommand(p_thread, commandFrame(protocol::CmdMotor, {p_port, p_power}));
}

void setLedEmotion(bleCommThread *p_thread, int p_byte3, int p_byte4, int p_byte5)
{
    sendCommand(p_thread, commandFrame(protocol::CmdLedEmoticon, {p_byte3, p_byte4, p_byte5}));
}

void stopMotors(bleCommThread *p_thread, unsigned int p_timeoutMs)
{
    sendCommand(p_thread, commandFrame(protocol::CmdStopMotors, {}), p_timeoutMs);
}

// Goes out under the query command: sub-command in byte 3, port in byte 4, colours in bytes 5 to
// 7.
void setRgbLight(bleCommThread *p_thread, int p_port, int p_red, int p_green, int p_blue)
{
    sendCommand(p_thread, commandFrame(protocol::CmdQuery, {protocol::SubRgbLight, p_port, p_red, p_green, p_blue}));
}

void setLedPattern(int p_port, const QStringList &p_rows, bleCommThread *p_thread)
{
    QByteArray frame = commandFrame(protocol::CmdQuery, {protocol::SubLedPattern, p_port, 0});
    // Rows past the frame's last parameter byte are left out.
    for (int row = 0; row < p_rows.size() && kLedPatternFirst + row <= kLedPatternLast; ++row) {
        bool ok = false;
        const int value = p_rows.at(row).trimmed().toInt(&ok, 16);
        // A row that is not hexadecimal becomes 0 and still holds its place, so later rows do not
        // shift.
        frame[kLedPatternFirst + row] = char(ok ? value : 0);
    }
    sendCommand(p_thread, frame);
}

void playNote(bleCommThread *p_thread, int p_note, int p_beat)
{
    p_thread->sendRequest(protocol::makeNoteFrame(p_note, p_beat));
    p_thread->getResponse(0);
    // Holds the script for the length of the note, so the next block starts after it.
    p_thread->sleepMs(unsigned(beatDuration(p_beat)));
}

int beatDuration(int p_beat)
{
    switch (p_beat) {
    case 1: return 125;
    case 2: return 250;
    case 3: return 500;
    default: return 1000;
    }
}

QByteArray queryReply(bleCommThread *p_thread, int p_subCommand, int p_port, int p_byte5)
{
    p_thread->sendRequest(protocol::finishFrame(commandFrame(protocol::CmdQuery, {p_subCommand, p_port, p_byte5}),
                                                true));
    return p_thread->getResponse(kQueryTimeoutMs);
}

int queryRaw(bleCommThread *p_thread, int p_subCommand, int p_port, int p_byte5, bool *p_matched,
             QByteArray *p_reply)
{
    const QByteArray reply = queryReply(p_thread, p_subCommand, p_port, p_byte5);
    int value = 0;
    const bool matched = protocol::parseQueryValue(reply, p_subCommand, value);
    if (p_matched)
        *p_matched = matched;
    // A reply that does not match is handed out as empty, so callers need only test its size.
    if (p_reply)
        *p_reply = matched ? reply : QByteArray();
    return value;
}

double isInfraredObstacle(bleCommThread *p_thread, int p_port)
{
    // Without a matching reply the value is 0, which counts as an obstacle.
    return queryRaw(p_thread, protocol::SubInfrared, p_port) < 500 ? 1.0 : 0.0;
}

double readInfrared(bleCommThread *p_thread, int p_port)
{
    return queryRaw(p_thread, protocol::SubInfrared, p_port);
}

double readIntegratedGray(int p_port, int p_probe, bleCommThread *p_thread)
{
    QByteArray reply;
    queryRaw(p_thread, protocol::SubIntegratedGray, p_port, 0, nullptr, &reply);
    // The five probes sit at bytes 5 to 14; another channel, or a reply too
    // short for the probe's bytes, reads 0.
    const int at = 5 + 2 * p_probe;
    if (p_probe < 0 || p_probe > 4 || reply.size() < at + 2)
        return 0.0;
    // Low byte first: 2C 01 gives 300. The quint8 casts stop a byte above 0x7F from spreading its
    // sign into the high byte.
    return qint16(quint16(quint8(reply[at]) | quint8(reply[at + 1]) << 8));
}

double isTouchPressed(bleCommThread *p_thread, int p_port)
{
    // A missing reply gives 0 and so reads as not pressed.
    return queryRaw(p_thread, protocol::SubTouch, p_port) > 1000 ? 1.0 : 0.0;
}

double isUltrasonicObstacle(bleCommThread *p_thread, int p_port)
{
    bool matched = false;
    const int raw = queryRaw(p_thread, protocol::SubUltrasonic, p_port, 0, &matched);
    // No answer counts as an obstacle.
    if (!matched)
        return 1.0;
    return ultrasonicDistance(raw) < 30 ? 1.0 : 0.0;
}

double readUltrasonic(bleCommThread *p_thread, int p_port)
{
    return ultrasonicDistance(queryRaw(p_thread, protocol::SubUltrasonic, p_port));
}

double readGray(int p_port, bleCommThread *p_thread)
{
    return queryRaw(p_thread, protocol::SubGray, p_port);
}

// Driving straight needs opposite signs and turning needs equal ones: direction 0 at speed 30
// gives 30 and -30.
Powers directionPowers(int p_direction, int p_speed)
{
    switch (p_direction) {
    case 0: return {p_speed, -p_speed};
    case 1: return {-p_speed, p_speed};
    case 2: return {-p_speed, -p_speed};
    case 3: return {p_speed, p_speed};
    default: return {};
    }
}

double readClimate(bleCommThread *p_thread, int p_port, int p_which)
{
    QByteArray reply;
    queryRaw(p_thread, protocol::SubClimate, p_port, p_which, nullptr, &reply);
    // The reading is one signed byte, so 0xFB reads as -5.
    return reply.size() > 6 ? double(qint8(reply[6])) : 0.0;
}

}  // namespace primitives

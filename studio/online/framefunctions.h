#pragma once

#include <QByteArray>
#include <QStringList>

class bleCommThread;

// Frames the primitive families share: each builds one 20-byte command frame,
// sends it on the script thread and takes exactly one response.
namespace primitives {

constexpr unsigned int kQueryTimeoutMs = 600;
constexpr unsigned int kMotionTimeoutMs = 30000;

// A zero frame with magic, command and parameter bytes from byte 3 on; not finished.
QByteArray commandFrame(unsigned char p_command, std::initializer_list<int> p_params);
// Finishes the frame with a new sequence number, sends it and takes the acknowledgement.
void sendCommand(bleCommThread *p_thread, QByteArray p_frame, unsigned int p_timeoutMs = 0);

void setTwoMotors(bleCommThread *p_thread, int p_portA, int p_powerA, int p_portB, int p_powerB);
void setMotor(bleCommThread *p_thread, int p_port, int p_power);
void setLedEmotion(bleCommThread *p_thread, int p_byte3, int p_byte4, int p_byte5);
void stopMotors(bleCommThread *p_thread, unsigned int p_timeoutMs);
void setRgbLight(bleCommThread *p_thread, int p_port, int p_red, int p_green, int p_blue);
void setLedPattern(int p_port, const QStringList &p_rows, bleCommThread *p_thread);
void playNote(bleCommThread *p_thread, int p_note, int p_beat);
int beatDuration(int p_beat);

// Drive powers of ports 1 and 2 for a direction of the move menus (up, down, left,
// right); any other direction leaves both at 0.
struct Powers
{
    int port1 = 0;
    int port2 = 0;
};
Powers directionPowers(int p_direction, int p_speed);

// One sensor query: byte 3 the sub-command, byte 4 the port, byte 5 the extra
// parameter. matched tells whether a reply echoing the sub-command came; the
// result is its signed 16-bit value at bytes 5 and 6, else 0.
int queryRaw(bleCommThread *p_thread, int p_subCommand, int p_port, int p_byte5 = 0, bool *p_matched = nullptr,
             QByteArray *p_reply = nullptr);

// The same query's reply as it came (empty without one), for callers that log it.
QByteArray queryReply(bleCommThread *p_thread, int p_subCommand, int p_port, int p_byte5 = 0);

double isInfraredObstacle(bleCommThread *p_thread, int p_port);
double readInfrared(bleCommThread *p_thread, int p_port);
double readIntegratedGray(int p_port, int p_probe, bleCommThread *p_thread);
double isTouchPressed(bleCommThread *p_thread, int p_port);
double isUltrasonicObstacle(bleCommThread *p_thread, int p_port);
double readUltrasonic(bleCommThread *p_thread, int p_port);
double readGray(int p_port, bleCommThread *p_thread);
// Temperature (p_which 1) and humidity (0) share a sub-command; reply byte 6 holds
// the reading, 0 without a reply that long.
double readClimate(bleCommThread *p_thread, int p_port, int p_which);

}  // namespace primitives

#pragma once

#include "actionmodel.h"

#include <QByteArray>
#include <QObject>

#include <functional>

namespace actions {

// The motion editors' link to the robot's servos: the serial port for controller type 19,
// USB HID for every other type, asked anew on every call. Requests block the caller up to
// their time-out; replies to commands are not examined.
class ActionChannel : public QObject
{
public:
    static ActionChannel *instance();

    // The shell's interactive serial port chooser (type 19); the channel cannot show it itself.
    static void setSerialOpener(std::function<bool()> p_opener);

    void link();
    bool isLinked() const;
    void unlink();

    QByteArray request(const QByteArray &p_payload, int p_timeoutMs);
    QByteArray readServe(int p_id, int p_timeoutMs);
    void setActionMode(bool p_on);
    void setServeEnable(int p_id, bool p_on);
    void setServeAngle(int p_id, float p_angle);
    void sendStep(const ActionModel::ActionStep_t &p_step);

    // The bytes sendStep sends for the controller type (before the serial wrapping).
    static QByteArray stepPayload(const ActionModel::ActionStep_t &p_step, int p_type);
    // The serial packet head (01, sequence low and high, whole length) before a payload.
    static QByteArray wrapSerial(const QByteArray &p_payload);
    // Reads an indexed servo reply: false for a reply too short to hold one.
    static bool parseServeReply(const QByteArray &p_reply, int &p_id, float &p_angle);

    // angle x 888 / 300 + 512, truncated toward zero.
    static int angleToPosition(float p_angle);
    // Status 1: position 0; status 2: above 4096; both give 0.
    static float positionToAngle(int p_position, int &p_status);

private:
    explicit ActionChannel(QObject *p_parent);
    QByteArray wrapped(const QByteArray &p_payload) const;
};

}  // namespace actions

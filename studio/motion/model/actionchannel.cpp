/*
 * Sends servo commands to the controller and waits for the reply, choosing transport and packet
 * form by controller type. A command builds its payload, usually gets the serial head through
 * wrapped, and ends in request, the one place where bytes are exchanged. The conversions between
 * angles and raw positions are static and need no link. The serial sequence number and the port
 * opener belong to the process, not to the channel object.
 */
#include "actionchannel.h"

#include "actionwriter.h"
#include "commchannelinstance.h"
#include "commonhelper.h"
#include "hidcommuncation.h"
#include "protocol.h"
#include "serialport.h"
#include "transporter.h"

#include <QCoreApplication>
#include <QDebug>
#include <QtEndian>

namespace actions {

namespace {

constexpr int kSerialType = 19;
constexpr int kHumanoidType = 20;
constexpr int kCommandTimeoutMs = 1000;
constexpr int kBatchRoom = 22;

// The serial packets' sequence, one for the process, used from the GUI thread only.
int s_serialSequence = 1;
std::function<bool()> s_serialOpener;

int currentType()
{
    return CommonHelper::instance()->controllerType();
}

}  // namespace

ActionChannel::ActionChannel(QObject *p_parent) : QObject(p_parent) {}

ActionChannel *ActionChannel::instance()
{
    static ActionChannel *channel = new ActionChannel(QCoreApplication::instance());
    return channel;
}

void ActionChannel::setSerialOpener(std::function<bool()> p_opener)
{
    s_serialOpener = std::move(p_opener);
}

void ActionChannel::link()
{
    if (currentType() == kSerialType) {
        // The opener is tested first because calling an empty std::function throws; with none set,
        // link does nothing for this type.
        if (s_serialOpener && s_serialOpener())
            qInfo() << Q_FUNC_INFO << "port";
        return;
    }
    hidCommuncation *hid = hidCommuncation::instance();
    const bool opened = hid && hid->open();
    qInfo() << Q_FUNC_INFO << "hidCommuncation" << opened;
}

bool ActionChannel::isLinked() const
{
    if (currentType() == kSerialType)
        return CommChannelInstance::instance()->isConnected();
    hidCommuncation *hid = hidCommuncation::instance();
    return hid && hid->isConnected();
}

void ActionChannel::unlink()
{
    if (currentType() == kSerialType) {
        SerialPort::instance()->closePort();
        return;
    }
    if (hidCommuncation *hid = hidCommuncation::instance())
        hid->close();
}

QByteArray ActionChannel::request(const QByteArray &p_payload, int p_timeoutMs)
{
    // An empty payload is not sent and yields an empty reply, the same result as having no HID
    // instance.
    if (p_payload.isEmpty())
        return {};
    if (currentType() == kSerialType) {
        const Transporter::Cancel never = [] { return false; };
        Transporter *transporter = Transporter::instance();
        transporter->sendRequest(p_payload, never);
        // The time-out is given to getResponse alone; sendRequest gets just the cancel callback,
        // which never asks to stop.
        return transporter->getResponse(unsigned(p_timeoutMs), never);
    }
    hidCommuncation *hid = hidCommuncation::instance();
    return hid ? hid->request(p_payload, p_timeoutMs) : QByteArray();
}

QByteArray ActionChannel::wrapSerial(const QByteArray &p_payload)
{
    QByteArray packet(4, '\0');
    packet[0] = 0x01;
    // Sequence 300 goes out as 2C 01, and the count wraps to 0 after 65535 on the wire.
    packet[1] = char(s_serialSequence & 0xFF);
    packet[2] = char((s_serialSequence >> 8) & 0xFF);
    // The length counts the 4 head bytes, so a 56-byte payload gives 60. It is a single byte:
    // payloads must stay within 251 bytes.
    packet[3] = char((p_payload.size() + 4) & 0xFF);
    ++s_serialSequence;
    return packet + p_payload;
}

QByteArray ActionChannel::wrapped(const QByteArray &p_payload) const
{
    return currentType() == kSerialType ? wrapSerial(p_payload) : p_payload;
}

QByteArray ActionChannel::readServe(int p_id, int p_timeoutMs)
{
    return request(wrapped(protocol::makeServoReadPacket(p_id)), p_timeoutMs);
}

void ActionChannel::setActionMode(bool p_on)
{
    request(wrapped(protocol::makeActionModePacket(p_on ? 1 : 0)), kCommandTimeoutMs);
}

void ActionChannel::setServeEnable(int p_id, bool p_on)
{
    // The serial form has its own builder and bypasses wrapped, so it does not advance
    // s_serialSequence.
    const QByteArray payload = currentType() == kSerialType ? protocol::makeServoEnableFrame(p_id, p_on ? 1 : 0)
                                                            : protocol::makeServoEnablePacket(p_id, p_on ? 1 : 0);
    request(payload, kCommandTimeoutMs);
}

void ActionChannel::setServeAngle(int p_id, float p_angle)
{
    request(wrapped(protocol::makeServoAnglePacket(p_id, p_angle)), kCommandTimeoutMs);
}

QByteArray ActionChannel::stepPayload(const ActionModel::ActionStep_t &p_step, int p_type)
{
    if (p_type == kHumanoidType) {
        // All 20 servos are marked on here, whatever the entries' enabled flags say.
        QMap<int, bool> all;
        for (int id = 1; id <= 20; ++id)
            all.insert(id, true);
        QList<int> positions;
        // The batch payload has room for 22 positions; further entries are not sent.
        for (const ActionModel::Serve_t &serve : p_step.serves) {
            // Positions follow list order, not Id. An angle of 90 gives 512 + 266.4, sent as 778.
            if (positions.size() < kBatchRoom)
                positions << ActionWriter::truncatedPosition(512.0 + serve.Value * 888.0 / 300.0);
        }
        return protocol::makeBatchServoPacket(all, p_step.duration / 10, p_step.waitTime / 10, positions);
    }
    QByteArray payload(2 + ActionWriter::kStepSize, '\0');
    payload[0] = 0x04;
    // The record starts at offset 2, after 04 and a zero byte. It must be blanked before writeStep
    // fills it, or the step's values would be lost.
    ActionWriter::blankStep(payload.data() + 2, 100);
    ActionWriter::writeStep(p_step, payload.data() + 2);
    return payload;
}

void ActionChannel::sendStep(const ActionModel::ActionStep_t &p_step)
{
    // Read once, so that the payload form and the serial head are chosen for the same type.
    const int type = currentType();
    QByteArray payload = stepPayload(p_step, type);
    if (type == kSerialType)
        payload = wrapSerial(payload);
    request(payload, kCommandTimeoutMs);
}

bool ActionChannel::parseServeReply(const QByteArray &p_reply, int &p_id, float &p_angle)
{
    return protocol::parseIndexedFloat(p_reply, p_id, p_angle);
}

int ActionChannel::angleToPosition(float p_angle)
{
    return ActionWriter::truncatedPosition(double(p_angle) * 888.0 / 300.0 + 512.0);
}

float ActionChannel::positionToAngle(int p_position, int &p_status)
{
    // Callers must look at the status, since 0 is also the true angle of position 512. Truncation
    // makes the round trip inexact: 30 degrees becomes position 600, which reads back as about
    // 29.73.
    if (p_position == 0) {
        p_status = 1;
        return 0.0f;
    }
    if (p_position > 4096) {
        p_status = 2;
        return 0.0f;
    }
    p_status = 0;
    return float((p_position - 512) * 300.0 / 888.0);
}

}  // namespace actions

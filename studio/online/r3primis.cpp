/*
 * Performs a family's blocks by turning each into one request frame and, for value blocks, a
 * number read from the reply. rows() pairs block ids with closures made by run(), get() or
 * request(). When such a block is performed, exchange() builds the payload from the block's
 * arguments, sends the frame and waits as its Wait mode says, and replyValue() then decodes the
 * answer. A few rows use plain functions instead, for the timer, for comparisons and for a block
 * that does nothing. The closures carry their own copy of the request, so performing a block
 * changes nothing in the table.
 */
#include "r3primis.h"

#include "blecommthread.h"
#include "codegen.h"
#include "primiargs.h"
#include "protocol.h"
#include "scriptblock.h"

#include <QDebug>

#include <cstring>

namespace primitives {

namespace {

constexpr int kGet = 1;
constexpr int kRun = 2;
constexpr unsigned int kReadTimeoutMs = 600;
constexpr unsigned int kAckTimeoutMs = 3000;
// Each retried send waits with kAckTimeoutMs, so a device that stays silent can hold the script
// for about 12 seconds (4 x 3000 ms).
constexpr int kRetriedSends = 4;

// How a payload field is taken from its argument.
enum class Field {
    Index1,     // menu index + 1
    Index,      // menu index itself
    Byte,       // a number, low 8 bits
    Short,      // a number, 16 bits
    Word,       // a number, 32 bits
    SymbolId,   // the literal text as a decimal number, low 8 bits
    Rows,       // eight hexadecimal LED rows of the literal text
    Constant,   // a fixed byte
};

// One piece of a payload. The order of these in a request is the order of the bytes in the frame.
// The limits matter just for the number kinds; menu, text and constant fields ignore them.
struct PayloadField
{
    Field field;
    int arg = 0;       // the argument, or the byte of a constant
    int low = 0;       // limits of a number; equal limits: none
    int high = 0;
};

// Int and Float both take the four bytes from offset 3 and differ in how the bits are read. Flag
// looks at byte 3 alone, and None gives 0 whatever came back.
enum class Reply { None, Int, Float, Flag };
// How a request waits for its reply: a read, an acknowledgement, or one retried.
enum class Wait { NoWait, Read, Ack, Retried };

PayloadField index1(int p_arg) { return {Field::Index1, p_arg}; }
PayloadField indexOf(int p_arg) { return {Field::Index, p_arg}; }
PayloadField byteOf(int p_arg, int p_low = 0, int p_high = 0) { return {Field::Byte, p_arg, p_low, p_high}; }
PayloadField shortOf(int p_arg, int p_low = 0, int p_high = 0) { return {Field::Short, p_arg, p_low, p_high}; }
PayloadField wordOf(int p_arg, int p_low, int p_high) { return {Field::Word, p_arg, p_low, p_high}; }
PayloadField constant(int p_byte) { return {Field::Constant, p_byte}; }
PayloadField symbolId(int p_arg) { return {Field::SymbolId, p_arg}; }
PayloadField ledRows(int p_arg) { return {Field::Rows, p_arg}; }

// Lowest byte first. A negative number arrives in its two's complement form, so cutting it to size
// keeps the sign for a reader of that width: -150 in two bytes is 6A FF, and 100000 in four is A0
// 86 01 00.
void appendLe(QByteArray &p_bytes, quint32 p_value, int p_size)
{
    for (int i = 0; i < p_size; ++i)
        p_bytes.append(char((p_value >> (8 * i)) & 0xFF));
}

int numberOf(const PayloadField &p_field, const ScriptBlock *p_block, bleCommThread *p_thread)
{
    // The helpers default both limits to 0, which therefore means unlimited. An unlimited number
    // is cut by appendLe() and not clamped: 300 as a byte goes out as 44. A field that must hold
    // one fixed value needs constant(), since equal limits would switch the check off.
    if (p_field.low == p_field.high)
        return intArg(p_thread, p_block, p_field.arg);
    return limitedArg(p_thread, p_block, p_field.arg, p_field.low, p_field.high);
}

// Reads the arguments in field order and returns just the payload bytes. exchange() calls it once
// before the first send, so resending a frame does not read the arguments again.
QByteArray buildPayload(const QVector<PayloadField> &p_fields, const ScriptBlock *p_block, bleCommThread *p_thread)
{
    QByteArray payload;
    for (const PayloadField &field : p_fields) {
        switch (field.field) {
        // Menu positions count from 0 while these fields count from 1, so the third option is sent
        // as 3. Field::Index below sends the position unchanged.
        case Field::Index1: payload.append(char(p_thread->menuIndex(p_block, field.arg) + 1)); break;
        case Field::Index: payload.append(char(p_thread->menuIndex(p_block, field.arg))); break;
        case Field::Byte: appendLe(payload, quint32(numberOf(field, p_block, p_thread)), 1); break;
        case Field::Short: appendLe(payload, quint32(numberOf(field, p_block, p_thread)), 2); break;
        case Field::Word: appendLe(payload, quint32(numberOf(field, p_block, p_thread)), 4); break;
        // Text that is not a decimal number converts to 0, and a larger number keeps its low byte:
        // "300" gives 44.
        case Field::SymbolId: payload.append(char(literalText(p_block, field.arg).trimmed().toInt() & 0xFF)); break;
        case Field::Rows: {
            const QStringList parts = patternRows(literalText(p_block, field.arg));
            // The field is eight bytes long whatever the text holds: missing rows are filled with
            // 0 and rows past the eighth are dropped, so the fields after it keep their place.
            for (int row = 0; row < 8; ++row)
                payload.append(char(row < parts.size() ? hexRow(parts.at(row)) : 0));
            break;
        }
        // For a constant, arg holds the byte itself and no argument of the block is read.
        case Field::Constant: payload.append(char(field.arg)); break;
        }
    }
    return payload;
}

// Reads bytes 3 to 6, lowest first, without checking the length, so the caller must make sure of
// at least seven bytes. For example 2C 01 00 00 gives 300.
qint32 int32At(const QByteArray &p_reply)
{
    quint32 value = 0;
    // The cast to quint8 comes first because a plain char may be signed: 0xFF would widen to
    // 0xFFFFFFFF and overwrite the higher bytes.
    for (int i = 0; i < 4; ++i)
        value |= quint32(quint8(p_reply[3 + i])) << (8 * i);
    return qint32(value);
}

// An empty or short reply decodes to 0, so a block's result alone does not tell a missing answer
// from a true zero reading.
double replyValue(Reply p_form, const QByteArray &p_reply)
{
    switch (p_form) {
    case Reply::Int: return p_reply.size() >= 7 ? double(int32At(p_reply)) : 0.0;
    case Reply::Float: {
        if (p_reply.size() < 7)
            return 0.0;
        // The four bytes are the bit pattern of a float, so they are copied and not converted: 00
        // 00 48 41 gives 0x41480000, which is 12.5.
        const quint32 bits = quint32(int32At(p_reply));
        float value = 0.0f;
        std::memcpy(&value, &bits, sizeof value);
        return double(value);
    }
    // The reply must have at least five bytes before byte 3 counts, and any nonzero value there is
    // reported as 1.
    case Reply::Flag: return p_reply.size() > 4 && p_reply[3] != 0 ? 1.0 : 0.0;
    case Reply::None: return 0.0;
    }
    return 0.0;
}

// Filled by position in run(), get() and the table, so a new member belongs at the end with a
// default; one put in the middle would shift the values of the existing initialisers.
struct Request
{
    int action;
    int device;
    QVector<PayloadField> payload;
    Wait wait;
    Reply reply;
    const char *log = nullptr;  // routine name for the debug log, with the reply
    bool logFrame = false;      // the request frame goes to the debug log as well
};

// Sends one request and returns the raw reply, which may be empty. Each mode but Retried sends
// once and returns from inside the switch.
QByteArray exchange(const Request &p_request, const ScriptBlock *p_block, bleCommThread *p_thread)
{
    const QByteArray frame = protocol::makeVarFrame(p_request.action, p_request.device,
                                                    buildPayload(p_request.payload, p_block, p_thread));
    // The label is fixed because the primi_set_symbol row is the one that sets logFrame; another
    // row setting it would be logged under the same name.
    if (p_request.logFrame)
        qDebug() << "primi_set_symbol" << frame.toHex();
    switch (p_request.wait) {
    case Wait::NoWait:
        p_thread->sendRequest(frame);
        // Even without a wait the reply is asked for, with a timeout of 0, and passed on so that
        // request() can log it.
        return p_thread->getResponse(0);
    case Wait::Read:
        p_thread->sendRequest(frame);
        return p_thread->getResponse(kReadTimeoutMs);
    case Wait::Ack:
        p_thread->sendRequest(frame);
        return p_thread->getResponse(kAckTimeoutMs);
    case Wait::Retried:
        // Leaves the switch for the resend loop below.
        break;
    }
    // The smart servos drop a frame now and then: resend until one is answered.
    QByteArray reply;
    // The first reply that is not empty ends the loop, whatever it contains. After four sends
    // without one, the empty reply is returned and decodes to 0.
    for (int send = 0; send < kRetriedSends && reply.isEmpty(); ++send) {
        p_thread->sendRequest(frame);
        reply = p_thread->getResponse(kAckTimeoutMs);
        // 54 is the device of the primi_set_smart_servo_angle row. The other retried rows share
        // this loop but write nothing here.
        if (p_request.device == 54)
            qDebug() << "primi_set_smart_servo_angle " << reply.toHex();
    }
    return reply;
}

// Wraps a request as a table entry. The closure copies the request because the caller's object is
// gone by the time a block runs. The log name is copied as a bare pointer, so it must outlive the
// table, as the string literals used here do.
PrimitiveFn request(Request p_request)
{
    return [p_request](const ScriptBlock *p_block, bleCommThread *p_thread) {
        const QByteArray reply = exchange(p_request, p_block, p_thread);
        const double value = replyValue(p_request.reply, reply);
        if (p_request.log)
            qDebug() << p_request.log << reply.toHex() << value;
        return value;
    };
}

// An entry for a block that acts and gives no value: with Reply::None its result is 0 even when
// the device answers. By default it does not wait for an acknowledgement.
FamilyRow run(const char *p_name, QVector<int> p_ids, int p_device, QVector<PayloadField> p_payload,
              Wait p_wait = Wait::NoWait, const char *p_log = nullptr)
{
    return {p_name, std::move(p_ids), request({kRun, p_device, std::move(p_payload), p_wait, Reply::None, p_log})};
}

// An entry for a block that reads a value. It waits with the read timeout, and the reply is taken
// as an integer unless the row says otherwise.
FamilyRow get(const char *p_name, QVector<int> p_ids, int p_device, QVector<PayloadField> p_payload,
              Reply p_reply = Reply::Int, const char *p_log = nullptr)
{
    return {p_name, std::move(p_ids), request({kGet, p_device, std::move(p_payload), Wait::Read, p_reply, p_log})};
}

// Gives its block id an entry that sends nothing to the device, so performing the block has no
// effect and yields 0.
double primiNothing(const ScriptBlock *, bleCommThread *)
{
    return 0.0;
}

// The timer is reached through static functions, so its value does not depend on which thread
// object performs the block.
double primiTimerValue(const ScriptBlock *, bleCommThread *)
{
    return bleCommThread::timerValue();
}

double primiResetTimer(const ScriptBlock *, bleCommThread *)
{
    bleCommThread::resetTimer();
    return 0.0;
}

// Sends the same query as the primi_color row and compares the answer with the position, counted
// from 0, of the option in argument 1. An answer of 3 matches the fourth option. Comparing doubles
// with == is exact here because both sides are whole numbers within 32 bits.
double primiColorDetected(const ScriptBlock *p_block, bleCommThread *p_thread)
{
    const double colour = request({kGet, 231, {index1(0)}, Wait::Read, Reply::Int})(p_block, p_thread);
    return colour == p_thread->menuIndex(p_block, 1) ? 1.0 : 0.0;
}

// Compares the number in argument 0 with the code for the text in argument 2. It sends no request
// itself; the recognised value has to come in through argument 0.
double primiImageRecoItem(const ScriptBlock *p_block, bleCommThread *p_thread)
{
    const int wanted = CodeGen::imageCode(literalText(p_block, 2));
    const double result = intArg(p_thread, p_block, 0) == wanted ? 1.0 : 0.0;
    qDebug() << "primi_image_reco_item" << result;
    return result;
}

}  // namespace

r3Primis::r3Primis(QObject *p_parent) : Primitives(p_parent) {}

void r3Primis::registerPrimitives()
{
    registerRows(rows());
}

// The table is built on the first call and lives until the program ends, so the reference stays
// valid. A row may list several block ids, as 2398 and 2399 do, which then share one entry.
const QVector<FamilyRow> &r3Primis::rows()
{
    constexpr int kRgb = 255;
    // The number after the ids is the device code, and the braces list the payload in frame order.
    // For 2358 with first option, second option and -50, the payload is 01 02 CE. The field's
    // number picks the block's argument, so a row may skip one: 2383 reads argument 1 and leaves
    // argument 0 unused.
    static const QVector<FamilyRow> table = {
        run("primi_mecanum_wheel_move", {922}, 107, {byteOf(0), shortOf(1)}, Wait::NoWait, "primi_mecanum_wheel_move"),
        run("primi_mecanum_wheel_rotate", {923}, 108, {indexOf(0), byteOf(1)}, Wait::NoWait,
            "primi_mecanum_wheel_rotate"),
        run("primi_set_encoder_motor", {2358}, 12, {index1(0), index1(1), byteOf(2, -100, 100)}),
        run("primi_set_dc_motor", {2359}, 53, {index1(0), index1(1), byteOf(2, -100, 100)}),
        run("primi_set_smart_servo_angle", {2360}, 54,
            {byteOf(0, 1, 30), byteOf(1, -100, 100), shortOf(2, -150, 150), constant(1)}, Wait::Retried),
        run("primi_smart_servo", {2361}, 55, {byteOf(0, 1, 30), byteOf(1, -100, 100), constant(1)}, Wait::Retried),
        run("primi_set_smart_servo_id", {2362}, 102, {byteOf(0, 1, 30), byteOf(1, 1, 30), constant(1)},
            Wait::Retried),
        run("primi_servo", {2363}, 11, {index1(0), byteOf(1, -100, 100), byteOf(2, 0, 180), constant(1)}, Wait::Ack),
        {"primi_set_servo_fast", {2364}, primiNothing},
        run("primi_step_motor", {2365}, 40, {index1(0), byteOf(1, -100, 100), wordOf(2, 0, 100000)}),
        run("primi_set_electromagnet", {2366}, 58, {index1(0), index1(1)}),
        run("primi_set_digital_output", {2367}, 30, {index1(0), index1(1)}),
        run("primi_set_emotion", {2368}, 41, {index1(0), index1(1), index1(2)}),
        run("primi_off_emotion", {2369}, 42, {index1(0), index1(1)}),
        {"primi_set_symbol", {2370},
         request({kRun, 43, {symbolId(0), index1(1)}, Wait::NoWait, Reply::None, nullptr, true})},
        run("primi_custom_led_matrix", {2371}, 44, {ledRows(0), index1(1)}),
        run("primi_off_led_matrix", {2372}, 45, {index1(0)}),
        run("primi_set_digital_tube", {2373}, 56, {index1(0), wordOf(1, 0, 9999)}),
        run("primi_clear_digital_tube", {2374}, 57, {index1(0)}),
        run("primi_set_led_light_rgb", {2375}, 18, {index1(0), byteOf(1, 0, kRgb), byteOf(2, 0, kRgb), byteOf(3, 0, kRgb)}),
        run("primi_set_led_light_color", {2376}, 19, {index1(0), index1(1)}),
        run("primi_off_led_light", {2377}, 8, {index1(0)}),
        run("primi_integrated_led", {2378}, 59,
            {index1(0), indexOf(1), byteOf(2, 0, kRgb), byteOf(3, 0, kRgb), byteOf(4, 0, kRgb)}),
        run("primi_led_strip", {2379}, 60,
            {index1(0), byteOf(1, 0, 60), byteOf(2, 0, kRgb), byteOf(3, 0, kRgb), byteOf(4, 0, kRgb)}),
        run("primi_beep", {2380}, 61, {index1(0), index1(1), constant(1)}, Wait::Ack),
        get("primi_gray_detected_line", {2381}, 201, {index1(0), index1(1)}, Reply::Flag),
        get("primi_gray_value", {2382}, 202, {index1(0)}),
        get("primi_integrated_gray_value", {2383}, 226, {index1(1)}),
        get("primi_flame_value", {2384}, 203, {index1(0)}),
        get("primi_temperature_value", {2385}, 204, {index1(0)}),
        get("primi_humidity_value", {2386}, 205, {index1(0)}),
        get("primi_volume_value", {2387}, 206, {index1(0)}),
        get("primi_ambient_light_value", {2388}, 207, {index1(0)}),
        get("primi_ultrasonic_detection_distance", {2389}, 209, {index1(0)}, Reply::Float,
            "primi_ultrasonic_detection_distance "),
        get("primi_gas_pressure", {2390}, 210, {index1(0)}),
        get("primi_infrared", {2391}, 212, {index1(0)}),
        get("primi_infrared_receiver", {2392}, 211, {index1(0)}),
        get("primi_infrared_human", {2393}, 224, {index1(0)}),
        get("primi_potentiometer", {2394}, 213, {index1(0)}),
        get("primi_bluetooth_receiver", {2395}, 214, {}),
        get("primi_bluetooth_stick", {2396}, 215, {index1(0)}),
        get("primi_jointed_arm", {2397}, 217, {index1(0), index1(1)}),
        get("primi_touch_button", {2398, 2399}, 218, {index1(0)}, Reply::Flag),
        get("primi_key_button", {2400}, 219, {index1(0), index1(1)}, Reply::Flag),
        get("primi_gyroscope", {2401}, 220, {index1(0), index1(1)}),
        get("primi_limit_switch", {2402}, 221, {index1(0)}, Reply::Flag),
        get("primi_water_temperature", {2403}, 222, {index1(0)}),
        get("primi_analog_input", {2404}, 223, {index1(0)}),
        {"primi_timer_value", {2405}, primiTimerValue},
        {"primi_reset_timer", {2406}, primiResetTimer},
        get("primi_color", {2407}, 231, {index1(0)}),
        {"primi_color_detected", {2408}, primiColorDetected},
        get("primi_image_reco_value", {2409}, 232, {index1(0)}, Reply::Int, "primi_image_reco_value"),
        {"primi_image_reco_item", {2410}, primiImageRecoItem},
        get("primi_ai_face_recognition", {2516}, 234, {index1(0), index1(1)}, Reply::Int, "primi_ai_face_recognition"),
        get("primi_ai_learning_recognition", {2517}, 234, {index1(0), index1(1)}, Reply::Int,
            "primi_ai_learning_recognition"),
        get("primi_ai_card_recognition", {2518}, 234, {index1(0), constant(1)}, Reply::Int,
            "primi_ai_card_recognition"),
        {"primi_ai_light", {2519}, request({kGet, 106, {index1(0), constant(127), index1(1)}, Wait::NoWait, Reply::None,
                                            "primi_ai_light"})},
    };
    return table;
}

}  // namespace primitives

/*
 * Receives an image as a header packet, numbered data packets and an end packet, and hands it to
 * the sink once its length and CRC match the header. feed() collects bytes, takePacket() cuts out
 * whole packets, and handle() sorts out damaged and repeated ones before passing the rest on by
 * type. Each packet gets a reply with its status unless a fault prevents it. m_open holds from an
 * accepted header until the end packet or a refusal, and m_nextSeq is the number expected next.
 */
#include "visionmodulesim.h"

#include <QtEndian>

#include <zlib.h>

namespace {

constexpr int kHeadSize = 7;     // "KF", type, sequence, length
constexpr int kCrcSize = 4;
constexpr int kFieldSize = 16;
// Two names of 16 bytes and three 32-bit numbers (address, length, CRC) make 44 bytes.
constexpr int kHeaderPayload = 2 * kFieldSize + 12;

const QStringList& knownKinds()
{
    static const QStringList kinds{QStringLiteral("K210_FACE"), QStringLiteral("K210_LEARN"),
                                   QStringLiteral("K210_CARD"), QStringLiteral("K210_LANE")};
    return kinds;
}

// A NUL-padded ASCII field; empty when it holds anything else.
QString field(const QByteArray& bytes)
{
    const int end = bytes.indexOf('\0');
    const QByteArray text = end < 0 ? bytes : bytes.left(end);
    // From the first NUL on, all bytes must be NUL: "AB\0\0" gives "AB", while "AB\0C" has one NUL
    // in its last two bytes and gives an empty string.
    if (bytes.mid(text.size()).count('\0') != bytes.size() - text.size())
        return QString();
    for (char c : text) {
        if (c < 0x20 || c > 0x7e)
            return QString();
    }
    return QString::fromLatin1(text);
}

}  // namespace

VisionModuleSim::VisionModuleSim(const QString& board) : m_board(board) {}

bool VisionModuleSim::addFault(const ControllerSim::Fault& fault)
{
    using Kind = ControllerSim::Fault::Kind;
    // feed() acts on these three kinds only, so any other is turned down instead of being stored
    // without effect.
    if (fault.kind != Kind::Silence && fault.kind != Kind::BadChecksum && fault.kind != Kind::Disconnect)
        return false;
    m_faults.append(fault);
    return true;
}

quint32 VisionModuleSim::crc32(const QByteArray& bytes)
{
    return quint32(::crc32(::crc32(0L, Z_NULL, 0), reinterpret_cast<const Bytef*>(bytes.constData()),
                           uInt(bytes.size())));
}

QByteArray VisionModuleSim::packet(quint8 type, quint16 seq, const QByteArray& payload)
{
    QByteArray body(5, '\0');
    body[0] = char(type);
    qToLittleEndian<quint16>(seq, body.data() + 1);
    qToLittleEndian<quint16>(quint16(payload.size()), body.data() + 3);
    body += payload;
    // The CRC covers type, number, length and payload but not the mark, which is put in front
    // afterwards. A payload of 3 bytes makes a packet of 2 + 5 + 3 + 4 = 14.
    QByteArray crc(kCrcSize, '\0');
    qToLittleEndian<quint32>(crc32(body), crc.data());
    return QByteArrayLiteral("KF") + body + crc;
}

QByteArray VisionModuleSim::reply(quint8 type, quint16 seq, quint8 status)
{
    // A reply has no length field: mark, type, number, status and CRC always come to 10 bytes.
    QByteArray body(4, '\0');
    body[0] = char(type);
    qToLittleEndian<quint16>(seq, body.data() + 1);
    body[3] = char(status);
    QByteArray crc(kCrcSize, '\0');
    qToLittleEndian<quint32>(crc32(body), crc.data());
    return QByteArrayLiteral("kf") + body + crc;
}

QByteArray VisionModuleSim::feed(const QByteArray& bytes)
{
    if (m_dropped)
        return QByteArray();
    m_buffer += bytes;
    QByteArray replies;
    Parsed parsed;
    while (!m_dropped && takePacket(parsed)) {
        // Counted before the fault tests, so a fault's frame number refers to the packet in hand.
        // Damaged and repeated packets count too.
        ++m_packets;
        if (faultOn(ControllerSim::Fault::Disconnect)) {
            event(QStringLiteral("dropped out at packet %1").arg(m_packets));
            m_dropped = true;
            m_buffer.clear();
            break;
        }
        // handle() then asks for the packet again and leaves the transfer as it was.
        if (faultOn(ControllerSim::Fault::BadChecksum))
            parsed.intact = false;
        const quint8 status = handle(parsed);
        // Tested after handle(), so the packet has taken effect and only its reply is missing; the
        // host's repeat then meets the duplicate check.
        if (faultOn(ControllerSim::Fault::Silence))
            continue;
        replies += reply(parsed.type, parsed.seq, status);
    }
    return replies;
}

bool VisionModuleSim::takePacket(Parsed& parsed)
{
    for (;;) {
        const int start = m_buffer.indexOf("KF");
        if (start < 0) {
            // Keep a trailing 'K' that may begin the next packet's mark.
            m_buffer = m_buffer.endsWith('K') ? QByteArray("K") : QByteArray();
            return false;
        }
        m_buffer.remove(0, start);
        // The length field ends at byte 7, so it cannot be read before that many bytes are there.
        if (m_buffer.size() < kHeadSize)
            return false;
        const quint16 length = qFromLittleEndian<quint16>(m_buffer.constData() + 5);
        if (length > kMaxPayload) {
            // No packet is that long: this mark was noise.
            m_buffer.remove(0, 1);
            continue;
        }
        const int total = kHeadSize + length + kCrcSize;
        // An incomplete packet stays in the buffer from its mark on, and the next feed() tries
        // again.
        if (m_buffer.size() < total)
            return false;
        const QByteArray body = m_buffer.mid(2, 5 + length);
        parsed.type = quint8(body[0]);
        parsed.seq = qFromLittleEndian<quint16>(body.constData() + 1);
        parsed.payload = body.mid(5);
        // A packet with a wrong CRC is still removed whole and returned, so that it can be
        // answered with Resend under the type and number it carries.
        parsed.intact = crc32(body) == qFromLittleEndian<quint32>(m_buffer.constData() + 2 + body.size());
        m_buffer.remove(0, total);
        return true;
    }
}

quint8 VisionModuleSim::handle(const Parsed& parsed)
{
    if (!parsed.intact)
        return Resend;
    // The host repeats a packet whose answer it missed: answer again, store nothing twice.
    if (m_lastType != 0 && parsed.type == m_lastType && parsed.seq == m_lastSeq)
        return Ok;
    // Stays in force for a type that the switch does not know.
    quint8 status = OutOfOrder;
    switch (parsed.type) {
    case Header: status = handleHeader(parsed); break;
    case Data: status = handleData(parsed); break;
    case End: status = handleEnd(parsed); break;
    default: break;
    }
    if (status == Ok) {
        m_lastType = parsed.type;
        m_lastSeq = parsed.seq;
    } else {
        // Forgets the last accepted packet, so a repeat of the refused one is examined again and
        // not answered with Ok.
        m_lastType = 0;
    }
    return status;
}

quint8 VisionModuleSim::handleHeader(const Parsed& parsed)
{
    // A header starts afresh, whatever came before.
    m_open = false;
    // The exact size is checked first, as the fields below are read at fixed offsets.
    if (parsed.seq != 0 || parsed.payload.size() != kHeaderPayload)
        return OutOfOrder;
    const QString kind = field(parsed.payload.left(kFieldSize));
    const QString board = field(parsed.payload.mid(kFieldSize, kFieldSize));
    const char* numbers = parsed.payload.constData() + 2 * kFieldSize;
    const quint32 address = qFromLittleEndian<quint32>(numbers);
    const quint32 length = qFromLittleEndian<quint32>(numbers + 4);
    event(QStringLiteral("header %1 %2 %3 %4").arg(kind.isEmpty() ? QStringLiteral("-") : kind,
                                                    board.isEmpty() ? QStringLiteral("-") : board)
              .arg(address, 8, 16, QLatin1Char('0'))
              .arg(length));
    // Only the first reason found is reported. The range test subtracts the address from the flash
    // size because a sum could wrap: 0xFFFFFFF0 + 0x20 is 0x10 in 32 bits. The test of the address
    // before it keeps the subtraction from going below zero.
    QString refusal;
    if (!knownKinds().contains(kind))
        refusal = QStringLiteral("unknown kind");
    else if (board != m_board)
        refusal = QStringLiteral("wrong board");
    else if (length == 0 || address >= kFlashSize || length > kFlashSize - address)
        refusal = QStringLiteral("outside the flash");
    if (!refusal.isEmpty()) {
        event(QStringLiteral("refused ") + refusal);
        return Refused;
    }
    m_image = Image{kind, board, address, QByteArray()};
    m_length = length;
    m_crc = qFromLittleEndian<quint32>(numbers + 8);
    // The header is number 0, so an image sent in three data packets has numbers 1 to 3 and an end
    // packet numbered 4.
    m_nextSeq = 1;
    m_open = true;
    return Ok;
}

quint8 VisionModuleSim::handleData(const Parsed& parsed)
{
    // A wrong number leaves the image open, so the transfer can go on with the expected packet.
    if (!m_open || parsed.seq != m_nextSeq)
        return OutOfOrder;
    // With a length of 10 and 8 bytes received, 2 more are accepted and 3 are refused. The refusal
    // closes the image, and only a new header starts another.
    if (parsed.payload.isEmpty() || quint32(m_image.data.size()) + quint32(parsed.payload.size()) > m_length) {
        m_open = false;
        event(QStringLiteral("refused data beyond the image"));
        return Mismatch;
    }
    m_image.data += parsed.payload;
    ++m_nextSeq;
    return Ok;
}

quint8 VisionModuleSim::handleEnd(const Parsed& parsed)
{
    if (!m_open || parsed.seq != m_nextSeq || !parsed.payload.isEmpty())
        return OutOfOrder;
    // Closed before the checks, so a new header is needed whether the image matches or not.
    m_open = false;
    if (quint32(m_image.data.size()) != m_length || crc32(m_image.data) != m_crc) {
        event(QStringLiteral("refused an image that does not match its header"));
        return Mismatch;
    }
    // Runs before the reply is built. If that reply is lost, handle() answers the repeated end
    // packet itself and the sink is not called again.
    if (m_sink)
        m_sink(m_image);
    return Ok;
}

bool VisionModuleSim::faultOn(ControllerSim::Fault::Kind kind) const
{
    for (const ControllerSim::Fault& fault : m_faults) {
        // Frame 0 applies to every packet, any other number only to the packet with that count.
        if (fault.kind == kind && (fault.frame == 0 || fault.frame == m_packets))
            return true;
    }
    return false;
}

void VisionModuleSim::event(const QString& line) const
{
    if (m_events)
        m_events(line);
}

/*
 * Cuts a byte stream that arrives in arbitrary pieces into JSON objects, and builds frames of the
 * same layout. Bytes wait in m_buffer between calls to feed, which takes frames off its front
 * until what is left is too short for a whole one.
 */
#include "hotfixframedecoder.h"

#include "jsonutil.h"

#include <QDebug>
#include <QJsonDocument>
#include <QtEndian>

namespace {
const char kMagic[] = "\xA0\xB0\xC0\xD0";
}

QList<QJsonObject> HotfixFrameDecoder::feed(const QByteArray &p_bytes)
{
    QList<QJsonObject> objects;
    if (p_bytes.isEmpty())
        return objects;
    m_buffer.append(p_bytes);
    // A tail shorter than a header is kept unjudged, so a wrong magic shows only once ten bytes
    // are there.
    while (m_buffer.size() >= kHeaderSize) {
        if (!m_buffer.startsWith(QByteArray(kMagic, 4))) {
            m_buffer.clear();
            break;
        }
        const qint32 length = qFromLittleEndian<qint32>(m_buffer.constData() + 6);
        if (length < 0 || length > kMaxPayload) {
            qWarning() << "hot fix frame length refused" << length;
            m_buffer.clear();
            break;
        }
        // A length of 20 waits for 30 buffered bytes.
        if (m_buffer.size() < kHeaderSize + length)
            break;
        const quint16 stored = qFromLittleEndian<quint16>(m_buffer.constData() + 4);
        const quint16 computed = qChecksum(m_buffer.constData() + 6, uint(4 + length));
        const QByteArray payload = m_buffer.mid(kHeaderSize, length);
        // Removed before the checksum is judged, so a mismatch costs this frame alone and the loop
        // goes on with the next.
        m_buffer.remove(0, kHeaderSize + length);
        if (stored != computed) {
            qWarning() << "hot fix frame checksum mismatch";
            continue;
        }
        const QJsonObject object = jsonFromByteArray(payload);
        if (!object.isEmpty())
            objects << object;
    }
    return objects;
}

QByteArray HotfixFrameDecoder::encode(const QJsonObject &p_object)
{
    const QByteArray payload = QJsonDocument(p_object).toJson(QJsonDocument::Compact);
    QByteArray body(4, '\0');
    qToLittleEndian<qint32>(payload.size(), body.data());
    body.append(payload);
    QByteArray frame(kMagic, 4);
    QByteArray crc(2, '\0');
    qToLittleEndian<quint16>(qChecksum(body.constData(), uint(body.size())), crc.data());
    return frame + crc + body;
}

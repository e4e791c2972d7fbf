#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QList>

// Splits the updater's standard output into its framed JSON messages:
// magic A0 B0 C0 D0, CRC-16 (X.25) little-endian over length and payload,
// length (32-bit little-endian), payload.
class HotfixFrameDecoder
{
public:
    static constexpr int kHeaderSize = 10;
    // No message of the updater comes near this; a larger length is a broken stream.
    static constexpr qint32 kMaxPayload = 4 * 1024 * 1024;

    // The JSON objects of every frame completed by these bytes, in order. A wrong
    // magic or an impossible length drops the buffer; a frame whose CRC does not
    // match is dropped on its own. Empty or invalid payloads give no object.
    QList<QJsonObject> feed(const QByteArray &p_bytes);

    static QByteArray encode(const QJsonObject &p_object);
    int pendingBytes() const { return m_buffer.size(); }

private:
    QByteArray m_buffer;
};

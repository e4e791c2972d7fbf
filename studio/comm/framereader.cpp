#include "framereader.h"

#include "protocol.h"

void FrameReader::append(const QByteArray& bytes)
{
    m_buffer.append(bytes);
}

QByteArray FrameReader::take()
{
    while (m_buffer.size() >= 2) {
        const int start = m_buffer.indexOf(QByteArray::fromRawData("qz", 2));
        if (start < 0) {
            // Keep a trailing 'q': it may be the first half of a magic.
            const bool keepLast = m_buffer.endsWith(protocol::kMagic0);
            const int drop = m_buffer.size() - (keepLast ? 1 : 0);
            m_dropped += drop;
            m_buffer.remove(0, drop);
            return {};
        }
        if (start > 0) {
            m_dropped += start;
            m_buffer.remove(0, start);
        }
        if (m_buffer.size() < protocol::kFrameSize)
            return {};
        const QByteArray frame = m_buffer.left(protocol::kFrameSize);
        if (protocol::checkFrame(frame) == protocol::FrameCheck::Ok) {
            m_buffer.remove(0, protocol::kFrameSize);
            return frame;
        }
        // Not a frame after all: skip this magic and look for the next one.
        m_dropped += 1;
        m_buffer.remove(0, 1);
    }
    return {};
}

void FrameReader::clear()
{
    m_buffer.clear();
    m_dropped = 0;
}

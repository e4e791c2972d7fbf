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
            drop(m_buffer.size() - (keepLast ? 1 : 0));
            return {};
        }
        if (start > 0)
            drop(start);
        if (m_buffer.size() < protocol::kFrameSize)
            return {};
        const QByteArray frame = m_buffer.left(protocol::kFrameSize);
        if (protocol::checkFrame(frame) == protocol::FrameCheck::Ok) {
            m_buffer.remove(0, protocol::kFrameSize);
            return frame;
        }
        // Not a frame after all: skip this magic and look for the next one.
        drop(1);
    }
    return {};
}

void FrameReader::drop(int count)
{
    // Kept for a log, within bounds: nobody may ever ask for them.
    constexpr int kKeepDropped = 4096;
    m_dropped += count;
    m_droppedBytes.append(m_buffer.left(qMin(count, qMax(0, kKeepDropped - m_droppedBytes.size()))));
    m_buffer.remove(0, count);
}

QByteArray FrameReader::takeDropped()
{
    QByteArray dropped;
    dropped.swap(m_droppedBytes);
    return dropped;
}

void FrameReader::clear()
{
    m_buffer.clear();
    m_droppedBytes.clear();
    m_dropped = 0;
}

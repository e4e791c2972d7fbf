#pragma once

#include <QByteArray>

// Cuts well-formed 20-byte command frames out of a byte stream that may arrive
// in chunks and may hold noise: bytes before a magic and frames whose checksum
// fails are dropped, so one bad byte costs at most one frame.
class FrameReader
{
public:
    void append(const QByteArray& bytes);
    // The next complete valid frame, or an empty array when none is buffered yet.
    QByteArray take();
    int buffered() const { return m_buffer.size(); }
    int dropped() const { return m_dropped; }
    // The bytes dropped since the last call, for a log.
    QByteArray takeDropped();
    void clear();

private:
    void drop(int count);

    QByteArray m_buffer;
    QByteArray m_droppedBytes;
    int m_dropped = 0;
};

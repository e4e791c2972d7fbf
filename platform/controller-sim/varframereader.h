#pragma once

#include <QByteArray>

// Assembles the variable frames of controller type 16 byte by byte, as that controller's
// online handler does: a frame starts on "qz" outside a frame and ends after the number of
// bytes its length byte counts (2 to 48). There is no checksum, and the studio's trailing
// 0x0A is an ordinary byte outside a frame.
class VarFrameReader
{
public:
    enum class Result { None, Complete, Dropped };

    // Takes one byte. Complete: frame() holds the frame just finished ("qz", the length byte
    // and the bytes it counts). Dropped: frame() holds the bytes of a frame given up (length
    // byte below 2, or longer than the handler's buffer).
    Result push(char byte);
    QByteArray frame() const { return m_frame; }

private:
    static constexpr int kBufferSize = 52;

    void endFrame();

    quint8 m_previous = 0;
    bool m_inFrame = false;
    quint8 m_index = 0;
    quint8 m_remaining = 0;
    QByteArray m_frame;
};

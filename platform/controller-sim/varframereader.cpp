#include "varframereader.h"

#include "protocol.h"

VarFrameReader::Result VarFrameReader::push(char byte)
{
    const quint8 c = quint8(byte);
    Result result = Result::None;
    if (c == quint8(protocol::kMagic1) && !m_inFrame) {
        // The 0x71 before it stays the previous byte: "qzz" starts one frame, not two.
        if (m_previous == quint8(protocol::kMagic0)) {
            m_inFrame = true;
            m_index = 1;
            m_frame = QByteArray("qz");
        }
    } else {
        m_previous = c;
        if (m_inFrame) {
            if (m_index == 2) {
                m_remaining = c;
                if (c < 2) {
                    m_frame.append(byte);
                    endFrame();
                    result = Result::Dropped;
                }
            } else if (m_index > 2) {
                --m_remaining;
            }
            if (m_inFrame)
                m_frame.append(byte);
        }
    }
    // The position counts on outside a frame too; passing the buffer's end drops a frame.
    ++m_index;
    if (m_index > kBufferSize - 1) {
        m_index = 0;
        if (m_inFrame) {
            endFrame();
            result = Result::Dropped;
        }
    }
    if (m_inFrame && m_remaining == 0 && m_index > 3) {
        endFrame();
        result = Result::Complete;
    }
    return result;
}

void VarFrameReader::endFrame()
{
    m_inFrame = false;
    m_index = 0;
}

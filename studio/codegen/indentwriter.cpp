/*
 * Cuts incoming text into lines, follows the block depth by the marks on them and writes them
 * indented into the caller's string. append finds breaks and marks with nextMark and hands whole
 * lines to emitLine, which moves the depth around writeLine; an unfinished line waits in m_line
 * with its mark flags. Since extend writes beyond the string's reported size, nothing else may use
 * the string until finish or the destructor sets that size.
 */
#include "indentwriter.h"

#include <algorithm>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

// Text already in p_out stays and writing starts behind it. The string is held by reference and
// must outlive the writer.
IndentWriter::IndentWriter(QString &p_out, QChar p_open, QChar p_close, bool p_marksBreakLines)
    : m_out(p_out)
    , m_open(p_open)
    , m_close(p_close)
    , m_marksBreakLines(p_marksBreakLines)
    , m_size(p_out.size())
{
}

const QChar *IndentWriter::nextMark(const QChar *p_from, const QChar *p_end) const
{
    const QChar *c = p_from;
#ifdef __SSE2__
    // Eight characters at a time, most of which are none of the three.
    const __m128i breaks = _mm_set1_epi16(short('\n'));
    const __m128i opens = _mm_set1_epi16(short(m_open.unicode()));
    const __m128i closes = _mm_set1_epi16(short(m_close.unicode()));
    for (; p_end - c >= 8; c += 8) {
        const __m128i chars = _mm_loadu_si128(reinterpret_cast<const __m128i *>(c));
        const __m128i hits = _mm_or_si128(_mm_cmpeq_epi16(chars, breaks),
                                          _mm_or_si128(_mm_cmpeq_epi16(chars, opens), _mm_cmpeq_epi16(chars, closes)));
        // The mask has two bits per character, so its lowest set bit halved is the index: a hit at
        // character 3 sets bits 6 and 7, and 6 / 2 = 3.
        const int mask = _mm_movemask_epi8(hits);
        if (mask)
            return c + __builtin_ctz(unsigned(mask)) / 2;
    }
#endif
    for (; c != p_end; ++c) {
        if (*c == QLatin1Char('\n') || *c == m_open || *c == m_close)
            return c;
    }
    return p_end;
}

void IndentWriter::append(QStringView p_text)
{
    const QChar *part = p_text.data();
    const QChar *end = part + p_text.size();
    // Marks seen in earlier pieces of the same line still count, so the flags start from the
    // members and go back to them at the end.
    bool opens = m_opens;
    bool closes = m_closes;
    for (const QChar *c = part; c != end; ++c) {
        c = nextMark(c, end);
        if (c == end)
            break;
        if (*c == QLatin1Char('\n')) {
            // A whole line of the piece is written straight out; only the start of a
            // line left open by the last piece waits in m_line.
            if (m_line.isEmpty()) {
                // A break right at the start of a line means an empty line, which is dropped.
                if (c != part)
                    emitLine(QStringView(part, c - part), opens, closes);
            } else {
                m_line.append(part, int(c - part));
                emitLine(m_line, opens, closes);
                // Keeps the line's capacity for the next one.
                m_line.resize(0);
            }
            opens = false;
            closes = false;
            part = c + 1;
        } else if (*c == m_open) {
            opens = true;
        } else if (*c == m_close) {
            closes = true;
        }
    }
    if (part != end)
        m_line.append(part, int(end - part));
    m_opens = opens;
    m_closes = closes;
}

// A line still waiting in m_line is not written here; that takes finish.
IndentWriter::~IndentWriter()
{
    m_out.resize(m_size);
}

void IndentWriter::finish()
{
    endLine();
    m_out.resize(m_size);
}

void IndentWriter::endLine()
{
    if (m_line.isEmpty())
        return;
    emitLine(m_line, m_opens, m_closes);
    // Keeps the line's capacity for the next one.
    m_line.resize(0);
    m_opens = false;
    m_closes = false;
}

void IndentWriter::emitLine(QStringView p_line, bool p_opens, bool p_closes)
{
    const bool balanced = p_opens && p_closes;
    if (!balanced && p_closes)
        --m_depth;
    writeLine(p_line);
    if (!balanced && p_opens)
        ++m_depth;
}

QChar *IndentWriter::extend(int p_more)
{
    if (m_size + p_more > m_out.capacity()) {
        // What was written past the text's size is taken along.
        m_out.resize(m_size);
        // At least doubling keeps reallocations few: a full buffer of 1000 goes to 2000 for a
        // 40-character line.
        m_out.reserve(qMax(m_size + p_more, 2 * m_out.capacity()));
    }
    QChar *room = m_out.data() + m_size;
    m_size += p_more;
    return room;
}

void IndentWriter::appendIndent(int p_spaces)
{
    if (p_spaces > 0)
        std::fill_n(extend(p_spaces), p_spaces, QLatin1Char(' '));
}

void IndentWriter::writeLine(QStringView p_line)
{
    // Surplus closing marks can take the depth below zero; the indent then stays at zero.
    const int indent = m_depth > 0 ? m_depth * 4 : 0;
    if (!m_marksBreakLines) {
        const int size = int(p_line.size());
        // Taken in one call, because another extend could move the buffer and leave this pointer
        // behind.
        QChar *out = extend(indent + size + 1);
        out = std::fill_n(out, indent, QLatin1Char(' '));
        out = std::copy_n(p_line.data(), size, out);
        *out = QLatin1Char('\n');
        return;
    }
    // The indent belongs to the first piece only; later pieces start at the mark.
    qsizetype start = 0;
    bool first = true;
    // A mark at the very end leaves one last empty piece, which is blank and dropped.
    while (start <= p_line.size()) {
        qsizetype stop = start;
        while (stop < p_line.size() && p_line.at(stop) != m_open && p_line.at(stop) != m_close)
            ++stop;
        const QStringView piece = p_line.mid(start, stop - start);
        bool blank = true;
        for (const QChar c : piece)
            blank = blank && c.isSpace();
        if (!blank) {
            if (first)
                appendIndent(indent);
            QChar *out = extend(int(piece.size()) + 1);
            out = std::copy_n(piece.data(), piece.size(), out);
            *out = QLatin1Char('\n');
        }
        first = false;
        start = stop + 1;
    }
}

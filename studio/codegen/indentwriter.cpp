#include "indentwriter.h"

IndentWriter::IndentWriter(QString &p_out, QChar p_open, QChar p_close, bool p_marksBreakLines)
    : m_out(p_out)
    , m_open(p_open)
    , m_close(p_close)
    , m_marksBreakLines(p_marksBreakLines)
{
}

void IndentWriter::append(QStringView p_text)
{
    const QChar *part = p_text.data();
    const QChar *end = part + p_text.size();
    for (const QChar *c = part; c != end; ++c) {
        if (*c == QLatin1Char('\n')) {
            m_line.append(part, int(c - part));
            endLine();
            part = c + 1;
        } else if (*c == m_open) {
            m_opens = true;
        } else if (*c == m_close) {
            m_closes = true;
        }
    }
    m_line.append(part, int(end - part));
}

void IndentWriter::finish()
{
    endLine();
}

void IndentWriter::endLine()
{
    if (m_line.isEmpty())
        return;
    const bool balanced = m_opens && m_closes;
    if (!balanced && m_closes)
        --m_depth;
    writeLine(m_line);
    if (!balanced && m_opens)
        ++m_depth;
    // Keeps the line's capacity for the next one.
    m_line.resize(0);
    m_opens = false;
    m_closes = false;
}

void IndentWriter::appendIndent(int p_spaces)
{
    static const QString spaces(64, QLatin1Char(' '));
    for (int left = p_spaces; left > 0; left -= spaces.size())
        m_out.append(spaces.constData(), qMin(left, spaces.size()));
}

void IndentWriter::writeLine(QStringView p_line)
{
    const int indent = m_depth > 0 ? m_depth * 4 : 0;
    if (!m_marksBreakLines) {
        appendIndent(indent);
        m_out.append(p_line.data(), int(p_line.size()));
        m_out.append(QLatin1Char('\n'));
        return;
    }
    // The indent belongs to the first piece only; later pieces start at the mark.
    qsizetype start = 0;
    bool first = true;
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
            m_out.append(piece.data(), int(piece.size()));
            m_out.append(QLatin1Char('\n'));
        }
        first = false;
        start = stop + 1;
    }
}

#pragma once

#include <QChar>
#include <QString>
#include <QStringView>

// Lays out generated text as it is written, line by line, into one buffer: blank
// lines dropped, each line indented four spaces per open block. A line with only
// the opening mark opens a block after it, one with only the closing mark closes
// one before it. Optionally the marks then become line breaks and the pieces
// that are only white space are dropped (the Python layout).
class IndentWriter
{
public:
    IndentWriter(QString &p_out, QChar p_open, QChar p_close, bool p_marksBreakLines = false);
    IndentWriter(const IndentWriter &) = delete;
    IndentWriter &operator=(const IndentWriter &) = delete;
    ~IndentWriter();

    void append(QStringView p_text);
    // Ends a last line without a line break. The text has its whole size only after
    // this (or when the writer goes): until then lines are written past it.
    void finish();

private:
    void endLine();
    // The first line break or mark from p_from on, else p_end.
    const QChar *nextMark(const QChar *p_from, const QChar *p_end) const;
    // One whole line with the marks it holds: the depth moves around it.
    void emitLine(QStringView p_line, bool p_opens, bool p_closes);
    void writeLine(QStringView p_line);
    void appendIndent(int p_spaces);
    // Room for p_more characters after what was written, the buffer grown as
    // appending would grow it.
    QChar *extend(int p_more);

    QString &m_out;
    QChar m_open;
    QChar m_close;
    bool m_marksBreakLines;
    // The size of the text written so far: the text's own is brought up to it at the end.
    int m_size;
    QString m_line;
    bool m_opens = false;
    bool m_closes = false;
    int m_depth = 0;
};

#pragma once

#include "codeblock.h"

#include <QChar>
#include <QJsonArray>

#include <deque>

// The blocks of one generation, built from the block arrays in one walk; the
// generators read only these. Owns every block it hands out.
class CodeTree
{
public:
    CodeTree() = default;
    // Texts lose every copy of the two characters (a generator's private marks).
    CodeTree(QChar p_dropOne, QChar p_dropTwo);
    CodeTree(const CodeTree &) = delete;
    CodeTree &operator=(const CodeTree &) = delete;

    const CodeBlock &add(const QJsonArray &p_array);

private:
    CodeValue value(const QJsonValue &p_value);
    QString text(const QJsonValue &p_value) const;

    std::deque<CodeBlock> m_blocks;
    bool m_dropping = false;
    QChar m_dropOne;
    QChar m_dropTwo;
};

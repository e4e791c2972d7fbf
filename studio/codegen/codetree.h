#pragma once

#include "codeblock.h"
#include "programblock.h"

#include <QChar>
#include <QJsonArray>

#include <deque>
#include <memory>
#include <vector>

// Owns the blocks the generators read, built from block arrays in one walk.
// Values live in large chunks, not one allocation per block.
class CodeTree
{
public:
    CodeTree() = default;
    // Texts lose every copy of the two characters (a generator's private marks).
    CodeTree(QChar p_dropOne, QChar p_dropTwo);
    CodeTree(const CodeTree &) = delete;
    CodeTree &operator=(const CodeTree &) = delete;

    const CodeBlock &add(const QJsonArray &p_array);
    // The program model's stack, built as its block arrays would be, without writing them.
    // Its texts are not copied: the stack must outlive the tree.
    const CodeBlock &add(const ProgramStack &p_stack);

private:
    const CodeBlock &add(const ProgramBlock &p_block);
    CodeValue value(const ProgramElement &p_element);
    CodeValue value(const QJsonValue &p_value);
    QString text(const QJsonValue &p_value) const;
    QString text(QString p_text) const;
    CodeValue textValue(const QString &p_text) const;
    CodeValue *reserve(int p_count);

    std::deque<CodeBlock> m_blocks;
    std::vector<std::unique_ptr<CodeValue[]>> m_chunks;
    int m_chunkUsed = 0;
    int m_chunkSize = 0;
    bool m_dropping = false;
    QChar m_dropOne;
    QChar m_dropTwo;
};

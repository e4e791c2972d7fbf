#pragma once

#include "codeblock.h"
#include "programblock.h"

#include <QChar>
#include <QJsonArray>

#include <memory>
#include <vector>

// Owns the blocks the generators read, built from block arrays in one walk.
// Values and blocks live in large chunks, not one allocation per block, which a
// cleared tree keeps for the next program.
class CodeTree
{
public:
    CodeTree() = default;
    // Texts lose every copy of the two characters (a generator's private marks).
    CodeTree(QChar p_dropOne, QChar p_dropTwo);
    CodeTree(const CodeTree &) = delete;
    CodeTree &operator=(const CodeTree &) = delete;

    // Forgets every block built so far, keeping their memory for the next ones: what
    // was handed out before is no longer valid.
    void clear();

    const CodeBlock &add(const QJsonArray &p_array);
    // The program model's stack, built as its block arrays would be, without writing them.
    // Its texts are not copied: the stack must stay while the blocks built from it are read.
    const CodeBlock &add(const ProgramStack &p_stack);
    // One block of the program model and what it holds, read in place as the stack's.
    const CodeBlock &add(const ProgramBlock &p_block);
    // Blocks built since the last clear (each script's stack counts as one too).
    size_t blockCount() const { return m_blockCount; }

private:
    CodeValue value(const ProgramElement &p_element);
    CodeValue value(const QJsonValue &p_value);
    QString text(const QJsonValue &p_value) const;
    QString text(QString p_text) const;
    CodeValue textValue(const QString &p_text) const;
    CodeValue *reserve(int p_count);
    const CodeBlock &addBlock(CodeValue *p_elements, int p_size, const QString &p_opcode);
    // blockId, remembered for the opcodes met: a program has few of them.
    int idOf(const QString &p_opcode);

    struct ValueChunk
    {
        std::unique_ptr<CodeValue[]> values;
        int size = 0;
    };
    // Values in use: the chunks before m_chunk, and m_chunkUsed of that one.
    std::vector<ValueChunk> m_chunks;
    size_t m_chunk = 0;
    int m_chunkUsed = 0;
    // Blocks in use: the first m_blockCount, kBlockChunk to a chunk.
    std::vector<std::unique_ptr<CodeBlock[]>> m_blockChunks;
    size_t m_blockCount = 0;
    // The opcodes met and their ids, open addressing over a power of two of slots.
    struct OpcodeId
    {
        QString opcode;
        int id = -1;
    };
    std::vector<OpcodeId> m_ids;
    size_t m_idCount = 0;
    int m_emptyId = -1;
    bool m_emptyIdKnown = false;
    bool m_dropping = false;
    QChar m_dropOne;
    QChar m_dropTwo;
};

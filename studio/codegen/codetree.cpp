#include "codetree.h"

#include "blockids.h"

#include <algorithm>
#include <cstring>

CodeTree::CodeTree(QChar p_dropOne, QChar p_dropTwo)
    : m_dropping(true)
    , m_dropOne(p_dropOne)
    , m_dropTwo(p_dropTwo)
{
}

namespace {

// Chunks of values grow from the first, small one: a generator typing one block at a
// time, and a small program, touch little fresh memory.
constexpr int kFirstChunkValues = 256;
constexpr int kChunkValues = 4096;
constexpr size_t kBlockChunk = 256;

}  // namespace

const CodeBlock &CodeTree::add(const QJsonArray &p_array)
{
    const int size = p_array.size();
    // Taken before the nested arrays take theirs, so a block's values stay together.
    CodeValue *elements = reserve(size);
    for (int i = 0; i < size; ++i)
        elements[i] = value(p_array.at(i));
    const QString &opcode = size > 0 ? elements[0].toString() : CodeArgs::none().toString();
    return addBlock(elements, size, opcode);
}

const CodeBlock &CodeTree::add(const ProgramStack &p_stack)
{
    const int size = int(p_stack.size());
    CodeValue *elements = reserve(size);
    for (int i = 0; i < size; ++i)
        elements[i] = CodeValue(&add(p_stack[size_t(i)]));
    // A stack's first value is a block, never a text: no opcode, as read from its array.
    const QString &opcode = CodeArgs::none().toString();
    return addBlock(elements, size, opcode);
}

const CodeBlock &CodeTree::add(const ProgramBlock &p_block)
{
    // The block the file gave as [] writes back as [].
    const bool empty = p_block.opcode.isEmpty() && p_block.id.isEmpty() && p_block.elements.empty();
    const int size = empty ? 0 : 2 + int(p_block.elements.size());
    CodeValue *elements = reserve(size);
    if (!empty) {
        elements[0] = textValue(p_block.opcode);
        elements[1] = textValue(p_block.id);
        for (int i = 2; i < size; ++i)
            elements[i] = value(p_block.elements[size_t(i - 2)]);
    }
    const QString &opcode = size > 0 ? elements[0].toString() : CodeArgs::none().toString();
    return addBlock(elements, size, opcode);
}

CodeValue CodeTree::value(const ProgramElement &p_element)
{
    switch (p_element.kind) {
    case ProgramElement::Value:
        if (p_element.value.isString())
            return textValue(p_element.value.toString());
        if (p_element.value.isArray())
            return CodeValue(&add(p_element.value.toArray()));
        return CodeValue();
    case ProgramElement::Reporter: {
        static const ProgramBlock none;
        const ProgramBlock *reporter = p_element.reporter();
        return CodeValue(&add(reporter ? *reporter : none));
    }
    case ProgramElement::Stack:
        return CodeValue(&add(p_element.blocks));
    }
    return CodeValue();
}

void CodeTree::clear()
{
    // Texts of their own are let go now rather than when the chunk is next used.
    for (size_t chunk = 0; chunk < m_chunks.size() && chunk <= m_chunk; ++chunk) {
        CodeValue *values = m_chunks[chunk].values.get();
        const int used = chunk < m_chunk ? m_chunks[chunk].size : m_chunkUsed;
        for (int i = 0; i < used; ++i) {
            // The rest hold nothing to let go, and are overwritten when next used.
            if (values[i].ownsText())
                values[i] = CodeValue();
        }
    }
    m_chunk = 0;
    m_chunkUsed = 0;
    m_blockCount = 0;
}

CodeValue *CodeTree::reserve(int p_count)
{
    if (m_chunk < m_chunks.size() && m_chunkUsed + p_count <= m_chunks[m_chunk].size) {
        CodeValue *values = m_chunks[m_chunk].values.get() + m_chunkUsed;
        m_chunkUsed += p_count;
        return values;
    }
    // The next chunk kept from before if it is large enough, else a new one in its place.
    const size_t next = m_chunk < m_chunks.size() ? m_chunk + 1 : m_chunk;
    if (next >= m_chunks.size() || m_chunks[next].size < p_count) {
        const int grown = m_chunks.empty() ? kFirstChunkValues : qMin(2 * m_chunks.back().size, kChunkValues);
        const int size = qMax(grown, p_count);
        m_chunks.insert(m_chunks.begin() + std::ptrdiff_t(next),
                        ValueChunk{std::make_unique<CodeValue[]>(size_t(size)), size});
    }
    m_chunk = next;
    m_chunkUsed = p_count;
    return m_chunks[next].values.get();
}

const CodeBlock &CodeTree::addBlock(CodeValue *p_elements, int p_size, const QString &p_opcode)
{
    const size_t chunk = m_blockCount / kBlockChunk;
    if (chunk == m_blockChunks.size())
        m_blockChunks.emplace_back(new CodeBlock[kBlockChunk]);
    CodeBlock &block = m_blockChunks[chunk][m_blockCount % kBlockChunk];
    ++m_blockCount;
    block = CodeBlock(p_elements, p_size, p_opcode, idOf(p_opcode));
    return block;
}

namespace {

// Length, first, middle and last character: enough to spread the few opcodes of a
// program, at a cost that does not grow with their length.
size_t opcodeHash(const QString &p_opcode)
{
    const size_t size = size_t(p_opcode.size());
    const QChar *c = p_opcode.constData();
    return size * 131 + c[0].unicode() * 31 + c[size / 2].unicode() * 7 + c[size - 1].unicode();
}

bool sameText(const QString &p_one, const QString &p_other)
{
    return p_one.size() == p_other.size()
            && std::memcmp(p_one.constData(), p_other.constData(), size_t(p_one.size()) * sizeof(QChar)) == 0;
}

}  // namespace

int CodeTree::idOf(const QString &p_opcode)
{
    // The id table takes in rows without an opcode until it is sealed: till then an
    // empty opcode (a stack's) is looked up each time. Any other never changes its id.
    if (p_opcode.isEmpty()) {
        if (!m_emptyIdKnown) {
            // Sealed first, then read: the id read is then the last.
            m_emptyIdKnown = blockIdsSealed();
            m_emptyId = blockId(p_opcode);
        }
        return m_emptyId;
    }
    if (2 * (m_idCount + 1) > m_ids.size()) {
        std::vector<OpcodeId> old(std::max<size_t>(64, 2 * m_ids.size()));
        old.swap(m_ids);
        const size_t mask = m_ids.size() - 1;
        for (OpcodeId &entry : old) {
            if (entry.opcode.isEmpty())
                continue;
            size_t slot = opcodeHash(entry.opcode) & mask;
            while (!m_ids[slot].opcode.isEmpty())
                slot = (slot + 1) & mask;
            m_ids[slot] = std::move(entry);
        }
    }
    const size_t mask = m_ids.size() - 1;
    size_t slot = opcodeHash(p_opcode) & mask;
    while (!m_ids[slot].opcode.isEmpty()) {
        if (sameText(m_ids[slot].opcode, p_opcode))
            return m_ids[slot].id;
        slot = (slot + 1) & mask;
    }
    m_ids[slot] = OpcodeId{p_opcode, blockId(p_opcode)};
    ++m_idCount;
    return m_ids[slot].id;
}

CodeValue CodeTree::value(const QJsonValue &p_value)
{
    if (p_value.isString())
        return CodeValue(text(p_value));
    if (p_value.isArray())
        return CodeValue(&add(p_value.toArray()));
    return CodeValue();
}

QString CodeTree::text(const QJsonValue &p_value) const
{
    return text(p_value.toString());
}

CodeValue CodeTree::textValue(const QString &p_text) const
{
    if (m_dropping && (p_text.contains(m_dropOne) || p_text.contains(m_dropTwo)))
        return CodeValue(text(p_text));
    // Read in place: the program stays while the blocks built from it are read.
    return CodeValue::borrowed(p_text);
}

QString CodeTree::text(QString p_text) const
{
    QString &text = p_text;
    if (m_dropping && (text.contains(m_dropOne) || text.contains(m_dropTwo)))
        text.remove(m_dropOne).remove(m_dropTwo);
    return text;
}

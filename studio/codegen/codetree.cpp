#include "codetree.h"

#include "blockids.h"

CodeTree::CodeTree(QChar p_dropOne, QChar p_dropTwo)
    : m_dropping(true)
    , m_dropOne(p_dropOne)
    , m_dropTwo(p_dropTwo)
{
}

namespace {

constexpr int kChunkValues = 4096;

}  // namespace

const CodeBlock &CodeTree::add(const QJsonArray &p_array)
{
    const int size = p_array.size();
    // Taken before the nested arrays take theirs, so a block's values stay together.
    CodeValue *elements = reserve(size);
    for (int i = 0; i < size; ++i)
        elements[i] = value(p_array.at(i));
    const QString &opcode = size > 0 ? elements[0].toString() : CodeArgs::none().toString();
    m_blocks.emplace_back(elements, size, opcode, blockId(opcode));
    return m_blocks.back();
}

CodeValue *CodeTree::reserve(int p_count)
{
    if (m_chunks.empty() || m_chunkUsed + p_count > m_chunkSize) {
        m_chunkSize = qMax(kChunkValues, p_count);
        m_chunks.emplace_back(new CodeValue[size_t(m_chunkSize)]);
        m_chunkUsed = 0;
    }
    CodeValue *values = m_chunks.back().get() + m_chunkUsed;
    m_chunkUsed += p_count;
    return values;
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
    QString text = p_value.toString();
    if (m_dropping && (text.contains(m_dropOne) || text.contains(m_dropTwo)))
        text.remove(m_dropOne).remove(m_dropTwo);
    return text;
}

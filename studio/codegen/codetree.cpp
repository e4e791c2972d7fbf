#include "codetree.h"

#include "blockids.h"

CodeTree::CodeTree(QChar p_dropOne, QChar p_dropTwo)
    : m_dropping(true)
    , m_dropOne(p_dropOne)
    , m_dropTwo(p_dropTwo)
{
}

const CodeBlock &CodeTree::add(const QJsonArray &p_array)
{
    CodeList elements;
    elements.reserve(p_array.size());
    for (const QJsonValue &element : p_array)
        elements.append(value(element));
    const QString opcode = elements.isEmpty() ? QString() : elements.first().toString();
    m_blocks.emplace_back(std::move(elements), opcode, blockId(opcode));
    return m_blocks.back();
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

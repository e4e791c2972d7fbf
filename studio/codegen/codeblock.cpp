/*
 * A read that misses, by kind or by index, gives one shared empty object, so reads chain without
 * null checks.
 */
#include "codeblock.h"

const CodeBlock &CodeValue::toArray() const
{
    return m_kind == List ? *m_block : CodeBlock::empty();
}

const CodeValue &CodeArgs::none()
{
    static const CodeValue missing;
    return missing;
}

const CodeBlock &CodeBlock::empty()
{
    static const CodeBlock nothing;
    return nothing;
}

QString CodeScript::topOpcode() const
{
    return blocks ? blocks->elements().at(0).toArray().opcode() : QString();
}

#include "programjson.h"

#include <QUuid>

namespace {

// Forms whose elements after the id are data, never blocks: a procedure
// definition's name lists and the free-code block's own fields.
bool keepsRawElements(const QString &p_opcode)
{
    return p_opcode == QLatin1String("procDef") || p_opcode == QLatin1String("proc_code");
}

} // namespace

QString ProgramJson::newBlockId()
{
    return QUuid::createUuid().toString(QUuid::Id128);
}

ProgramStack ProgramJson::readStack(const QJsonArray &p_stack, int p_version)
{
    ProgramStack stack;
    stack.reserve(size_t(p_stack.size()));
    for (const QJsonValue &element : p_stack)
        stack.push_back(readBlock(element.toArray(), p_version));
    return stack;
}

ProgramBlock ProgramJson::readBlock(const QJsonArray &p_array, int p_version)
{
    // An empty array stays an empty block: the canvas shows it as a placeholder.
    ProgramBlock block;
    if (p_array.isEmpty())
        return block;
    block.opcode = p_array.at(0).toString();
    const bool hasIds = p_version >= 3;
    if (hasIds)
        block.id = p_array.at(1).toString();
    if (block.id.isEmpty())
        block.id = newBlockId();
    const bool raw = keepsRawElements(block.opcode);
    const int first = hasIds ? 2 : 1;
    block.elements.reserve(size_t(std::max(0, p_array.size() - first)));
    for (int i = first; i < p_array.size(); ++i) {
        if (raw) {
            ProgramElement element;
            element.value = p_array.at(i);
            block.elements.push_back(element);
        } else {
            block.elements.push_back(readElement(p_array.at(i), p_version));
        }
    }
    return block;
}

ProgramElement ProgramJson::readElement(const QJsonValue &p_value, int p_version)
{
    ProgramElement element;
    if (!p_value.isArray()) {
        element.value = p_value;
        return element;
    }
    // A stack is an array of block arrays (an empty mouth is []); a plugged block
    // starts with its opcode.
    const QJsonArray array = p_value.toArray();
    if (array.isEmpty() || array.at(0).isArray()) {
        element.kind = ProgramElement::Stack;
        element.blocks = readStack(array, p_version);
    } else {
        element.kind = ProgramElement::Reporter;
        element.blocks.push_back(readBlock(array, p_version));
    }
    return element;
}

QJsonArray ProgramJson::writeStack(const ProgramStack &p_stack)
{
    QJsonArray stack;
    for (const ProgramBlock &block : p_stack)
        stack.append(writeBlock(block));
    return stack;
}

QJsonArray ProgramJson::writeBlock(const ProgramBlock &p_block)
{
    if (p_block.opcode.isEmpty() && p_block.id.isEmpty() && p_block.elements.empty())
        return QJsonArray();
    QJsonArray array{p_block.opcode, p_block.id};
    for (const ProgramElement &element : p_block.elements) {
        switch (element.kind) {
        case ProgramElement::Value:
            array.append(element.value);
            break;
        case ProgramElement::Reporter:
            array.append(element.reporter() ? writeBlock(*element.reporter()) : QJsonArray());
            break;
        case ProgramElement::Stack:
            array.append(writeStack(element.blocks));
            break;
        }
    }
    return array;
}

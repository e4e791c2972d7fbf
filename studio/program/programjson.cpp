#include "programjson.h"

#include <QUuid>

#include <algorithm>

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

namespace {

// The readers below take QJsonDocument's values and the light reader's alike.
template <typename Value> ProgramValue programValueOf(const Value &p_value)
{
    // A text is kept as a string without a JSON value on the way.
    return p_value.isString() ? ProgramValue(p_value.toString()) : ProgramValue(lightjson::jsonValueOf(p_value));
}

template <typename Array> ProgramStack readStackOf(const Array &p_stack, int p_version);

template <typename Array> ProgramBlock readBlockOf(const Array &p_array, int p_version);

template <typename Value> ProgramElement readElementOf(const Value &p_value, int p_version)
{
    ProgramElement element;
    if (!p_value.isArray()) {
        element.value = programValueOf(p_value);
        return element;
    }
    // A stack is an array of block arrays (an empty mouth is []); a plugged block
    // starts with its opcode.
    const auto array = p_value.toArray();
    if (array.isEmpty() || array.at(0).isArray()) {
        element.kind = ProgramElement::Stack;
        element.blocks = readStackOf(array, p_version);
    } else {
        element.kind = ProgramElement::Reporter;
        element.blocks.push_back(readBlockOf(array, p_version));
    }
    return element;
}

template <typename Array> ProgramStack readStackOf(const Array &p_stack, int p_version)
{
    ProgramStack stack;
    const int size = p_stack.size();
    stack.reserve(size_t(size));
    for (int i = 0; i < size; ++i)
        stack.push_back(readBlockOf(p_stack.at(i).toArray(), p_version));
    return stack;
}

template <typename Array> ProgramBlock readBlockOf(const Array &p_array, int p_version)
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
        block.id = ProgramJson::newBlockId();
    const bool raw = keepsRawElements(block.opcode);
    const int first = hasIds ? 2 : 1;
    const int size = p_array.size();
    block.elements.reserve(size_t(std::max(0, size - first)));
    for (int i = first; i < size; ++i) {
        if (raw) {
            ProgramElement element;
            element.value = programValueOf(p_array.at(i));
            block.elements.push_back(element);
        } else {
            block.elements.push_back(readElementOf(p_array.at(i), p_version));
        }
    }
    return block;
}

// The readers' shapes without the blocks: every element of a stack is a block (what is
// no array an empty one), an array element of a block is a mouth (empty, or of arrays)
// or a plugged block, and the raw forms hold no blocks.
template <typename Array> int measureStackOf(const Array &p_stack, int p_version, int &p_blocks);

template <typename Array> int measureBlockOf(const Array &p_array, int p_version, int &p_blocks)
{
    ++p_blocks;
    if (p_array.isEmpty() || keepsRawElements(p_array.at(0).toString()))
        return 0;
    int deepest = 0;
    const int size = p_array.size();
    for (int i = p_version >= 3 ? 2 : 1; i < size; ++i) {
        const auto value = p_array.at(i);
        if (!value.isArray())
            continue;
        const auto array = value.toArray();
        if (array.isEmpty())
            continue;
        // A plugged block is a stack of one.
        const int inner = array.at(0).isArray() ? measureStackOf(array, p_version, p_blocks)
                                                : std::max(1, 1 + measureBlockOf(array, p_version, p_blocks));
        deepest = std::max(deepest, inner);
    }
    return deepest;
}

template <typename Array> int measureStackOf(const Array &p_stack, int p_version, int &p_blocks)
{
    const int size = p_stack.size();
    int deepest = size;
    for (int i = 0; i < size; ++i)
        deepest = std::max(deepest, i + 1 + measureBlockOf(p_stack.at(i).toArray(), p_version, p_blocks));
    return deepest;
}

} // namespace

ProgramJson::Measure ProgramJson::measureStack(const QJsonArray &p_stack, int p_version)
{
    Measure measure;
    measure.nesting = measureStackOf(p_stack, p_version, measure.blocks);
    return measure;
}

ProgramJson::Measure ProgramJson::measureStack(const lightjson::Array &p_stack, int p_version)
{
    Measure measure;
    measure.nesting = measureStackOf(p_stack, p_version, measure.blocks);
    return measure;
}

ProgramStack ProgramJson::readStack(const QJsonArray &p_stack, int p_version)
{
    return readStackOf(p_stack, p_version);
}

ProgramStack ProgramJson::readStack(const lightjson::Array &p_stack, int p_version)
{
    return readStackOf(p_stack, p_version);
}

ProgramBlock ProgramJson::readBlock(const QJsonArray &p_array, int p_version)
{
    return readBlockOf(p_array, p_version);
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

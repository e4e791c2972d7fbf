/*
 * Builds block items from JSON arrays or from program blocks. A stack goes through linkStack,
 * which reads each element with readBlock and chains the results. readBlock sends opcodes with a
 * layout of their own to a table of special readers and the rest to readElements, which sees both
 * sources through the Elements interface and calls back into readBlock and readStack for nested
 * content. Blocks are made without a parent item, so the caller must place the one it gets.
 */
#include "blockjsonreader.h"

#include "blockargbase.h"
#include "blockcatalog.h"
#include "blockchain.h"
#include "blockjson.h"
#include "jsonutil.h"
#include "blockregistry.h"
#include "programjson.h"
#include "rawcode.h"
#include "zvblock.h"
#include "zvblockbase.h"
#include "zvblockshapebase.h"

#include <QHash>
#include <QLocale>
#include <QVarLengthArray>

#include <algorithm>
#include <functional>

namespace {

const QColor kVariableColor = QColor::fromRgba(BlockCatalog::kVariableRgb);
// Marks a stack element that gave no block; see linkStack.
const QColor kPlaceholderColor(208, 0, 0);

// Reads one special form; p_at is the index of the first element after the opcode and id.
using SpecialReader = std::function<ZVBlockBase *(const BlockJsonReader &, const QJsonArray &, int p_at)>;

// The name is the whole label, matching programBlockOf, which writes spec() as the only value of
// variable and list readers.
ZVBlockBase *readLabelReporter(const QJsonArray &p_array, int p_at, const QString &p_opcode, const QColor &p_color)
{
    return createBlockItem(p_array.at(p_at).toString(), QStringLiteral("r"), p_color, p_opcode, {}, nullptr);
}

// The elements are name, operation and value; the operation picks the label and becomes the
// block's opcode. With p_at 2, ["changeVariable", id, "score", "changeVar:by:", 5] gives a change
// block with "score" in slot 0 and "5" in slot 1. Any other operation gives null, and readBlock
// then reads the array as an ordinary block.
ZVBlockBase *readChangeVariable(const BlockJsonReader &p_reader, const QJsonArray &p_array, int p_at)
{
    const QString which = p_array.at(p_at + 1).toString();
    QString label;
    if (which == QLatin1String("setVar:to:"))
        label = QStringLiteral("set %m.var to %s");
    else if (which == QLatin1String("changeVar:by:"))
        label = QStringLiteral("change %m.var by %n");
    else
        return nullptr;
    ZVBlockBase *block = createBlockItem(label, QStringLiteral(" "), kVariableColor, which, {}, nullptr);
    block->setArgValue(0, p_array.at(p_at).toString());
    const QJsonValue value = p_array.at(p_at + 2);
    if (value.isArray()) {
        if (ZVBlockBase *reporter = p_reader.readBlock(value.toArray(), QStringLiteral("r")))
            block->insertReporter(1, reporter);
    } else {
        const QVariant slot = BlockJsonReader::slotValue(value);
        // A null, missing or object value leaves the slot as it was made.
        if (!slot.isNull())
            block->setArgValue(1, slot);
    }
    return block;
}

const QHash<QString, SpecialReader> &specialReaders()
{
    // Built once, on first use. An entry may return null to pass the block on to readElements.
    static const QHash<QString, SpecialReader> table = {
        {QStringLiteral("readVariable"),
         [](const BlockJsonReader &, const QJsonArray &a, int at) {
             return readLabelReporter(a, at, QStringLiteral("readVariable"), kVariableColor);
         }},
        {QStringLiteral("contentsOfList:"),
         [](const BlockJsonReader &, const QJsonArray &a, int at) {
             return readLabelReporter(a, at, QStringLiteral("contentsOfList:"),
                                      QColor::fromRgba(BlockCatalog::kListReporterRgb));
         }},
        {QStringLiteral("getParam"),
         [](const BlockJsonReader &, const QJsonArray &a, int at) {
             // The type is optional. With ids the name is at index 2, so an array of 4 has its
             // type at index 3, and an array of 3 falls back to "r".
             const QString type = a.size() >= at + 2 ? a.at(at + 1).toString() : QStringLiteral("r");
             return createBlockItem(a.at(at).toString(), type, QColor::fromRgba(BlockCatalog::kParamReporterRgb),
                                    QStringLiteral("getParam"), {}, nullptr);
         }},
        {QStringLiteral("procDef"),
         [](const BlockJsonReader &, const QJsonArray &a, int at) {
             // Made with an empty label; setSpec supplies the real one after the parameter names
             // and defaults are in.
             ZVBlockBase *block = createBlockItem(QString(), QStringLiteral("p"),
                                                  QColor::fromRgba(BlockCatalog::kProcedureRgb),
                                                  QStringLiteral("procDef"), {}, nullptr);
             block->procedure().setParamNames(jsonArrayToStringList(a.at(at + 1).toArray()));
             const QStringList defaults = jsonArrayToStringList(a.at(at + 2).toArray());
             block->setDefaultArgs(defaults);
             // The flag may be missing, and the procedure then keeps the setting it was made with.
             if (a.size() > at + 3)
                 block->procedure().setProcedureFlag(a.at(at + 3).toBool());
             block->setSpec(a.at(at).toString(), defaults);
             block->setDefaultArgs(defaults);
             return block;
         }},
        {QStringLiteral("proc_code"),
         [](const BlockJsonReader &, const QJsonArray &a, int at) -> ZVBlockBase * {
             // Made as a ZVBlock directly, whichever factory is registered.
             ZVBlock *block = ZVBlock::createRawCodeBlock();
             if (auto *code = dynamic_cast<RawCode *>(block->parts().value(0))) {
                 // Reverses programBlockOf, which spreads the code's values over the block's
                 // elements.
                 QJsonArray rest;
                 for (int i = at; i < a.size(); ++i)
                     rest.append(a.at(i));
                 code->fromJson(rest);
             }
             return block;
         }},
        {QStringLiteral("arg_block"),
         [](const BlockJsonReader &, const QJsonArray &a, int at) {
             const QString kind = a.at(at).toString();
             // The kind decides both the slot in the label and the type letter: "b" for kind "b",
             // "r" for any other.
             ZVBlockBase *block = createBlockItem(BlockCatalog::horiArgJson(kind, a.at(at + 1).toString()),
                                                  kind == QLatin1String("b") ? QStringLiteral("b") : QStringLiteral("r"),
                                                  Qt::white, QStringLiteral("arg_block"), {}, nullptr);
             const QVariant value = BlockJsonReader::slotValue(a.at(at + 2));
             if (!value.isNull())
                 block->setArgValue(0, value);
             return block;
         }},
        {QStringLiteral("changeVariable"), readChangeVariable},
    };
    return table;
}

} // namespace

namespace {

// A file value as a slot holds it, from the file's JSON or the program model's value.
template<typename Value>
QVariant slotValueOf(const Value &p_value)
{
    // A number 10.0 comes out as the text "10". Null, arrays, objects and undefined give a null
    // QVariant, which callers take as "leave the slot alone".
    switch (p_value.type()) {
    case QJsonValue::Bool:
        return p_value.toBool();
    case QJsonValue::String:
        return p_value.toString();
    case QJsonValue::Double:
        // Numbers are held as the text a user would have typed.
        return QString::number(p_value.toDouble(), 'g', QLocale::FloatingPointShortest);
    default:
        return QVariant();
    }
}

} // namespace

QVariant BlockJsonReader::slotValue(const QJsonValue &p_value)
{
    return slotValueOf(p_value);
}

void BlockJsonReader::takeId(ZVBlockBase *p_block, const QJsonArray &p_array) const
{
    // An empty id in the array leaves the block the id it was made with.
    if (hasIds() && m_keepIds) {
        const QString id = p_array.at(1).toString();
        if (!id.isEmpty())
            p_block->setBlockId(id);
    }
}

// Lets readElements work on either source without first writing a program block out as JSON.
// Indices count from the first element after opcode and id. They may run past size(), because a
// file can hold fewer elements than the block has slots; isArray is then false and slotValue null.
// The two readAs methods have no such allowance in ProgramElements, so they are called only for
// indices below size().
class BlockJsonReader::Elements
{
public:
    virtual ~Elements() = default;
    virtual int size() const = 0;
    // Element p_index of the block's array, when it is not an array; undefined past the end.
    virtual QJsonValue value(int p_index) const = 0;
    virtual bool isArray(int p_index) const = 0;
    // Element p_index as the slot holds it (see slotValue).
    virtual QVariant slotValue(int p_index) const = 0;
    // An array element read as the block in a slot and as the stack in a mouth.
    virtual ZVBlockBase *readAsBlock(const BlockJsonReader &p_reader, int p_index) const = 0;
    virtual ZVBlockBase *readAsStack(const BlockJsonReader &p_reader, int p_index) const = 0;
};

namespace {

class ArrayElements : public BlockJsonReader::Elements
{
public:
    ArrayElements(const QJsonArray &p_array, int p_first) : m_array(p_array), m_first(p_first) {}

    // An array too short to reach the first element counts as having none, not a negative number.
    int size() const override { return qMax(0, m_array.size() - m_first); }
    // QJsonArray::at answers an index past the end with an undefined value, so no check is needed.
    QJsonValue value(int p_index) const override { return m_array.at(m_first + p_index); }
    bool isArray(int p_index) const override { return value(p_index).isArray(); }
    QVariant slotValue(int p_index) const override { return slotValueOf(value(p_index)); }
    ZVBlockBase *readAsBlock(const BlockJsonReader &p_reader, int p_index) const override
    {
        return p_reader.readBlock(value(p_index).toArray(), QStringLiteral("r"));
    }
    ZVBlockBase *readAsStack(const BlockJsonReader &p_reader, int p_index) const override
    {
        return p_reader.readStack(value(p_index).toArray());
    }

private:
    // A reference: the array must outlive this object, which readBlock makes as a temporary for a
    // single readElements call.
    const QJsonArray &m_array;
    int m_first;
};

// The elements of a program block, read as their arrays would be.
class ProgramElements : public BlockJsonReader::Elements
{
public:
    explicit ProgramElements(const ProgramBlock &p_block) : m_elements(p_block.elements) {}

    int size() const override { return int(m_elements.size()); }
    QJsonValue value(int p_index) const override
    {
        // A vector has no answer of its own for an index past the end, unlike QJsonArray.
        if (p_index >= size())
            return QJsonValue(QJsonValue::Undefined);
        const ProgramElement &element = m_elements[size_t(p_index)];
        return element.kind == ProgramElement::Value ? element.value.toJson() : QJsonValue(arrayOf(element));
    }
    bool isArray(int p_index) const override
    {
        // Reporters and stacks count as arrays even when empty, since that is what they are in
        // JSON.
        return p_index < size()
               && (m_elements[size_t(p_index)].kind != ProgramElement::Value
                   || m_elements[size_t(p_index)].value.isArray());
    }
    QVariant slotValue(int p_index) const override
    {
        if (p_index >= size())
            return QVariant();
        const ProgramElement &element = m_elements[size_t(p_index)];
        return element.kind == ProgramElement::Value ? slotValueOf(element.value) : QVariant();
    }
    ZVBlockBase *readAsBlock(const BlockJsonReader &p_reader, int p_index) const override
    {
        const ProgramElement &element = m_elements[size_t(p_index)];
        // A reporter is read straight from its program block. Anything else, such as a value that
        // is itself an array, takes the JSON route, so both sources give the same result.
        if (element.kind == ProgramElement::Reporter)
            return element.reporter() ? p_reader.readBlock(*element.reporter(), QStringLiteral("r")) : nullptr;
        return p_reader.readBlock(arrayOf(element), QStringLiteral("r"));
    }
    ZVBlockBase *readAsStack(const BlockJsonReader &p_reader, int p_index) const override
    {
        const ProgramElement &element = m_elements[size_t(p_index)];
        if (element.kind == ProgramElement::Stack)
            return p_reader.readStack(element.blocks);
        return p_reader.readStack(value(p_index).toArray());
    }

private:
    static QJsonArray arrayOf(const ProgramElement &p_element)
    {
        switch (p_element.kind) {
        case ProgramElement::Reporter:
            return p_element.reporter() ? ProgramJson::writeBlock(*p_element.reporter()) : QJsonArray();
        case ProgramElement::Stack:
            return ProgramJson::writeStack(p_element.blocks);
        case ProgramElement::Value:
            break;
        }
        return p_element.value.toArray();
    }

    const std::vector<ProgramElement> &m_elements;
};

// The counterpart of an empty array. A block with as little as an id is still read, and becomes an
// "undefined" one if its opcode is not in the catalogue.
bool isEmptyBlock(const ProgramBlock &p_block)
{
    return p_block.opcode.isEmpty() && p_block.id.isEmpty() && p_block.elements.empty();
}

} // namespace

// Serves JSON arrays and program stacks alike, because readStackElement is overloaded on the
// element type.
template<typename Stack>
ZVBlockBase *BlockJsonReader::linkStack(const Stack &p_stack, bool p_hang) const
{
    std::vector<ZVBlockBase *> blocks;
    blocks.reserve(p_stack.size());
    for (const auto &element : p_stack) {
        // An empty element gives null. A red placeholder takes its place, so the blocks before and
        // after it stay in one chain.
        ZVBlockBase *block = readStackElement(element);
        if (!block)
            block = createBlockItem(QStringLiteral("undefined"), QStringLiteral(" "), kPlaceholderColor, QString(), {},
                                    nullptr);
        blocks.push_back(block);
    }
    BlockChain::linkFreshStack(blocks, p_hang);
    // The top block stands for the whole stack; an empty stack gives null, which readElements
    // treats as an empty mouth.
    return blocks.empty() ? nullptr : blocks.front();
}

ZVBlockBase *BlockJsonReader::readStackElement(const QJsonValue &p_element) const
{
    // The empty string is the type an unknown opcode gets in a stack; in a slot it gets "r".
    return readBlock(p_element.toArray(), QString());
}

ZVBlockBase *BlockJsonReader::readStackElement(const ProgramBlock &p_block) const
{
    return readBlock(p_block, QString());
}

ZVBlockBase *BlockJsonReader::readStack(const QJsonArray &p_stack) const
{
    return linkStack(p_stack);
}

ZVBlockBase *BlockJsonReader::readStack(const ProgramStack &p_stack) const
{
    return linkStack(p_stack);
}

ZVBlockBase *BlockJsonReader::readLooseStack(const ProgramStack &p_stack) const
{
    // Passes false for p_hang, where readStack leaves it at its default.
    return linkStack(p_stack, false);
}

ZVBlockBase *BlockJsonReader::readBlock(const QJsonArray &p_array, const QString &p_unknownType) const
{
    if (p_array.isEmpty())
        return nullptr;
    const QString opcode = p_array.at(0).toString();
    const int at = firstIndex();

    const auto special = specialReaders().constFind(opcode);
    if (special != specialReaders().constEnd()) {
        // A null here is no failure: the array is then read as an ordinary block under the same
        // opcode.
        if (ZVBlockBase *block = special.value()(*this, p_array, at)) {
            takeId(block, p_array);
            // Special forms skip readElements, so their layout is done here.
            block->fixArgLayout();
            return block;
        }
    }
    const QString id = hasIds() ? p_array.at(1).toString() : QString();
    return readElements(opcode, id, ArrayElements(p_array, at), p_unknownType);
}

ZVBlockBase *BlockJsonReader::readBlock(const ProgramBlock &p_block, const QString &p_unknownType) const
{
    if (isEmptyBlock(p_block))
        return nullptr;
    // The special forms, and readers of arrays without ids, read the block's array.
    if (!hasIds() || specialReaders().contains(p_block.opcode))
        return readBlock(ProgramJson::writeBlock(p_block), p_unknownType);
    return readElements(p_block.opcode, p_block.id, ProgramElements(p_block), p_unknownType);
}

// The block is made first, because only the finished item tells how many slots it has, and that
// count divides the elements into slots and mouths. Nested blocks are all read before the first is
// inserted, which lets the layout be held back while the slots are filled.
ZVBlockBase *BlockJsonReader::readElements(const QString &p_opcode, const QString &p_id, const Elements &p_elements,
                                           const QString &p_unknownType) const
{
    const bool keepId = hasIds() && m_keepIds && !p_id.isEmpty();
    ZVBlockBase *block = nullptr;
    int argStart = 0;
    // The block is made with the file's id rather than given it after a new one.
    if (keepId)
        BlockRegistry::giveNextBlockId(p_id);
    // Laid out once below, when its values and reporters are in.
    BlockRegistry::deferNextLayout(true);
    if (p_opcode == QLatin1String("call")) {
        block = createBlockItem(p_elements.value(0).toString(), QString(),
                                QColor::fromRgba(BlockCatalog::kProcedureRgb), QStringLiteral("call"), {}, nullptr);
        // Element 0 of a call is its label, so slots start at element 1: with "jump %n" and 5, the
        // 5 goes into slot 0.
        argStart = 1;
    } else {
        // The record holds label, type, category and opcode in that order; value() gives an empty
        // string for one that is missing.
        const QStringList record = specFor(p_opcode, p_elements.size(), p_unknownType);
        block = createBlockItem(record.value(0), record.value(1), BlockCatalog::categoryColor(record.value(2)),
                                record.value(3), {}, nullptr);
    }
    // Both settings are meant for the one block just made. They are cleared before the nested
    // blocks below are created, and ahead of the null check so that no return leaves them set.
    BlockRegistry::giveNextBlockId(QString());
    BlockRegistry::deferNextLayout(false);
    if (!block)
        return nullptr;
    if (keepId)
        block->setBlockId(p_id);
    block->setMovable(true);
    if (m_values)
        block->setSlotValues(m_values);

    // Counted from argStart, the first n elements belong to slots and the rest to mouths.
    const int n = block->args().size();
    // A block has a few arguments: held on the stack.
    QVarLengthArray<ZVBlockBase *, 8> reporters;
    QVarLengthArray<QVariant, 8> values;
    // At most one of reporter and value is filled. A missing element or an empty array leaves both
    // null, and the slot stays as it was made.
    for (int i = 0; i < n; ++i) {
        ZVBlockBase *reporter = nullptr;
        QVariant value;
        if (p_elements.isArray(argStart + i))
            reporter = p_elements.readAsBlock(*this, argStart + i);
        else
            value = p_elements.slotValue(argStart + i);
        reporters.append(reporter);
        values.append(value);
    }
    QVarLengthArray<ZVBlockBase *, 4> subStacks;
    // An empty mouth keeps its entry, as null. For an if-else with one slot, element 1 is the
    // first mouth and element 2 the second, so [] followed by a stack still fills the second.
    for (int i = argStart + n; i < p_elements.size(); ++i)
        subStacks.append(p_elements.readAsStack(*this, i));

    // The block has no parent yet: the layout at the end is all the values need.
    auto *stacked = qobject_cast<ZVBlock *>(block);
    // Paired with releaseUpwardLayout below; a return added between them would leave the layout
    // held.
    if (stacked)
        stacked->holdUpwardLayout();
    // The slots wait for their values to be laid out (those a reporter takes as well).
    QVarLengthArray<BlockArgBase *, 8> argSlots;
    // Collected before the reporters go in, because args() can hold a reporter where a slot was.
    // The type() test is what allows the static_cast.
    for (QGraphicsItem *arg : block->args())
        if (arg->type() == BlockArgBase::Type)
            argSlots.append(static_cast<BlockArgBase *>(arg));
    for (int i = 0; i < n; ++i) {
        if (reporters[i])
            block->insertReporter(i, reporters[i]);
        else if (!values[i].isNull())
            block->setArgValue(i, values[i]);
    }
    for (BlockArgBase *slot : argSlots)
        slot->layOutIfPending();
    if (stacked)
        stacked->releaseUpwardLayout();
    // The mouths are placed by the block's height: a stacked block, made without its
    // layout, is laid out before the stacks go in.
    if (stacked && std::any_of(subStacks.cbegin(), subStacks.cend(), [](ZVBlockBase *p_stack) { return p_stack; }))
        block->fixArgLayout();
    // A block without an outline is treated as having no mouths.
    const bool cShape = block->outline() && block->outline()->isCShape();
    const bool ifElse = block->outline() && block->outline()->isIfElseShape();
    for (int i = 0; i < subStacks.size(); ++i) {
        ZVBlockBase *stack = subStacks[i];
        if (!stack)
            continue;
        // The index picks the mouth. A stack with no mouth to go into, such as a second one for a
        // C shape that is no if-else, has no owner and is deleted.
        if (i == 0 && cShape)
            block->setSubStack1(stack);
        else if (i == 1 && ifElse)
            block->setSubStack2(stack);
        else
            delete stack;
    }
    block->fixArgLayout();
    return block;
}

QStringList BlockJsonReader::specFor(const QString &p_opcode, const QJsonArray &p_array,
                                     const QString &p_unknownType) const
{
    // The opcode and id are not elements, so they are left out of the count.
    return specFor(p_opcode, p_array.size() - firstIndex(), p_unknownType);
}

QStringList BlockJsonReader::specFor(const QString &p_opcode, int p_elementCount, const QString &p_unknownType) const
{
    // Two backslashes are looked up as "%", and an unknown block made from them carries "%" as
    // well.
    const QString opcode = p_opcode == QLatin1String("\\\\") ? QStringLiteral("%") : p_opcode;
    const BlockSpec record = BlockCatalog::specOf(opcode);
    if (!record.isEmpty())
        return record;
    // An unknown opcode still gets a block with one slot per element. "foo" with two elements and
    // type "r" gives "undefined %n %n", "r", an empty category and "foo"; keeping the opcode lets
    // programBlockOf write it back.
    QString label = QStringLiteral("undefined");
    for (int i = 0; i < p_elementCount; ++i)
        label += QStringLiteral(" %n");
    return {label, p_unknownType, QString(), opcode};
}

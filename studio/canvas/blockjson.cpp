/*
 * Turns block items into program values and JSON, and makes new items through one stored factory.
 * programBlockOf reads a block, calling itself for reporters and programStackOf for mouths, so a
 * whole tree is walked from its top; the JSON and text writers wrap that result. Reading back goes
 * through BlockJsonReader, which in turn calls createBlockItem. The reader relies on the order in
 * which programBlockOf appends elements, so the two must change together.
 */
#include "blockjson.h"
#include "zvblockh.h"

#include "blockargbase.h"
#include "blockjsonreader.h"
#include "commonhelper.h"
#include "programjson.h"
#include "rawcode.h"
#include "zvblock.h"
#include "zvblockbase.h"
#include "zvblockshapebase.h"

#include <QJsonDocument>
#include <QtDebug>

namespace {

BlockFactory &factorySlot()
{
    // A local static is built on first use, so a factory can be stored or asked for at any point
    // of start-up.
    static BlockFactory factory;
    return factory;
}

ZVBlockBase *createStacked(const QString &p_spec, const QString &p_type, const QColor &p_color,
                           const QString &p_opcode, const QStringList &p_defaults, QGraphicsItem *p_parent)
{
    return ZVBlock::create(p_spec, p_type, p_color, p_opcode, p_defaults, p_parent);
}

// Whether a slot's value is written as a JSON boolean or number rather than as text.
bool isScalarSlotValue(const QVariant &p_value)
{
    switch (p_value.userType()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
        return true;
    default:
        return false;
    }
}

// A slot's value as the program model keeps it: a number or truth value as JSON, a
// text as the string it is.
ProgramValue slotProgramValue(const QVariant &p_value)
{
    // Text stays text even when it looks numeric: the string "10" is kept as "10", while an int 10
    // becomes the number 10.
    if (!isScalarSlotValue(p_value))
        return p_value.toString();
    if (p_value.userType() == QMetaType::Bool)
        return QJsonValue(p_value.toBool());
    // Integers go through double too, which is exact for whole numbers up to 2^53.
    return QJsonValue(p_value.toDouble());
}

} // namespace

void registerBlockFactory()
{
    if (CommonHelper::instance()->m_blockStyle == 1)
        factorySlot() = createStacked;
    else
        factorySlot() = [](const QString &p_spec, const QString &p_type, const QColor &p_color,
                           const QString &p_opcode, const QStringList &p_defaults, QGraphicsItem *p_parent) {
            return static_cast<ZVBlockBase *>(ZVBlockH::create(p_spec, p_type, p_color, p_opcode, p_defaults, p_parent));
        };
}

void registerBlockFactory(const BlockFactory &p_factory)
{
    factorySlot() = p_factory;
}

ZVBlockBase *createBlockItem(const QString &p_spec, const QString &p_type, const QColor &p_color,
                             const QString &p_opcode, const QStringList &p_defaults, QGraphicsItem *p_parent)
{
    // Without an earlier registration the stacked style is stored, and it stays in use until
    // another factory is registered.
    if (!factorySlot())
        factorySlot() = createStacked;
    return factorySlot()(p_spec, p_type, p_color, p_opcode, p_defaults, p_parent);
}

QJsonArray writeBlockJson(ZVBlockBase *p_block)
{
    return ProgramJson::writeBlock(programBlockOf(p_block));
}

QJsonArray writeStackJson(ZVBlockBase *p_top)
{
    QJsonArray stack;
    // A null top gives an empty array, since the loop does not start.
    for (ZVBlockBase *block = p_top; block; block = block->nextBlock()) {
        const QJsonArray array = writeBlockJson(block);
        if (!array.isEmpty())
            stack.append(array);
    }
    return stack;
}

ProgramBlock programBlockOf(ZVBlockBase *p_block)
{
    const QString &op = p_block->opcode();
    ProgramBlock block;
    block.opcode = op;
    // A block without an id gets a new one in the result only. The item keeps its empty id, so a
    // second write asks for another.
    block.id = p_block->id().isEmpty() ? ProgramJson::newBlockId() : p_block->id();
    const auto appendValue = [&block](const ProgramValue &p_value) {
        ProgramElement element;
        element.value = p_value;
        block.elements.push_back(std::move(element));
    };
    const auto appendStack = [&block](ZVBlockBase *p_top) {
        ProgramElement element;
        element.kind = ProgramElement::Stack;
        element.blocks = programStackOf(p_top);
        block.elements.push_back(std::move(element));
    };
    // Variable, list and parameter readers and procedure definitions keep their name
    // (and a definition its parameter lists) in the array, not their slots.
    if (op == QLatin1String("readVariable") || op == QLatin1String("contentsOfList:")) {
        appendValue(p_block->spec());
        return block;
    }
    if (op == QLatin1String("getParam")) {
        appendValue(p_block->spec());
        appendValue(p_block->blockType());
        return block;
    }
    if (op == QLatin1String("procDef")) {
        // The reader's procDef entry takes these four by position: label, parameter names,
        // defaults, flag.
        appendValue(p_block->spec());
        appendValue(QJsonValue(QJsonArray::fromStringList(p_block->procedure().paramNames())));
        appendValue(QJsonValue(QJsonArray::fromStringList(p_block->defaultArgs())));
        appendValue(QJsonValue(p_block->procedure().procedureFlag()));
        return block;
    }
    if (op == QLatin1String("proc_code")) {
        // The code's values become elements of the block itself, not one nested array; the reader
        // gathers them again. Without a RawCode as first part, the block is written with no
        // elements.
        if (auto *code = dynamic_cast<RawCode *>(p_block->parts().value(0)))
            for (const QJsonValue &value : code->toJson())
                appendValue(value);
        return block;
    }
    if (op == QLatin1String("arg_block")) {
        BlockArgBase *first = p_block->argAt(0);
        appendValue(first ? first->kind() : QString());
        appendValue(first ? first->menuName() : QString());
        appendValue(first ? slotProgramValue(first->value()) : ProgramValue(QString()));
    } else if (op == QLatin1String("call")) {
        // A call's label goes first, because the reader needs it to make the block; the arguments
        // therefore begin at element 1.
        appendValue(p_block->spec());
    }
    // One element per argument, in order: the reader matches elements to slots by position alone.
    for (QGraphicsItem *item : p_block->args()) {
        if (auto *reporter = dynamic_cast<ZVBlockBase *>(item)) {
            ProgramElement element;
            element.kind = ProgramElement::Reporter;
            element.blocks.push_back(programBlockOf(reporter));
            block.elements.push_back(std::move(element));
        } else if (auto *slot = dynamic_cast<BlockArgBase *>(item)) {
            appendValue(slotProgramValue(slot->value()));
        }
    }
    if (p_block->outline() && p_block->outline()->isCShape()) {
        // An empty mouth is written as an empty stack, not left out. If the first mouth of an
        // if-else is empty, the second must still come second, because the reader tells mouths
        // apart by position.
        appendStack(p_block->subStack1());
        if (p_block->outline()->isIfElseShape())
            appendStack(p_block->subStack2());
    }
    return block;
}

ProgramStack programStackOf(ZVBlockBase *p_top)
{
    ProgramStack stack;
    for (ZVBlockBase *block = p_top; block; block = block->nextBlock())
        stack.push_back(programBlockOf(block));
    return stack;
}

QJsonArray blockStackToJson(ZVBlockBase *p_top)
{
    return p_top ? writeStackJson(p_top) : QJsonArray();
}

QString blockStackToJsonText(ZVBlockBase *p_top)
{
    return QString::fromUtf8(QJsonDocument(blockStackToJson(p_top)).toJson(QJsonDocument::Compact));
}

QString blockToJsonText(ZVBlockBase *p_block)
{
    // Wrapped in an array of one, so that blockStackFromJsonText can read it as a stack.
    QJsonArray stack;
    const QJsonArray array = writeBlockJson(p_block);
    if (!array.isEmpty())
        stack.append(array);
    return QString::fromUtf8(QJsonDocument(stack).toJson(QJsonDocument::Compact));
}

ZVBlockBase *blockStackFromJsonText(const QString &p_text)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(p_text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !document.isArray())
        return nullptr;
    // Keeping the ids lets a command that remembers only an id find the rebuilt block again.
    return BlockJsonReader(3, true).readStack(document.array());
}

ZVBlockBase *cloneBlockStack(ZVBlockBase *p_top)
{
    // Going through JSON means a clone carries just what programBlockOf writes. A null top becomes
    // an empty array and so gives null back.
    return BlockJsonReader(3, false).readStack(blockStackToJson(p_top));
}

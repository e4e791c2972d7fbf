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

QJsonValue slotJson(const QVariant &p_value)
{
    if (!isScalarSlotValue(p_value))
        return p_value.toString();
    if (p_value.userType() == QMetaType::Bool)
        return p_value.toBool();
    return p_value.toDouble();
}

// The same value for the program model, a text kept as the string it is.
ProgramValue slotProgramValue(const QVariant &p_value)
{
    if (isScalarSlotValue(p_value))
        return slotJson(p_value);
    return p_value.toString();
}

void appendAll(QJsonArray &p_to, const QJsonArray &p_from)
{
    for (const QJsonValue &value : p_from)
        p_to.append(value);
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
    if (!factorySlot())
        factorySlot() = createStacked;
    return factorySlot()(p_spec, p_type, p_color, p_opcode, p_defaults, p_parent);
}

QJsonArray writeBlockJson(ZVBlockBase *p_block)
{
    QJsonArray array{p_block->opcode(), p_block->id()};
    const QString &op = p_block->opcode();
    if (op == QLatin1String("readVariable") || op == QLatin1String("contentsOfList:")) {
        array.append(p_block->spec());
        return array;
    }
    if (op == QLatin1String("getParam")) {
        array.append(p_block->spec());
        array.append(p_block->blockType());
        return array;
    }
    if (op == QLatin1String("procDef")) {
        array.append(p_block->spec());
        array.append(QJsonArray::fromStringList(p_block->procedure().paramNames()));
        array.append(QJsonArray::fromStringList(p_block->defaultArgs()));
        array.append(p_block->procedure().procedureFlag());
        return array;
    }
    if (op == QLatin1String("proc_code")) {
        if (auto *code = dynamic_cast<RawCode *>(p_block->parts().value(0)))
            appendAll(array, code->toJson());
        return array;
    }
    if (op == QLatin1String("arg_block")) {
        BlockArgBase *first = p_block->argAt(0);
        array.append(first ? first->kind() : QString());
        array.append(first ? first->menuName() : QString());
        array.append(first ? slotJson(first->value()) : QJsonValue(QString()));
    }
    if (op == QLatin1String("call"))
        array = QJsonArray{op, p_block->id(), p_block->spec()};

    for (QGraphicsItem *item : p_block->args()) {
        if (auto *reporter = dynamic_cast<ZVBlockBase *>(item))
            array.append(writeBlockJson(reporter));
        else if (auto *slot = dynamic_cast<BlockArgBase *>(item))
            array.append(slotJson(slot->value()));
    }
    if (p_block->outline() && p_block->outline()->isCShape()) {
        array.append(writeStackJson(p_block->subStack1()));
        if (p_block->outline()->isIfElseShape())
            array.append(writeStackJson(p_block->subStack2()));
    }
    return array;
}

QJsonArray writeStackJson(ZVBlockBase *p_top)
{
    QJsonArray stack;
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
    // The forms writeBlockJson shapes by hand are leaves: read their arrays as a file would.
    if (op == QLatin1String("readVariable") || op == QLatin1String("contentsOfList:") ||
        op == QLatin1String("getParam") || op == QLatin1String("procDef") || op == QLatin1String("proc_code"))
        return ProgramJson::readBlock(writeBlockJson(p_block), 3);

    ProgramBlock block;
    block.opcode = op;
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
    if (op == QLatin1String("arg_block")) {
        BlockArgBase *first = p_block->argAt(0);
        appendValue(first ? first->kind() : QString());
        appendValue(first ? first->menuName() : QString());
        appendValue(first ? slotProgramValue(first->value()) : ProgramValue(QString()));
    } else if (op == QLatin1String("call")) {
        appendValue(p_block->spec());
    }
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
    return BlockJsonReader(3, true).readStack(document.array());
}

ZVBlockBase *cloneBlockStack(ZVBlockBase *p_top)
{
    return BlockJsonReader(3, false).readStack(blockStackToJson(p_top));
}

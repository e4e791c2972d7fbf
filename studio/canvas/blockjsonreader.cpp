#include "blockjsonreader.h"

#include "blockcatalog.h"
#include "blockjson.h"
#include "jsonutil.h"
#include "rawcode.h"
#include "zvblock.h"
#include "zvblockbase.h"
#include "zvblockshapebase.h"

#include <QHash>
#include <QLocale>

#include <functional>

namespace {

const QColor kVariableColor = QColor::fromRgba(BlockCatalog::kVariableRgb);
const QColor kPlaceholderColor(208, 0, 0);

// Reads one special form; p_at is the index of the first element after the opcode and id.
using SpecialReader = std::function<ZVBlockBase *(const BlockJsonReader &, const QJsonArray &, int p_at)>;

ZVBlockBase *readLabelReporter(const QJsonArray &p_array, int p_at, const QString &p_opcode, const QColor &p_color)
{
    return createBlockItem(p_array.at(p_at).toString(), QStringLiteral("r"), p_color, p_opcode, {}, nullptr);
}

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
        if (!slot.isNull())
            block->setArgValue(1, slot);
    }
    return block;
}

const QHash<QString, SpecialReader> &specialReaders()
{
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
             const QString type = a.size() >= at + 2 ? a.at(at + 1).toString() : QStringLiteral("r");
             return createBlockItem(a.at(at).toString(), type, QColor::fromRgba(BlockCatalog::kParamReporterRgb),
                                    QStringLiteral("getParam"), {}, nullptr);
         }},
        {QStringLiteral("procDef"),
         [](const BlockJsonReader &, const QJsonArray &a, int at) {
             ZVBlockBase *block = createBlockItem(QString(), QStringLiteral("p"),
                                                  QColor::fromRgba(BlockCatalog::kProcedureRgb),
                                                  QStringLiteral("procDef"), {}, nullptr);
             block->setParamNames(jsonArrayToStringList(a.at(at + 1).toArray()));
             const QStringList defaults = jsonArrayToStringList(a.at(at + 2).toArray());
             block->setDefaultArgs(defaults);
             if (a.size() > at + 3)
                 block->setProcedureFlag(a.at(at + 3).toBool());
             block->setSpec(a.at(at).toString(), defaults);
             block->setDefaultArgs(defaults);
             return block;
         }},
        {QStringLiteral("proc_code"),
         [](const BlockJsonReader &, const QJsonArray &a, int at) -> ZVBlockBase * {
             ZVBlock *block = ZVBlock::createRawCodeBlock();
             if (auto *code = dynamic_cast<RawCode *>(block->parts().value(0))) {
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

// setNextBlock for a fresh block under the bottom of a stack being read, without
// laying the stack out again each time.
void linkBelow(ZVBlockBase *p_bottom, ZVBlockBase *p_block)
{
    p_bottom->linkBelow(p_block);
}

} // namespace

QVariant BlockJsonReader::slotValue(const QJsonValue &p_value)
{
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

void BlockJsonReader::takeId(ZVBlockBase *p_block, const QJsonArray &p_array) const
{
    if (hasIds() && m_keepIds) {
        const QString id = p_array.at(1).toString();
        if (!id.isEmpty())
            p_block->setBlockId(id);
    }
}

ZVBlockBase *BlockJsonReader::readStack(const QJsonArray &p_stack) const
{
    ZVBlockBase *top = nullptr;
    ZVBlockBase *previous = nullptr;
    for (const QJsonValue &element : p_stack) {
        ZVBlockBase *block = readBlock(element.toArray(), QString());
        if (!block)
            block = createBlockItem(QStringLiteral("undefined"), QStringLiteral(" "), kPlaceholderColor, QString(), {},
                                    nullptr);
        if (!previous)
            top = block;
        else if (previous->opcode() == QLatin1String("proc_code") || block->opcode() == QLatin1String("proc_code"))
            previous->setNextBlock(block); // also renews the free-code block's function head
        else
            linkBelow(previous, block);
        previous = block;
    }
    // One layout for the whole stack instead of one per attached block.
    if (top)
        top->fixStackLayout();
    return top;
}

ZVBlockBase *BlockJsonReader::readBlock(const QJsonArray &p_array, const QString &p_unknownType) const
{
    if (p_array.isEmpty())
        return nullptr;
    const QString opcode = p_array.at(0).toString();
    const int at = firstIndex();

    const auto special = specialReaders().constFind(opcode);
    if (special != specialReaders().constEnd()) {
        if (ZVBlockBase *block = special.value()(*this, p_array, at)) {
            takeId(block, p_array);
            block->fixArgLayout();
            return block;
        }
    }

    ZVBlockBase *block = nullptr;
    int argStart = at;
    if (opcode == QLatin1String("call")) {
        block = createBlockItem(p_array.at(at).toString(), QString(), QColor::fromRgba(BlockCatalog::kProcedureRgb),
                                QStringLiteral("call"), {}, nullptr);
        argStart = at + 1;
    } else {
        const QStringList record = specFor(opcode, p_array, p_unknownType);
        block = createBlockItem(record.value(0), record.value(1), BlockCatalog::categoryColor(record.value(2)),
                                record.value(3), {}, nullptr);
    }
    if (!block)
        return nullptr;
    takeId(block, p_array);
    block->setMovable(true);

    const int n = block->args().size();
    QList<ZVBlockBase *> reporters;
    QList<QVariant> values;
    for (int i = 0; i < n; ++i) {
        const QJsonValue element = p_array.at(argStart + i);
        ZVBlockBase *reporter = nullptr;
        QVariant value;
        if (element.isArray())
            reporter = readBlock(element.toArray(), QStringLiteral("r"));
        else
            value = slotValue(element);
        reporters << reporter;
        values << value;
    }
    QList<ZVBlockBase *> subStacks;
    for (int i = argStart + n; i < p_array.size(); ++i)
        subStacks << readStack(p_array.at(i).toArray());

    for (int i = 0; i < n; ++i) {
        if (reporters[i])
            block->insertReporter(i, reporters[i]);
        else if (!values[i].isNull())
            block->setArgValue(i, values[i]);
    }
    const bool cShape = block->outline() && block->outline()->isCShape();
    const bool ifElse = block->outline() && block->outline()->isIfElseShape();
    for (int i = 0; i < subStacks.size(); ++i) {
        ZVBlockBase *stack = subStacks[i];
        if (!stack)
            continue;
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
    const QString opcode = p_opcode == QLatin1String("\\\\") ? QStringLiteral("%") : p_opcode;
    const BlockSpec record = BlockCatalog::specOf(opcode);
    if (!record.isEmpty())
        return record;
    QString label = QStringLiteral("undefined");
    for (int i = firstIndex(); i < p_array.size(); ++i)
        label += QStringLiteral(" %n");
    return {label, p_unknownType, QString(), opcode};
}

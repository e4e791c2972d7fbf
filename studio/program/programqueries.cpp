/*
 * Answers questions about a program by walking its blocks and comparing opcodes and slot texts;
 * nothing here changes the program or keeps state between calls. Variable queries run over all
 * blocks, while a procedure definition is recognised only as the first block of a script. Variable
 * and call queries share one reading of a slot, in which a missing slot and a plugged block both
 * count as empty text.
 */
#include "programqueries.h"

#include <QJsonArray>
#include <QVariant>

namespace {

bool isSetOrChange(const QString &p_opcode)
{
    return p_opcode == QLatin1String("setVar:to:") || p_opcode == QLatin1String("changeVar:by:");
}

QString elementText(const ProgramBlock &p_block, size_t p_index)
{
    if (p_index >= p_block.elements.size())
        return QString();
    // The way through QVariant turns a number into text, so a slot holding 5 reads as "5";
    // ProgramValue::toString() would give an empty text for it.
    const ProgramElement &element = p_block.elements[p_index];
    // A slot keeps its value as text or number; a plugged block names nothing.
    return element.kind == ProgramElement::Value ? element.value.toVariant().toString() : QString();
}

QStringList textList(const QJsonValue &p_value)
{
    QStringList list;
    for (const QJsonValue &entry : p_value.toArray())
        list << entry.toString();
    return list;
}

} // namespace

QString ProgramQueries::variableOf(const ProgramBlock &p_block)
{
    if (p_block.opcode == QLatin1String("readVariable") || isSetOrChange(p_block.opcode))
        return elementText(p_block, 0);
    return QString();
}

QStringList ProgramQueries::variableUserIds(const Program &p_program, const QString &p_name)
{
    QStringList ids;
    for (const ProgramBlock *block : p_program.allBlocks()) {
        // variableOf() is empty for unrelated blocks, so without this test an empty p_name would
        // match them all.
        const bool uses = block->opcode == QLatin1String("readVariable") || isSetOrChange(block->opcode);
        if (uses && variableOf(*block) == p_name)
            ids << block->id;
    }
    return ids;
}

QVector<ProgramQueries::Procedure> ProgramQueries::procedures(const Program &p_program)
{
    QVector<Procedure> found;
    for (const ProgramScript &script : p_program.scripts) {
        if (script.blocks.empty() || script.blocks.front().opcode != QLatin1String("procDef"))
            continue;
        // A definition holds its spec, parameter names, default values and flag.
        const ProgramBlock &definition = script.blocks.front();
        // An index past the last element gives a null value, which reads as an empty text or list,
        // so a short definition is still listed.
        const auto at = [&definition](size_t p_index) {
            return p_index < definition.elements.size() ? definition.elements[p_index].value.toJson() : QJsonValue();
        };
        found.append(Procedure{definition.id, at(0).toString(), textList(at(1)), textList(at(2))});
    }
    return found;
}

QStringList ProgramQueries::callIds(const Program &p_program, const QString &p_spec, bool p_includeDefinition)
{
    QStringList ids;
    for (const ProgramScript &script : p_program.scripts) {
        if (script.blocks.empty())
            continue;
        const ProgramBlock &top = script.blocks.front();
        // Skipping the whole script leaves out the procedure's calls to itself; scripts defining
        // other procedures are still searched.
        if (!p_includeDefinition && top.opcode == QLatin1String("procDef") && elementText(top, 0) == p_spec)
            continue;
        std::vector<const ProgramBlock *> blocks;
        for (const ProgramBlock &block : script.blocks)
            block.collect(blocks);
        for (const ProgramBlock *block : blocks)
            if (block->opcode == QLatin1String("call") && elementText(*block, 0) == p_spec)
                ids << block->id;
    }
    return ids;
}

QStringList ProgramQueries::procedureNames(const Program &p_program)
{
    QStringList names;
    for (const Procedure &procedure : procedures(p_program)) {
        if (procedure.spec.isEmpty())
            continue;
        // The spec "move %n" has its blank at 4 and gives "move"; without a blank the whole spec
        // is the name.
        const int blank = procedure.spec.indexOf(QLatin1Char(' '));
        names << (blank < 0 ? procedure.spec : procedure.spec.left(blank));
    }
    return names;
}

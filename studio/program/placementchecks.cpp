/*
 * Walks each script's blocks recursively and records, for loop breaks and parameter reporters,
 * whether they stand where they may. Context goes down with the calls: findBreaks passes on
 * whether a loop encloses the stack, findParams the names declared by the script's first block.
 * Both start afresh for each script, so nothing carries over from one to the next.
 */
#include "placementchecks.h"

#include <QJsonArray>

namespace {

const QString kDefinitionOpcode = QStringLiteral("procDef");

void findBreaks(const ProgramStack &p_stack, bool p_inLoop, QVector<PlacementChecks::Verdict> &p_out)
{
    for (const ProgramBlock &block : p_stack) {
        if (block.opcode == PlacementChecks::breakOpcode())
            p_out.append({block.id, p_inLoop});
        // A loop has one mouth; its other elements are slots.
        const bool loop = PlacementChecks::isLoop(block.opcode);
        for (const ProgramElement &element : block.elements) {
            const bool mouth = element.kind == ProgramElement::Stack;
            // Once true it stays true further down, so a break inside another block in a loop's
            // mouth is placed. A break in a loop's slot gains nothing from that loop, only from
            // one further out.
            findBreaks(element.blocks, p_inLoop || (loop && mouth), p_out);
        }
    }
}

void findParams(const ProgramStack &p_stack, const QStringList &p_declared, QVector<PlacementChecks::Verdict> &p_out)
{
    for (const ProgramBlock &block : p_stack) {
        if (block.opcode == PlacementChecks::paramOpcode()) {
            const QString name = block.elements.empty() ? QString() : block.elements.front().value.toString();
            p_out.append({block.id, p_declared.contains(name)});
        }
        for (const ProgramElement &element : block.elements)
            findParams(element.blocks, p_declared, p_out);
    }
}

QStringList declaredParams(const ProgramScript &p_script)
{
    QStringList names;
    // Only the first block can declare names; in a script headed by any other block the list is
    // empty and no reporter is placed.
    if (p_script.blocks.empty() || p_script.blocks.front().opcode != kDefinitionOpcode)
        return names;
    const ProgramBlock &definition = p_script.blocks.front();
    // The names are read from the second element, so there must be two.
    if (definition.elements.size() < 2)
        return names;
    for (const QJsonValue &name : definition.elements[1].value.toArray())
        names.append(name.toString());
    return names;
}

} // namespace

bool PlacementChecks::isLoop(const QString &p_opcode)
{
    return p_opcode == QLatin1String("controlFor") || p_opcode == QLatin1String("controlWhile")
           || p_opcode == QLatin1String("controlForever") || p_opcode == QLatin1String("controlUntil");
}

const QString &PlacementChecks::breakOpcode()
{
    static const QString opcode = QStringLiteral("controlBreak");
    return opcode;
}

const QString &PlacementChecks::paramOpcode()
{
    static const QString opcode = QStringLiteral("getParam");
    return opcode;
}

QVector<PlacementChecks::Verdict> PlacementChecks::loopBreaks(const Program &p_program)
{
    QVector<Verdict> verdicts;
    for (const ProgramScript &script : p_program.scripts)
        findBreaks(script.blocks, false, verdicts);
    return verdicts;
}

QVector<PlacementChecks::Verdict> PlacementChecks::paramReporters(const Program &p_program)
{
    QVector<Verdict> verdicts;
    for (const ProgramScript &script : p_program.scripts)
        findParams(script.blocks, declaredParams(script), verdicts);
    return verdicts;
}

bool PlacementChecks::allPlaced(const QVector<Verdict> &p_verdicts)
{
    // An empty list passes: a program without such blocks has nothing misplaced.
    for (const Verdict &verdict : p_verdicts)
        if (!verdict.placed)
            return false;
    return true;
}

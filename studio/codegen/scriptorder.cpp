/*
 * Puts scripts in the order in which they are written out. Two templates do the work, one sorting
 * in place by canvas position, the other picking out the task scripts and ordering them by number;
 * the public overloads only fix the script type. A further type needs a position and a topOpcode.
 */
#include "scriptorder.h"

#include "taskrules.h"

#include <QMap>

#include <algorithm>

namespace code_gen {

namespace {

// Top to bottom, then left to right; the order of equals kept.
template<typename Script>
void sortByPosition(QVector<Script> &p_scripts)
{
    std::stable_sort(p_scripts.begin(), p_scripts.end(), [](const Script &p_a, const Script &p_b) {
        // Compares whole pixels: at y 100.2 and 100.4 two scripts share a row, and x decides.
        const int ay = qRound(p_a.position.y());
        const int by = qRound(p_b.position.y());
        if (ay != by)
            return ay < by;
        return qRound(p_a.position.x()) < qRound(p_b.position.x());
    });
}

template<typename Script>
QVector<Script> byTaskNumber(const QVector<Script> &p_scripts)
{
    QMap<int, Script> byNumber;
    for (const Script &script : p_scripts) {
        // An empty name marks a script that is no parallel task, and it is left out.
        const QString name = ScriptOrder::taskFunctionName(script.topOpcode());
        // The number is what follows the first nine characters of the name; a tail that isn't a
        // number counts as 0. The map keeps its keys ascending, so tasks met as 3, 1, 2 come out
        // as 1, 2, 3.
        if (!name.isEmpty())
            byNumber.insert(name.mid(9).toInt(), script);
    }
    return byNumber.values().toVector();
}

} // namespace

void ScriptOrder::sortScripts(QVector<ScriptInput> &p_scripts)
{
    sortByPosition(p_scripts);
}

void ScriptOrder::sortScripts(QVector<CodeScript> &p_scripts)
{
    sortByPosition(p_scripts);
}

void ScriptOrder::sortScripts(QVector<ModelScript> &p_scripts)
{
    sortByPosition(p_scripts);
}

QVector<ScriptInput> ScriptOrder::subtaskScripts(const QVector<ScriptInput> &p_scripts)
{
    return byTaskNumber(p_scripts);
}

QVector<CodeScript> ScriptOrder::subtaskScripts(const QVector<CodeScript> &p_scripts)
{
    return byTaskNumber(p_scripts);
}

QVector<ModelScript> ScriptOrder::subtaskScripts(const QVector<ModelScript> &p_scripts)
{
    return byTaskNumber(p_scripts);
}

QString ScriptOrder::taskFunctionName(const QString &p_opcode)
{
    return TaskRules::taskFunctionName(p_opcode);
}

} // namespace code_gen

#pragma once

#include "codeprogram.h"
#include "programinput.h"

#include <QString>
#include <QVector>

namespace code_gen {

// The order in which a program's scripts are written: by position on the canvas,
// and the parallel tasks by task number.
class ScriptOrder
{
public:
    // Top to bottom, then left to right; the order of equals kept.
    static void sortScripts(QVector<ScriptInput> &p_scripts);
    static void sortScripts(QVector<CodeScript> &p_scripts);
    static void sortScripts(QVector<ModelScript> &p_scripts);
    // Parallel-task scripts ordered by task number; of two with one number the later wins.
    static QVector<ScriptInput> subtaskScripts(const QVector<ScriptInput> &p_scripts);
    static QVector<CodeScript> subtaskScripts(const QVector<CodeScript> &p_scripts);
    static QVector<ModelScript> subtaskScripts(const QVector<ModelScript> &p_scripts);
    static QString taskFunctionName(const QString &p_opcode);
};

} // namespace code_gen

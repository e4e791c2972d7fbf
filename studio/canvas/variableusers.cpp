/*
 * Finds the users of a variable as ids in the program, then maps these to the block items of the
 * canvas.
 */
#include "variableusers.h"

#include "blockjson.h"
#include "programqueries.h"
#include "scriptspane.h"
#include "scriptspanehooks.h"
#include "zvblockbase.h"

QString VariableUsers::variableOf(ZVBlockBase *p_block)
{
    return ProgramQueries::variableOf(programBlockOf(p_block));
}

QList<ZVBlockBase *> VariableUsers::find(ScriptsPane *p_canvas, const QString &p_name)
{
    return p_canvas->hooks().blocksByIds(ProgramQueries::variableUserIds(p_canvas->document()->program(), p_name));
}

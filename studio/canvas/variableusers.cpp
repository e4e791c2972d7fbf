#include "variableusers.h"

#include "blockjson.h"
#include "programjson.h"
#include "programqueries.h"
#include "scriptspane.h"
#include "zvblockbase.h"

QString VariableUsers::variableOf(ZVBlockBase *p_block)
{
    return ProgramQueries::variableOf(ProgramJson::readBlock(writeBlockJson(p_block), 3));
}

QList<ZVBlockBase *> VariableUsers::find(ScriptsPane *p_canvas, const QString &p_name)
{
    return p_canvas->blocksByIds(ProgramQueries::variableUserIds(p_canvas->document()->program(), p_name));
}

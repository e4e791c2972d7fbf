#include "programinputbuilder.h"

#include "blockjson.h"
#include "variables.h"
#include "zvblockbase.h"

ProgramInput programInputOf(const QList<ZVBlockBase *> &p_scripts)
{
    ProgramInput input;
    for (ZVBlockBase *top : p_scripts) {
        if (!top)
            continue;
        ScriptInput script;
        script.blocks = blockStackToJson(top);
        script.position = top->scenePos();
        input.scripts.append(script);
    }
    const Variables *variables = Variables::instance();
    for (const QString &name : variables->variableNames())
        input.variables.append(GlobalVariable{name, variables->cName(name)});
    return input;
}

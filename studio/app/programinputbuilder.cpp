#include "programinputbuilder.h"

#include "program.h"
#include "programjson.h"
#include "variables.h"

ProgramInput programInputOf(const Program &p_program)
{
    ProgramInput input;
    for (const ProgramScript &script : p_program.scripts) {
        ScriptInput generated;
        generated.blocks = ProgramJson::writeStack(script.blocks);
        generated.position = script.pos;
        input.scripts.append(generated);
    }
    const Variables *variables = Variables::instance();
    for (const QString &name : variables->variableNames())
        input.variables.append(GlobalVariable{name, variables->cName(name)});
    return input;
}

/*
 * Copies each script's written block stack and position, and each variable's two names, into one
 * input value, appending in order so that the generators see the program's own order.
 */
#include "programinputbuilder.h"

#include "program.h"
#include "programjson.h"

ProgramInput programInputOf(const Program &p_program, const QVector<ProgramVariable> &p_variables)
{
    ProgramInput input;
    for (const ProgramScript &script : p_program.scripts) {
        ScriptInput generated;
        generated.blocks = ProgramJson::writeStack(script.blocks);
        generated.position = script.pos;
        input.scripts.append(generated);
    }
    for (const ProgramVariable &variable : p_variables)
        input.variables.append(GlobalVariable{variable.name, variable.cName});
    return input;
}

#include "codeprogram.h"

CodeProgram::CodeProgram(const ProgramInput &p_input)
{
    addScripts(p_input);
}

CodeProgram::CodeProgram(const ProgramInput &p_input, QChar p_dropOne, QChar p_dropTwo)
    : m_tree(p_dropOne, p_dropTwo)
{
    addScripts(p_input);
}

void CodeProgram::addScripts(const ProgramInput &p_input)
{
    variables = p_input.variables;
    scripts.reserve(p_input.scripts.size());
    for (const ScriptInput &script : p_input.scripts)
        scripts.append({&m_tree.add(script.blocks), script.position});
}

/*
 * Types the blocks of each script into a tree and keeps a pointer to each stack there, with its
 * position, beside the variable list. The pointers hold only while that tree exists and is not
 * cleared, whether it is the program's own or the caller's.
 */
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

CodeProgram::CodeProgram(const Program &p_program, const QVector<ProgramVariable> &p_variables, QChar p_dropOne,
                         QChar p_dropTwo)
    : m_tree(p_dropOne, p_dropTwo)
{
    addScripts(p_program, p_variables, m_tree);
}

CodeProgram::CodeProgram(const Program &p_program, const QVector<ProgramVariable> &p_variables, CodeTree &p_tree)
{
    // Clearing drops the blocks of the program built here before, so an earlier CodeProgram on the
    // same tree must no longer be read.
    p_tree.clear();
    addScripts(p_program, p_variables, p_tree);
}

void CodeProgram::addScripts(const Program &p_program, const QVector<ProgramVariable> &p_variables, CodeTree &p_tree)
{
    variables.reserve(p_variables.size());
    for (const ProgramVariable &variable : p_variables)
        variables.append(GlobalVariable{variable.name, variable.cName});
    scripts.reserve(p_program.scripts.size());
    // An empty script is still added, so scripts match the model's one for one.
    for (const ProgramScript &script : p_program.scripts)
        scripts.append({&p_tree.add(script.blocks), script.pos});
}

void CodeProgram::addScripts(const ProgramInput &p_input)
{
    variables = p_input.variables;
    scripts.reserve(p_input.scripts.size());
    for (const ScriptInput &script : p_input.scripts)
        scripts.append({&m_tree.add(script.blocks), script.position});
}

#pragma once

#include "codeblock.h"
#include "codetree.h"
#include "programinput.h"

#include <QVector>

// Everything one generation reads, as typed blocks: the scripts and the
// variable list in creation order. Built once from the canvas's block arrays.
class CodeProgram
{
public:
    CodeProgram() = default;
    explicit CodeProgram(const ProgramInput &p_input);
    // Texts lose every copy of the two characters (a generator's private marks).
    CodeProgram(const ProgramInput &p_input, QChar p_dropOne, QChar p_dropTwo);

    QVector<CodeScript> scripts;
    QVector<GlobalVariable> variables;

private:
    void addScripts(const ProgramInput &p_input);

    CodeTree m_tree;
};

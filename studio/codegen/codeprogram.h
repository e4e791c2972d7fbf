#pragma once

#include "codeblock.h"
#include "codetree.h"
#include "program.h"
#include "programinput.h"
#include "programvariable.h"

#include <QVector>

// One script of the program model as a generator takes it, its blocks not yet typed:
// its stack and the scene position of its top block, used for ordering.
struct ModelScript
{
    const ProgramStack *blocks = nullptr;
    QPointF position;

    QString topOpcode() const { return blocks && !blocks->empty() ? blocks->front().opcode : QString(); }
};

// Everything one generation reads, as typed blocks: the scripts and the
// variable list in creation order. Built once from the canvas's block arrays.
class CodeProgram
{
public:
    CodeProgram() = default;
    explicit CodeProgram(const ProgramInput &p_input);
    // Texts lose every copy of the two characters (a generator's private marks).
    CodeProgram(const ProgramInput &p_input, QChar p_dropOne, QChar p_dropTwo);
    // Straight from the program model: the same blocks its block arrays would give.
    // Its texts are read in place, so the program must outlive this. Texts lose every
    // copy of the two characters.
    CodeProgram(const Program &p_program, const QVector<ProgramVariable> &p_variables, QChar p_dropOne,
                QChar p_dropTwo);
    // Built in the given tree, cleared first, which must outlive this: a generator
    // keeps one for every program it writes.
    CodeProgram(const Program &p_program, const QVector<ProgramVariable> &p_variables, CodeTree &p_tree);

    QVector<CodeScript> scripts;
    QVector<GlobalVariable> variables;

private:
    void addScripts(const ProgramInput &p_input);
    void addScripts(const Program &p_program, const QVector<ProgramVariable> &p_variables, CodeTree &p_tree);

    CodeTree m_tree;
};

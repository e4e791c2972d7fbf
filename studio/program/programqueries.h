#pragma once

#include "program.h"

#include <QString>
#include <QStringList>
#include <QVector>

// What the palette and the canvas ask of a program: which blocks use a variable,
// which procedures it defines.
namespace ProgramQueries {

// The global variable a block reads or writes; empty for other blocks.
QString variableOf(const ProgramBlock &p_block);
// The ids of the blocks that use the variable, script by script, each block
// before the blocks in its slots and mouths.
QStringList variableUserIds(const Program &p_program, const QString &p_name);

// A procedure definition at the top of a script.
struct Procedure
{
    QString id;
    QString spec;
    QStringList paramNames;
    QStringList defaults;
};
// The program's procedure definitions, in script order.
QVector<Procedure> procedures(const Program &p_program);
// The names of the procedures: each defined spec up to its first blank.
QStringList procedureNames(const Program &p_program);
// The ids of the blocks that call the procedure of a spec, in script order; without
// the calls in the script of its own definition unless asked for.
QStringList callIds(const Program &p_program, const QString &p_spec, bool p_includeDefinition);

} // namespace ProgramQueries

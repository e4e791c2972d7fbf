#pragma once

#include <QList>
#include <QString>

class ScriptsPane;
class ZVBlockBase;

// The blocks of a program that read or write a global variable.
namespace VariableUsers {

// The variable a block reads or writes, for a block item that may not be in the
// program yet (a copy being dropped); empty for other blocks.
QString variableOf(ZVBlockBase *p_block);
// The canvas's blocks that use the variable, found in its program, in script order.
QList<ZVBlockBase *> find(ScriptsPane *p_canvas, const QString &p_name);

} // namespace VariableUsers

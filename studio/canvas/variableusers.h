#pragma once

#include <QList>
#include <QString>

class ZVBlockBase;

// The blocks of a program that read or write a global variable.
namespace VariableUsers {

// The variable a block reads or writes; empty for other blocks.
QString variableOf(const ZVBlockBase *p_block);
// Every block under the given script tops that uses the variable, in script order.
QList<ZVBlockBase *> find(const QList<ZVBlockBase *> &p_scripts, const QString &p_name);

} // namespace VariableUsers

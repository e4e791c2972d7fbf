#pragma once

#include "variablestore.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

struct ScriptBlock;

namespace online {

// QString's equality, inline: the interpreter compares short names on every call
// and parameter read, where the library call costs more than the comparison.
inline bool sameText(const QString &p_a, const QString &p_b)
{
    const int size = p_a.size();
    if (size != p_b.size())
        return false;
    const QChar *a = p_a.constData();
    const QChar *b = p_b.constData();
    if (a == b)
        return true;
    for (int index = 0; index < size; ++index) {
        if (a[index] != b[index])
            return false;
    }
    return true;
}

}  // namespace online

// How the interpreter takes an argument's value, worked out once when the argument is
// added to its snapshot block. An argument made by hand (ScriptArg{block}) is Unclassified
// and is judged from its block on every evaluation.
enum class ArgEval : quint8 {
    Unclassified,
    Nothing,    // neither a reporter nor a slot: 0
    Literal,    // a slot: its literal value
    Variable,   // a variable reporter whose slot is resolved: the slot's value
    Parameter,  // a procedure parameter reporter: the innermost call's value
    Operator,   // one of the operators the thread evaluates itself
    Reporter,   // any other reporter, performed as a block
};

// One argument of a snapshot block: a nested reporter or a literal slot.
struct ScriptArg
{
    const ScriptBlock *block = nullptr;  // the nested reporter, or null
    bool isSlot = false;                 // a literal slot (kind, value, menu)
    QString kind;                        // "n", "m", "s", "b", "l", ...
    QVariant value;
    QString menuName;
    QString token;                       // the part kind, e.g. "%n", "%b", "%m.ports"
    float literal = 0.0f;                // the slot's value as the interpreter reads it
    int menuIndex = -1;                  // 0-based option position; 0 for a slot without menu
    VariableStore::Slot *variable = nullptr;  // the variable a set or change block names
    bool soleWriter = false;             // no other script writes the variable: a change needs no atomic add
    ArgEval eval = ArgEval::Unclassified;
    const VariableStore::Slot *source = nullptr;  // Variable: the slot the reporter reads
};

// One block of a script as it stood when the run started. The interpreter
// threads read only these; the program block's id is the key of the values
// posted back to the GUI thread.
struct ScriptBlock
{
    int id = -1;
    QString opcode;
    QString spec;
    QVector<ScriptArg> args;
    QStringList paramNames;
    const ScriptBlock *next = nullptr;
    const ScriptBlock *subStack1 = nullptr;
    const ScriptBlock *subStack2 = nullptr;
    QString source;
    VariableStore::Slot *variable = nullptr;  // the variable a variable reporter reads
};

#pragma once

#include <QString>

// One global variable: the name the user typed and the identifier the C program uses.
struct VariableEntry
{
    QString name;
    QString cName;
};

#pragma once

#include <QString>

// One global variable: the name the user typed and the identifier the C program
// uses. A rename keeps the identifier, so code made before it still matches.
struct ProgramVariable
{
    QString name;
    QString cName;

    static ProgramVariable named(const QString &p_name);
    static QString makeCName(const QString &p_name);

    bool operator==(const ProgramVariable &p_other) const
    {
        return name == p_other.name && cName == p_other.cName;
    }
};

#pragma once

#include "opcodeindex.h"

#include <QMap>
#include <QString>

// The argument hint table: an opcode to the hint texts of its arguments by index,
// built once at start-up from the hint rows in the UI language of that start.
class ArgHintTable
{
public:
    static void build();

    static const QMap<QString, QMap<int, QString>> &hints();
    static bool has(const QString &p_opcode);
    static QString hint(const QString &p_opcode, int p_index);
    // The hints of a block's arguments by index, or null when it has none (one lookup
    // for all of a block's arguments).
    static const QMap<int, QString> *hintsOf(const QString &p_opcode);

private:
    static QMap<QString, QMap<int, QString>> m_hints;
    static OpcodeIndex<QMap<int, QString>> m_byOpcode;
};

#pragma once

#include "blockspec.h"

#include <QHash>
#include <QList>
#include <QString>

// The block definition list in catalogue order, and the first definition of each
// opcode. Filled once at start-up by the catalogue, read-only afterwards.
class BlockSpecTable
{
public:
    // Takes the list the builders filled and indexes it by opcode.
    static void set(const QList<BlockSpec> &p_specs);

    static const QList<BlockSpec> &specs();
    // The first definition of the opcode, or an empty record.
    static BlockSpec specOf(const QString &p_opcode);

private:
    static QList<BlockSpec> m_specs;
    // Index in m_specs of the first definition of each opcode.
    static QHash<QString, int> m_specIndex;
};

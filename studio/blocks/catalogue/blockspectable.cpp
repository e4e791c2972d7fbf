/*
 * Holds the definition list beside a hash from opcode to list position, so that a lookup by opcode
 * needs no scan.
 */
#include "blockspectable.h"

QList<BlockSpec> BlockSpecTable::m_specs;
QHash<QString, int> BlockSpecTable::m_specIndex;

void BlockSpecTable::set(const QList<BlockSpec> &p_specs)
{
    m_specs = p_specs;
    m_specIndex.clear();
    // A three-field separator record has no opcode field and is skipped; a repeated opcode keeps
    // its first position.
    for (int i = 0; i < m_specs.size(); ++i)
        if (m_specs[i].size() > spec_field::Opcode && !m_specIndex.contains(m_specs[i].at(spec_field::Opcode)))
            m_specIndex.insert(m_specs[i].at(spec_field::Opcode), i);
}

const QList<BlockSpec> &BlockSpecTable::specs()
{
    return m_specs;
}

BlockSpec BlockSpecTable::specOf(const QString &p_opcode)
{
    const int index = m_specIndex.value(p_opcode, -1);
    return index >= 0 ? m_specs.at(index) : BlockSpec();
}

/*
 * Copies the compiled range rows into a map keyed by opcode and answers lookups from it; until
 * build() has run, each lookup gives an empty text.
 */
#include "blockrangetable.h"

#include "blockids.h"
#include "catalogrows.h"

QMap<QString, QString> BlockRangeTable::m_ranges;

void BlockRangeTable::build()
{
    QMap<QString, QString> ranges;
    // When two block ids give the same opcode, the later row wins.
    for (int i = 0; i < kRangeRowCount; ++i)
        ranges.insert(blockOpcode(kRangeRows[i].blockId), QString::fromUtf8(kRangeRows[i].range));
    ranges.insert(QString(), QString()); // no range for a block without opcode
    m_ranges = ranges;
}

const QMap<QString, QString> &BlockRangeTable::ranges()
{
    return m_ranges;
}

QString BlockRangeTable::text(const QString &p_opcode)
{
    return m_ranges.value(p_opcode);
}

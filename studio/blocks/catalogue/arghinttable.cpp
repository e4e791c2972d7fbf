/*
 * Joins each hint row's translated and literal parts into one text, filed by opcode and argument
 * index. Lookups read the finished map, so build() must run first. Until then has() is false and
 * hint() is empty.
 */
#include "arghinttable.h"

#include "blockids.h"
#include "catalogrows.h"
#include "trtext.h"

QMap<QString, QMap<int, QString>> ArgHintTable::m_hints;
OpcodeIndex<QMap<int, QString>> ArgHintTable::m_byOpcode;

void ArgHintTable::build()
{
    QMap<QString, QMap<int, QString>> hints;
    for (int i = 0; i < kArgHintRowCount; ++i) {
        const ArgHintRow &row = kArgHintRows[i];
        QString text = row.key ? TRText::instance()->text(QString::fromUtf8(row.key)) : QString();
        text += QString::fromUtf8(row.literal);
        // A later row with the same opcode and index replaces the earlier text.
        hints[blockOpcode(row.blockId)].insert(row.index, text);
    }
    // Swap before indexing, so the index is built from the new rows.
    m_hints.swap(hints);
    // Every block asks by its opcode.
    m_byOpcode.index(m_hints);
}

const QMap<QString, QMap<int, QString>> &ArgHintTable::hints()
{
    return m_hints;
}

bool ArgHintTable::has(const QString &p_opcode)
{
    return m_hints.contains(p_opcode);
}

QString ArgHintTable::hint(const QString &p_opcode, int p_index)
{
    const auto it = m_hints.constFind(p_opcode);
    // An unknown index also gives an empty string.
    return it == m_hints.constEnd() ? QString() : it.value().value(p_index);
}

const QMap<int, QString> *ArgHintTable::hintsOf(const QString &p_opcode)
{
    return m_byOpcode.find(p_opcode);
}

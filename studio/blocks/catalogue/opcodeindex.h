#pragma once

#include <QHash>
#include <QMap>
#include <QString>

// A hash over a table kept in opcode order, for the lookup every block or slot makes by
// its opcode. It points into the table: index the table again after the table changes.
template <typename Value>
class OpcodeIndex
{
public:
    void index(QMap<QString, Value> &p_table)
    {
        m_entries.clear();
        m_entries.reserve(p_table.size());
        for (auto it = p_table.begin(); it != p_table.end(); ++it)
            m_entries.insert(it.key(), &it.value());
    }
    void clear() { m_entries.clear(); }
    // The table's entry for p_opcode, or null.
    Value *find(const QString &p_opcode) const { return m_entries.value(p_opcode); }

private:
    QHash<QString, Value *> m_entries;
};

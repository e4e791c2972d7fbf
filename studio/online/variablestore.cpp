/*
 * Hands out one atomic slot per variable name; the mutex guards the tables, while the values are
 * atomic themselves.
 */
#include "variablestore.h"

VariableStore &VariableStore::shared()
{
    static VariableStore store;
    return store;
}

VariableStore::Slot *VariableStore::slot(const QString &p_name)
{
    QMutexLocker locker(&m_mutex);
    // A new name gets a null entry here, filled in through the reference.
    Slot *&entry = m_byName[p_name];
    if (!entry) {
        m_slots.emplace_back(0.0f);
        entry = &m_slots.back();
    }
    return entry;
}

float VariableStore::value(const QString &p_name) const
{
    QMutexLocker locker(&m_mutex);
    const Slot *entry = m_byName.value(p_name, nullptr);
    return entry ? load(*entry) : 0.0f;
}

void VariableStore::reset()
{
    QMutexLocker locker(&m_mutex);
    for (Slot &entry : m_slots)
        store(entry, 0.0f);
}

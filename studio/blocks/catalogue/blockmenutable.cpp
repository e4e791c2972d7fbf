#include "blockmenutable.h"

QMap<QString, QStringList> BlockMenuTable::m_menus;

void BlockMenuTable::insert(const QMap<QString, QStringList> &p_menus)
{
    m_menus.insert(p_menus);
}

const QMap<QString, QStringList> &BlockMenuTable::menus()
{
    return m_menus;
}

bool BlockMenuTable::has(const QString &p_menu)
{
    return m_menus.contains(p_menu);
}

QStringList BlockMenuTable::entries(const QString &p_menu)
{
    return m_menus.value(p_menu);
}

int BlockMenuTable::indexOf(const QString &p_menu, const QString &p_value)
{
    const auto it = m_menus.constFind(p_menu);
    return it == m_menus.constEnd() ? -1 : it.value().indexOf(p_value);
}

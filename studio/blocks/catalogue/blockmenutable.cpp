/*
 * Keeps each menu twice, as an ordered list and as a hash from key to position; insert() updates
 * both together so that indexOf() agrees with entries().
 */
#include "blockmenutable.h"

QMap<QString, QStringList> BlockMenuTable::m_menus;
QHash<QString, QHash<QString, int>> BlockMenuTable::m_positions;

void BlockMenuTable::insert(const QMap<QString, QStringList> &p_menus)
{
    m_menus.insert(p_menus);
    for (auto menu = p_menus.cbegin(); menu != p_menus.cend(); ++menu) {
        QHash<QString, int> &positions = m_positions[menu.key()];
        // A replaced menu may have lost keys, and their old positions must not survive.
        positions.clear();
        const QStringList &keys = menu.value();
        positions.reserve(keys.size());
        // A key listed twice is found at its first place, as in the list.
        for (int i = keys.size() - 1; i >= 0; --i)
            positions.insert(keys.at(i), i);
    }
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
    // constFind, unlike operator[], adds no empty menu for an unknown name, so lookups leave the
    // table unchanged.
    const auto menu = m_positions.constFind(p_menu);
    return menu == m_positions.constEnd() ? -1 : menu.value().value(p_value, -1);
}

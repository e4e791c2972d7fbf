#pragma once

#include <QHash>
#include <QMap>
#include <QString>
#include <QStringList>

// The dropdown-menu table: a menu name (the name after "%m.", "%d." or "%c." in a
// label line) to the ordered keys of its entries. Filled at start-up, read-only after.
class BlockMenuTable
{
public:
    // Adds the menus, replacing those of the same names.
    static void insert(const QMap<QString, QStringList> &p_menus);

    static const QMap<QString, QStringList> &menus();
    static bool has(const QString &p_menu);
    static QStringList entries(const QString &p_menu);
    // Position of p_value in the menu, -1 when the menu or the value is missing.
    static int indexOf(const QString &p_menu, const QString &p_value);

private:
    static QMap<QString, QStringList> m_menus;
    // Each menu's keys to their first positions, kept with m_menus: code generation
    // asks for a position per block.
    static QHash<QString, QHash<QString, int>> m_positions;
};

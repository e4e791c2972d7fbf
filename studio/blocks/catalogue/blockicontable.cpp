/*
 * Copies the constant icon rows into a map for lookups by name; before build() each path is empty.
 */
#include "blockicontable.h"

#include "catalogrows.h"

QMap<QString, QString> BlockIconTable::m_icons;

void BlockIconTable::build()
{
    QMap<QString, QString> icons;
    // If two rows share a name, the later one wins.
    for (int i = 0; i < kIconRowCount; ++i)
        icons.insert(QString::fromUtf8(kIconRows[i].name), QString::fromUtf8(kIconRows[i].path));
    m_icons = icons;
}

const QMap<QString, QString> &BlockIconTable::icons()
{
    return m_icons;
}

QString BlockIconTable::path(const QString &p_name)
{
    return m_icons.value(p_name);
}

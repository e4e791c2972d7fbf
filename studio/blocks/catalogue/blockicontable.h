#pragma once

#include <QMap>
#include <QString>

// The icon table: an icon name (after "@" in a label line, or a menu entry) to its
// resource path, built once at start-up from the icon rows.
class BlockIconTable
{
public:
    static void build();

    static const QMap<QString, QString> &icons();
    // Empty for a name without entry.
    static QString path(const QString &p_name);

private:
    static QMap<QString, QString> m_icons;
};

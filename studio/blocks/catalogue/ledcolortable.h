#pragma once

#include <QColor>
#include <QMap>
#include <QString>

// The LED colour names ("color_white" ... "color_black") to their colours, built once
// at start-up from the LED colour rows.
class LedColorTable
{
public:
    static void build();

    static const QMap<QString, QColor> &colors();
    // An invalid colour for a name not in the table.
    static QColor color(const QString &p_name);

private:
    static QMap<QString, QColor> m_colors;
};

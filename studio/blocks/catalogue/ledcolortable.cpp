/*
 * Fills a map from colour name to QColor out of the LED rows and answers lookups from it.
 */
#include "ledcolortable.h"

#include "catalogrows.h"
#include "commonhelper.h"

QMap<QString, QColor> LedColorTable::m_colors;

void LedColorTable::build()
{
    QMap<QString, QColor> colors;
    for (int i = 0; i < kLedColorRowCount; ++i)
        colors.insert(QString::fromUtf8(kLedColorRows[i].name), CommonHelper::colorFromRgb(kLedColorRows[i].rgb));
    // Lists "no colour" as a choice of its own in colors(); its invalid QColor is distinct from
    // black.
    colors.insert(QString(), QColor());
    m_colors = colors;
}

const QMap<QString, QColor> &LedColorTable::colors()
{
    return m_colors;
}

QColor LedColorTable::color(const QString &p_name)
{
    return m_colors.value(p_name);
}

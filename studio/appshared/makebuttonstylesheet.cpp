/*
 * Joins three style rules; the text colour stands only in the base rule, so hover and pressed
 * change just the picture.
 */
#include "makebuttonstylesheet.h"

QString makeButtonStyleSheet(const QString &p_normal, const QString &p_hover, const QString &p_pressed,
                             const QString &p_color)
{
    return QStringLiteral("QPushButton {color:%2;border-image:url(%1);}").arg(p_normal, p_color)
           + QStringLiteral("QPushButton:hover {border-image:url(%1);}").arg(p_hover)
           + QStringLiteral("QPushButton:pressed {border-image:url(%1);}").arg(p_pressed);
}

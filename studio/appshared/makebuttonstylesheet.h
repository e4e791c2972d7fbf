#pragma once

#include <QString>

// Makes a push-button style from a normal, hover and pressed picture and a text colour.
QString makeButtonStyleSheet(const QString &p_normal, const QString &p_hover, const QString &p_pressed,
                             const QString &p_color);

#pragma once

#include <QColor>
#include <QList>

// The fixed colours of the palette pickers, in button order (reading order).
struct ColorPalette
{
    int rows;
    int columns;
    QList<QColor> colors;
};

const ColorPalette &led9Palette();
const ColorPalette &d4Palette();

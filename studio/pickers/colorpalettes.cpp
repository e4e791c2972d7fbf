/*
 * Builds each fixed palette once, on the first call, and returns a reference to the same object
 * from then on.
 */
#include "colorpalettes.h"

const ColorPalette &led9Palette()
{
    // Keep rows * columns equal to the number of colours, here 2 * 4 = 8, as button n shows entry
    // n - 1.
    static const ColorPalette palette{2, 4,
                                      {QColor(255, 255, 255), QColor(255, 255, 0), QColor(255, 0, 255),
                                       QColor(0, 255, 255), QColor(255, 0, 0), QColor(0, 255, 0), QColor(0, 0, 255),
                                       QColor(0, 0, 0)}};
    return palette;
}

const ColorPalette &d4Palette()
{
    static const ColorPalette palette{3, 3,
                                      {QColor(255, 255, 255), QColor(255, 255, 0), QColor(255, 0, 255),
                                       QColor(0, 255, 255), QColor(255, 0, 0), QColor(0, 255, 0), QColor(0, 0, 255),
                                       QColor(255, 165, 0), QColor(0, 0, 0)}};
    return palette;
}

/*
 * Supplies the nine-colour grid to the pop-up behaviour inherited from Led9ColorPicker.
 */
#include "d4colorpicker.h"

#include "colorpalettes.h"
#include "colorwidget.h"

namespace color_picker {

ColorWidget *d4ColorPicker::createWidget()
{
    const ColorPalette &palette = d4Palette();
    return new ColorWidget(palette.colors, palette.rows, palette.columns);
}

} // namespace color_picker

#pragma once

#include "led9colorpicker.h"

namespace color_picker {

// The palette pop-up of a "d4color" argument: nine fixed colours in 3 rows of 3.
class d4ColorPicker : public Led9ColorPicker
{
    Q_OBJECT
public:
    using Led9ColorPicker::Led9ColorPicker;

    ColorWidget *createWidget() override;
};

} // namespace color_picker

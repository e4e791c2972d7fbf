#pragma once

#include <QString>

class BlockArgBase;

// What a click on a slot of a stacked block opens, by kind and menu name. The
// gesture engine dispatches through it; the pickers are opened by the canvas the
// slot lies on, and off a canvas they open nothing.
class SlotClickTable
{
public:
    enum Action {
        OpenMenu,
        Led9ColorPicker,
        FullColorPicker,
        D4ColorPicker,
        LedColorDropdown,
        LedMatrixEditor,
        EmotionPicker,
        SymbolPicker,
        Nothing,
        StartEditing,
    };

    static Action actionFor(const QString &p_kind, const QString &p_menuName);
    static void open(BlockArgBase *p_slot);
};

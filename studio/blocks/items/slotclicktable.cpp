/*
 * Turns a click on a slot into the editor that fits it. open() asks actionFor() for the action of
 * the slot's kind and menu name, then calls the slot itself, asks the slot's canvas for a picker,
 * or shows a colour dropdown that is cached by menu name. A kind without a row in the table ends
 * in text editing.
 */
#include "slotclicktable.h"

#include "blockargbase.h"
#include "dropdown.h"
#include "scriptcanvashooks.h"

#include <QGraphicsScene>

namespace {

struct ClickRow
{
    const char *kind;
    const char *menu; // null: any menu
    SlotClickTable::Action action;
};

// First matching row wins.
const ClickRow kClickRows[] = {
    {"m", nullptr, SlotClickTable::OpenMenu},
    {"d", nullptr, SlotClickTable::OpenMenu},
    {"c", "9color", SlotClickTable::Led9ColorPicker},
    {"c", "fullcolor", SlotClickTable::FullColorPicker},
    {"c", "d4color", SlotClickTable::D4ColorPicker},
    {"c", "led_color", SlotClickTable::LedColorDropdown},
    {"c", nullptr, SlotClickTable::Nothing},
    {"l", "custom", SlotClickTable::LedMatrixEditor},
    {"l", "emoticon", SlotClickTable::EmotionPicker},
    {"l", nullptr, SlotClickTable::SymbolPicker},
};

const QColor kDefaultPopupColor(0x80, 0x66, 0xF9);

void call(ScriptCanvasHooks::Picker p_picker, BlockArgBase *p_slot)
{
    if (ScriptCanvasHooks *canvas = ScriptCanvasHooks::of(p_slot))
        canvas->openPicker(p_picker, p_slot);
}

void openColorDropdown(BlockArgBase *p_slot)
{
    // The dropdown is built on the first click for a menu name and taken from the cache after
    // that. It enters the cache only once its menu is loaded.
    Dropdown *dropdown = Dropdown::cached(p_slot->menuName());
    if (!dropdown) {
        dropdown = ColorDropdown::create(nullptr, p_slot->menuName(), kDefaultPopupColor, 4, nullptr);
        if (p_slot->scene())
            p_slot->scene()->addItem(dropdown);
        dropdown->loadMenu(p_slot->menuName());
        Dropdown::cache(p_slot->menuName(), dropdown);
    }
    dropdown->showForArg(p_slot);
}

} // namespace

// Compares kind and menu name row by row. Kind "c" with menu "led_color" passes the rows above it
// and gives LedColorDropdown, while "c" with an unlisted menu reaches the null-menu row and gives
// Nothing. Rows that name a menu must therefore stay above the null row of their kind.
SlotClickTable::Action SlotClickTable::actionFor(const QString &p_kind, const QString &p_menuName)
{
    for (const ClickRow &row : kClickRows)
        if (p_kind == QLatin1String(row.kind) && (!row.menu || p_menuName == QLatin1String(row.menu)))
            return row.action;
    return StartEditing;
}

void SlotClickTable::open(BlockArgBase *p_slot)
{
    if (!p_slot)
        return;
    using Picker = ScriptCanvasHooks::Picker;
    switch (actionFor(p_slot->kind(), p_slot->menuName())) {
    case OpenMenu:
        p_slot->openMenu();
        break;
    case Led9ColorPicker:
        call(Picker::Led9Color, p_slot);
        break;
    case FullColorPicker:
        call(Picker::FullColor, p_slot);
        break;
    case D4ColorPicker:
        call(Picker::D4Color, p_slot);
        break;
    case LedColorDropdown:
        openColorDropdown(p_slot);
        break;
    case LedMatrixEditor:
        call(Picker::LedMatrix, p_slot);
        break;
    case EmotionPicker:
        call(Picker::Emotion, p_slot);
        break;
    case SymbolPicker:
        call(Picker::Symbol, p_slot);
        break;
    case Nothing:
        break;
    case StartEditing:
        p_slot->startEditing(-1);
        break;
    }
}

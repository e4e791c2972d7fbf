#include "slotclicktable.h"

#include "blockargbase.h"
#include "dropdown.h"
#include "itemservices.h"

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

void call(const ItemServices::SlotOpener &p_opener, BlockArgBase *p_slot)
{
    if (p_opener)
        p_opener(p_slot);
}

void openColorDropdown(BlockArgBase *p_slot)
{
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
    const ItemServices &services = ItemServices::instance();
    switch (actionFor(p_slot->kind(), p_slot->menuName())) {
    case OpenMenu:
        p_slot->openMenu();
        break;
    case Led9ColorPicker:
        call(services.openLed9ColorPicker, p_slot);
        break;
    case FullColorPicker:
        call(services.openColorPicker, p_slot);
        break;
    case D4ColorPicker:
        call(services.openD4ColorPicker, p_slot);
        break;
    case LedColorDropdown:
        openColorDropdown(p_slot);
        break;
    case LedMatrixEditor:
        call(services.openLedMatrixEditor, p_slot);
        break;
    case EmotionPicker:
        call(services.openEmotionPicker, p_slot);
        break;
    case SymbolPicker:
        call(services.openSymbolPicker, p_slot);
        break;
    case Nothing:
        break;
    case StartEditing:
        p_slot->startEditing(-1);
        break;
    }
}

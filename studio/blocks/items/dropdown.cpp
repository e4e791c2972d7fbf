/*
 * Shows a grid of menu entries under a slot and turns a chosen cell into an argument edit.
 * loadMenu() fills the grid through the virtual createItem(), and showForArg() aims the same popup
 * at another slot and marks the cell of that slot's value. A choice goes through the virtual
 * select() to selectCell(), which moves the mark and pushes a command. A map of weak pointers,
 * shared by the whole program, keeps popups for reuse by menu name.
 */
#include "dropdown.h"

#include "blockargbase.h"
#include "blockcatalog.h"
#include "dropdownitem.h"
#include "editcommandfactory.h"
#include "scriptcanvashooks.h"
#include "scenehelpers.h"
#include "zvblockbase.h"
#include "zvblockshapebase.h"

#include <QPainter>

#include <cmath>

namespace {
// The pointers are weak, so a popup deleted elsewhere, say with its parent item, reads back as
// null and does not dangle.
QMap<QString, QPointer<Dropdown>> &dropdownCache()
{
    static QMap<QString, QPointer<Dropdown>> map;
    return map;
}

} // namespace

// At least one column is kept because loadMenu() divides by the count.
Dropdown::Dropdown(BlockArgBase *p_slot, const QColor &p_color, int p_columns, QGraphicsItem *p_parent)
    : QGraphicsObject(p_parent), m_color(p_color), m_columns(qMax(1, p_columns))
{
    setZValue(10);
    if (p_slot) {
        watch(p_slot);
        takeBlockColor(p_slot);
        setPos(popupPosition(p_slot, this));
    }
}

Dropdown::~Dropdown() = default;

BlockArgBase *Dropdown::target() const
{
    return m_target.data();
}

void Dropdown::watch(BlockArgBase *p_slot)
{
    // The old slot is let go first; otherwise its later destruction would hide a popup that now
    // edits another slot, and watching one slot twice would connect it twice.
    if (m_target)
        disconnect(m_target, nullptr, this, nullptr);
    m_target = p_slot;
    if (p_slot)
        connect(p_slot, &QObject::destroyed, this, [this]() { hide(); });
}

void Dropdown::takeBlockColor(BlockArgBase *p_slot)
{
    // With no block or no outline, the colour held so far stays.
    if (ZVBlockBase *block = p_slot->block())
        if (block->outline())
            m_color = block->outline()->baseColor();
}

// The base kind makes no cells; loadMenu() skips the null.
DropdownItem *Dropdown::createItem(const QString &, Dropdown *)
{
    return nullptr;
}

void Dropdown::select(DropdownItem *p_cell)
{
    selectCell(p_cell);
}

void Dropdown::loadMenu(const QString &p_menuName)
{
    const QStringList entries = BlockMenuTable::entries(p_menuName);
    // Must come before m_rows changes, because boundingRect() is computed from it.
    prepareGeometryChange();
    // Rounds up to take in a short last row: 7 entries in 3 columns give 3 rows, and the last row
    // ends at index 7 after one cell.
    m_rows = int(std::ceil(float(entries.size()) / float(m_columns)));
    for (int r = 0; r < m_rows; ++r) {
        for (int c = 0; c < m_columns; ++c) {
            const int i = r * m_columns + c;
            if (i >= entries.size())
                break;
            DropdownItem *cell = createItem(entries[i], this);
            if (!cell)
                continue;
            // Cells are 50 wide with gaps of 5, so column 1 starts at 60. boundingRect() uses the
            // same 55 and 5: 3 columns and 2 rows make 170 x 115.
            cell->setPos(5 + 55 * c, 5 + 55 * r);
            cell->setSize(QSize(50, 50));
            m_items[entries[i]] = cell;
        }
    }
}

void Dropdown::showForArg(BlockArgBase *p_slot)
{
    if (p_slot) {
        watch(p_slot);
        setPos(popupPosition(p_slot, this));
        takeBlockColor(p_slot);
        if (DropdownItem *cell = m_items.value(p_slot->value().toString())) {
            if (m_current)
                m_current->setSelected(false);
            m_current = cell;
            cell->setSelected(true);
        }
    }
    show();
    update();
}

void Dropdown::hidePopup()
{
    hide();
}

Dropdown *Dropdown::cached(const QString &p_menuName)
{
    // Null both for a name never cached and for a popup since deleted.
    return dropdownCache().value(p_menuName);
}

void Dropdown::cache(const QString &p_menuName, Dropdown *p_dropdown)
{
    dropdownCache().insert(p_menuName, p_dropdown);
}

void Dropdown::clearAll()
{
    // Forgets the popups without deleting them.
    dropdownCache().clear();
}

void Dropdown::selectCell(DropdownItem *p_cell)
{
    if (m_current)
        m_current->setSelected(false);
    BlockArgBase *slot = m_target;
    if (!slot)
        return;
    m_current = p_cell;
    p_cell->setSelected(true);
    const QString newValue = p_cell->entry();
    const QString oldValue = slot->value().toString();
    ZVBlockBase *block = slot->block();
    // The mark has moved by now, but choosing the value already held adds no step to the undo
    // stack.
    if (!block || newValue == oldValue)
        return;
    // The command is given the block's id and the argument's index, not a pointer to the slot.
    const QString id = block->id();
    const int index = slot->argIndex();
    ScriptCanvasHooks::push(slot, [&](EditCommandFactory &f) { return f.argEdit(id, index, newValue, oldValue); });
}

QRectF Dropdown::boundingRect() const
{
    return QRectF(0, 0, m_columns * 55 + 5, m_rows * 55 + 5);
}

void Dropdown::paint(QPainter *p_painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    p_painter->setPen(QPen(scaleLightness(m_color, 0.95), 1));
    p_painter->setBrush(m_color);
    p_painter->setRenderHint(QPainter::Antialiasing, true);
    p_painter->drawRoundedRect(boundingRect(), 4, 4);
}

// The popup comes back empty. Its cells need loadMenu() on the finished object, since a virtual
// createItem() called from the base constructor would reach the base version.
ColorDropdown *ColorDropdown::create(BlockArgBase *p_slot, const QString &, const QColor &p_color, int p_columns,
                                     QGraphicsItem *p_parent)
{
    return new ColorDropdown(p_slot, p_color, p_columns, p_parent);
}

void ColorDropdown::select(DropdownItem *p_cell)
{
    selectCell(p_cell);
    // This kind closes after a choice; the image and text kinds do not hide themselves.
    hide();
}

DropdownItem *ColorDropdown::createItem(const QString &p_entry, Dropdown *p_dropdown)
{
    return new DropdownColorItem(p_dropdown, p_entry);
}

ImageDropdown *ImageDropdown::create(BlockArgBase *p_slot, const QString &, const QColor &p_color, int p_columns,
                                     QGraphicsItem *p_parent)
{
    return new ImageDropdown(p_slot, p_color, p_columns, p_parent);
}

void ImageDropdown::select(DropdownItem *p_cell)
{
    selectCell(p_cell);
}

DropdownItem *ImageDropdown::createItem(const QString &p_entry, Dropdown *p_dropdown)
{
    return new DropdownImageItem(p_dropdown, p_entry);
}

TextDropdown *TextDropdown::create(BlockArgBase *p_slot, const QString &, const QColor &p_color, int p_columns,
                                   QGraphicsItem *p_parent)
{
    return new TextDropdown(p_slot, p_color, p_columns, p_parent);
}

void TextDropdown::select(DropdownItem *p_cell)
{
    selectCell(p_cell);
}

DropdownItem *TextDropdown::createItem(const QString &p_entry, Dropdown *p_dropdown)
{
    // Read once, when the cells are made, from the slot watched at that time; showing the popup
    // for another slot later does not change it.
    const QString background =
        m_target ? m_target->jsonSettings().value(QStringLiteral("background")).toString() : QString();
    return new DropdownTextItem(p_dropdown, p_entry, background);
}

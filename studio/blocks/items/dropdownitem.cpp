/*
 * Draws the cells of a dropdown and hands a click on to it. A cell shows its state by its fill
 * alone, and hover and the mark share the same faint dark one. A release calls the dropdown's
 * select(), which can come back to setSelected() to move the mark. The derived kinds add child
 * items for a colour, a picture or a text on a background, and size them along with the cell.
 */
#include "dropdownitem.h"

#include "blockcatalog.h"
#include "dropdown.h"
#include "qgraphicstextfield.h"
#include "scenehelpers.h"
#include "svgitem.h"

#include <QGraphicsSceneMouseEvent>
#include <QtDebug>

namespace {
const QColor kNormalFill(0, 0, 0, 0);
const QColor kMarkedFill(0, 0, 0, 20);
}

DropdownItem::DropdownItem(Dropdown *p_dropdown)
    : items::ItemBase(p_dropdown), m_dropdown(p_dropdown)
{
    setAcceptHoverEvents(true);
    setFlag(QGraphicsItem::ItemIsSelectable, true);
}

void DropdownItem::setSelected(bool p_selected)
{
    m_selected = p_selected;
    m_fill = p_selected ? kMarkedFill : kNormalFill;
    update();
}

void DropdownItem::paint(QPainter *p_painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    drawRoundedBackground(this, p_painter, m_fill, m_fill);
}

void DropdownItem::hoverEnterEvent(QGraphicsSceneHoverEvent *)
{
    if (m_selected)
        return;
    m_fill = kMarkedFill;
    update();
}

void DropdownItem::hoverLeaveEvent(QGraphicsSceneHoverEvent *)
{
    // A marked cell keeps its fill; without this test, moving the pointer away would wipe the
    // mark.
    if (m_selected)
        return;
    m_fill = kNormalFill;
    update();
}

void DropdownItem::mousePressEvent(QGraphicsSceneMouseEvent *p_event)
{
    // The accepted press makes the cell the scene's mouse grabber, so the release comes here too.
    p_event->accept();
}

void DropdownItem::mouseReleaseEvent(QGraphicsSceneMouseEvent *p_event)
{
    items::ItemBase::mouseReleaseEvent(p_event);
    // Virtual, so the kind of dropdown decides what follows the choice.
    m_dropdown->select(this);
    qDebug() << "ImageDropdown::Item::mouseReleaseEvent";
}

DropdownColorItem::DropdownColorItem(Dropdown *p_dropdown, const QString &p_name)
    : DropdownItem(p_dropdown), m_name(p_name)
{
    m_swatch = new items::ColorItem(LedColorTable::color(p_name), this);
}

void DropdownColorItem::setSize(const QSize &p_size)
{
    DropdownItem::setSize(p_size);
    m_swatch->setSize(p_size);
}

DropdownImageItem::DropdownImageItem(Dropdown *p_dropdown, const QString &p_value)
    : DropdownItem(p_dropdown), m_value(p_value)
{
    m_picture = new SvgItem(BlockIconTable::path(p_value), this);
}

void DropdownImageItem::setSize(const QSize &p_size)
{
    DropdownItem::setSize(p_size);
    m_picture->setSize(p_size);
}

DropdownTextItem::DropdownTextItem(Dropdown *p_dropdown, const QString &p_text, const QString &p_background)
    : DropdownItem(p_dropdown)
{
    // Made before the label: siblings of equal z value stack in the order they were added, so the
    // text lies on top.
    m_background = new items::ImageItem(BlockIconTable::path(p_background), this);
    m_label = new items::TextItem(p_text, this);
    m_label->setColor(Qt::white);
}

void DropdownTextItem::setSize(const QSize &p_size)
{
    // Child items do not follow their parent's size, so each is set here as well.
    DropdownItem::setSize(p_size);
    m_background->setSize(p_size);
    m_label->setSize(p_size);
}

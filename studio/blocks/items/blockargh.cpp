/*
 * Builds the slots of icon blocks, whose outline, arrow, picture and text field are child items
 * made in the constructor. A slot's content is a picture, a text field or nothing, and
 * updateLayout sizes the outline around it, centres it and has the whole stack laid out again from
 * its top block. setValue stores the value and then shows it as a picture, a text or an LED
 * matrix, depending on the kind. Text changes still run through onTextFiledChanged of the base
 * class, which calls the updateLayout defined here.
 */
#include "blockargh.h"

#include "blockcatalog.h"
#include "qgraphicstextfield.h"
#include "scenehelpers.h"
#include "svgitem.h"
#include "zvblockbase.h"
#include "zvblockshapeh.h"
#include "zvledshape.h"

#include <QGraphicsPolygonItem>

namespace {

struct SlotRow
{
    const char *kind;
    int outlineKind;
    bool keepsMenu;
    bool numeric;
    bool arrow;
    // The slot shows a picture. The constructor then makes no text field, even for an editable
    // slot.
    bool picture;
};

// What each kind of icon-block slot gets.
const SlotRow kSlotRows[] = {
    {"b", ZVBlockShapeBase::Boolean, true, false, false, true},
    {"c", ZVBlockShapeBase::RoundedRect, true, false, false, false},
    {"d", ZVBlockShapeBase::Reporter, true, true, true, false},
    {"m", ZVBlockShapeBase::Reporter, true, false, true, false},
    {"idd", ZVBlockShapeBase::Reporter, true, false, true, true},
    {"tdd", ZVBlockShapeBase::Reporter, true, false, true, false},
    {"n", ZVBlockShapeBase::Reporter, false, true, false, false},
    {"s", ZVBlockShapeBase::RoundedRect, false, false, false, false},
    {"l", ZVBlockShapeBase::Led, false, false, false, false},
};

const SlotRow *rowOf(const QString &p_kind)
{
    for (const SlotRow &row : kSlotRows)
        if (p_kind == QLatin1String(row.kind))
            return &row;
    return nullptr;
}

// Kinds whose tile has the bump band above its content.
bool hasBand(const QString &p_kind)
{
    // updateLayout adds 5 to the height of these kinds and moves the content down by as much.
    return p_kind == QLatin1String("b") || p_kind == QLatin1String("n") || p_kind == QLatin1String("m")
           || p_kind == QLatin1String("idd") || p_kind == QLatin1String("tdd");
}

constexpr int kPictureSide = 25;

}  // namespace

BlockArgH::BlockArgH(const QString &p_kind, const QColor &p_color, bool p_editable, const QString &p_menuName,
                     const QJsonObject &p_description, QGraphicsItem *p_parent)
    : BlockArgBase(p_kind, p_color, p_editable, p_menuName, p_parent), m_description(p_description)
{
    m_kind = p_kind;
    // Without a valid colour only the kind and the number flag are set; the slot has no outline or
    // content, and updateLayout returns at once.
    if (!p_color.isValid()) {
        if (p_kind == QLatin1String("d") || p_kind == QLatin1String("n"))
            m_numberKind = 1;
        return;
    }
    const SlotRow *row = rowOf(p_kind);
    if (!row)
        return;
    const QColor outlineColor = scaleLightness(p_color, 1.05);
    if (row->outlineKind == ZVBlockShapeBase::Led)
        m_outline = new ZVLedShape(row->outlineKind, outlineColor, 1);
    else
        m_outline = new ZVBlockShapeH(row->outlineKind, outlineColor);
    if (p_kind == QLatin1String("b"))
        m_value = false;
    else if (p_kind == QLatin1String("n"))
        m_value = 0;
    if (row->numeric)
        m_numberKind = 1;
    if (row->keepsMenu)
        m_menuName = p_menuName;

    m_outline->setSize(p_kind == QLatin1String("c") ? 30 : 34, p_kind == QLatin1String("c") ? 28 : 30);
    // As a child item the outline is drawn and deleted by Qt, unlike one the slot paints itself.
    // Its z value of 5 keeps it below the arrow and the content, which have 10.
    m_outline->setParentItem(this);
    m_outline->setZValue(5);

    if (row->arrow) {
        m_menuArrow = createMenuArrow(p_color);
        const qreal arrowHeight = m_menuArrow->polygon().boundingRect().height();
        m_menuArrow->setPos(0, m_outline->height() / 2.0 - arrowHeight / 2);
        m_menuArrow->setParentItem(this);
        m_menuArrow->setZValue(10);
    }

    if (row->picture) {
        m_picture = new SvgItem(QString(), this);
        m_picture->setSize(QSize(kPictureSide, kPictureSide));
        m_picture->setZValue(10);
        return;
    }
    const bool textKind = p_kind == QLatin1String("m") || p_kind == QLatin1String("tdd");
    if (!(p_editable || row->numeric || textKind)) {
        m_outline->refresh();
        return;
    }
    // Stored in m_field at once, so textField() returns this field and the slot paints no text of
    // its own.
    m_field = createTextField();
    m_field->setDefaultTextColor(Qt::white);
    if (!textKind || p_editable) {
        m_outline->setSize(30, 29);
    } else {
        if (p_menuName == QLatin1String(BlockCatalog::kNullMenu))
            m_field->setDefaultTextColor(QColor(150, 150, 150, 220));
        setTextEditable(m_field, false);
    }
    // The field's signals are already connected, so a number slot's "10" goes through
    // onTextFiledChanged: m_value turns from 0 into the string "10" and the slot is laid out.
    // m_field must be set by then, as content() reads it.
    m_field->setPlainText(row->numeric ? QStringLiteral("10") : QString());
    if (p_editable) {
        m_outline->setColor(QColor(255, 255, 255, 255));
        m_editable = true;
    }
    m_field->setParentItem(this);
    m_field->setZValue(10);
    m_listener.textChanged(this);
}

// Null for kinds with neither picture nor text, such as a plain "c" or "l" slot.
QGraphicsItem *BlockArgH::content() const
{
    if (m_picture)
        return m_picture;
    return m_field;
}

void BlockArgH::updateLayout()
{
    QGraphicsItem *item = content();
    if (!m_outline)
        return;
    // A slot without content keeps the outline's smallest size.
    const QRectF contentRect = item ? item->boundingRect() : QRectF();
    const qreal h = contentRect.height() + 4;
    int padding = 0;
    int band = 0;
    if (hasBand(m_kind)) {
        padding = 8;
        band = 5;
    }
    // An arrow's padding replaces the band's padding of 8 rather than adding to it; the band
    // height stays.
    if (m_menuArrow)
        padding = m_kind == QLatin1String("d") ? 10 : 13;
    const int w = int(qMax(contentRect.width() + 6 + padding, 34.0));
    if (m_menuArrow)
        m_menuArrow->setX(w - m_menuArrow->polygon().boundingRect().width() - 3);
    if (item) {
        // A "b" slot whose picture is 25 by 25 gets a width of 25 + 6 + 8 = 39 and a height of 29
        // + 5 = 34. The picture goes to x = 19.5 - 12.5 = 7 and y = 14.5 - 12.5 + 5 = 7, centred
        // below the band.
        m_outline->setSize(w, int(h) + band);
        item->setPos(m_outline->width() / 2.0 - contentRect.width() / 2,
                     (m_outline->height() - band) / 2.0 - contentRect.height() / 2 + band);
    }
    m_outline->refresh();
    if (ZVBlockBase *owner = block())
        owner->topBlock()->fixStackLayout();
}

void BlockArgH::showPicture(const QString &p_path)
{
    // The path is kept even when the slot has no picture item to show it.
    m_picturePath = p_path;
    if (m_picture)
        m_picture->setSvg(p_path);
}

void BlockArgH::setValue(const QVariant &p_value, const QString &p_displayText)
{
    // Set before the field's text: when the shown text is the value's own, onTextFiledChanged sees
    // no difference and reports no edit.
    m_value = p_value;
    if (m_kind == QLatin1String("idd")) {
        showPicture(BlockIconTable::path(p_value.toString()));
        updateLayout();
        notifyLinkage();
        return;
    }
    // The menu's entry 0 stands for off and entry 1 for on. A string counts by its number, so "1"
    // is on, while "0" or a text that is no number is off. If the menu is unknown or has too few
    // entries, the picture stays as it was.
    if (m_kind == QLatin1String("b") && !m_menuName.isEmpty()) {
        bool on = false;
        if (p_value.type() == QVariant::Bool)
            on = p_value.toBool();
        else if (p_value.type() == QVariant::String)
            on = p_value.toString().toInt() != 0;
        else
            on = p_value.toInt() != 0;
        const QStringList items = BlockMenuTable::entries(m_menuName);
        const int index = on ? 1 : 0;
        if (BlockMenuTable::has(m_menuName) && index < items.size()) {
            showPicture(BlockIconTable::path(items.at(index)));
            updateLayout();
        }
        return;
    }
    if (m_field) {
        const QString shown = p_value.isNull() ? QString() : p_value.toString();
        m_field->setPlainText(p_displayText.isEmpty() ? shown : p_displayText);
        m_listener.textChanged(this);
        // onTextFiledChanged has put the shown text into m_value; this brings back the value with
        // its own type.
        m_value = p_value;
        return;
    }
    if (m_kind == QLatin1String("l"))
        if (auto *led = dynamic_cast<ZVLedShape *>(m_outline))
            led->setMatrices({p_displayText.isEmpty() ? p_value.toString() : p_displayText});
    if (m_outline)
        m_outline->refresh();
}

/*
 * A small popup with two pictures for choosing the value of a boolean slot, kept for reuse under
 * its menu name. popup finds or builds the editor, ties it to the slot, places it and marks the
 * current value. Releasing the mouse on a picture leads to choose, which moves the mark and pushes
 * an edit command when the value differs. The slot is not written here; the change goes through
 * the canvas hooks.
 */
#include "booleditor.h"

#include "blockargbase.h"
#include "blockcatalog.h"
#include "editcommandfactory.h"
#include "scriptcanvashooks.h"
#include "qgraphicstextfield.h"
#include "scenehelpers.h"
#include "svgitem.h"
#include "zvblockbase.h"
#include "zvblockshapebase.h"

#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QtDebug>

namespace {
const QColor kNormalFill(0, 0, 0, 0);
const QColor kSelectedFill(0, 0, 0, 20);

// The entries are guarded pointers: an editor deleted elsewhere, for instance with its scene,
// reads as null, and popup then builds a new one.
QMap<QString, QPointer<BoolEditor>> &cache()
{
    static QMap<QString, QPointer<BoolEditor>> map;
    return map;
}
} // namespace

BoolEditor::Item::Item(BoolEditor *p_editor, const QVariant &p_value, const QString &p_svg)
    : QGraphicsItem(p_editor), m_fill(kNormalFill), m_editor(p_editor), m_value(p_value)
{
    setAcceptHoverEvents(true);
    setFlag(QGraphicsItem::ItemIsSelectable, true);
    auto *picture = new SvgItem(p_svg, this);
    picture->setPos(5, 5);
    picture->setSize(QSize(40, 40));
}

QRectF BoolEditor::Item::boundingRect() const
{
    return QRectF(QPointF(0, 0), m_size);
}

void BoolEditor::Item::paint(QPainter *p_painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    drawRoundedBackground(this, p_painter, m_fill, m_fill);
}

void BoolEditor::Item::hoverEnterEvent(QGraphicsSceneHoverEvent *)
{
    // The chosen item already has the darker fill, and the same test in hoverLeaveEvent keeps it
    // from being cleared when the mouse moves away.
    if (m_selected)
        return;
    m_fill = kSelectedFill;
    update();
}

void BoolEditor::Item::hoverLeaveEvent(QGraphicsSceneHoverEvent *)
{
    if (m_selected)
        return;
    m_fill = kNormalFill;
    update();
}

void BoolEditor::Item::mousePressEvent(QGraphicsSceneMouseEvent *p_event)
{
    // Accepting the press makes this item the mouse grabber, so the release arrives here too. The
    // base handler is not called, so Qt's own selection stays out of it.
    p_event->accept();
}

void BoolEditor::Item::mouseReleaseEvent(QGraphicsSceneMouseEvent *)
{
    m_editor->choose(this);
    qDebug() << "BoolEditor::Item::mouseReleaseEvent";
}

BoolEditor::BoolEditor(BlockArgBase *p_slot, const QString &p_menuName, const QColor &p_color,
                       QGraphicsItem *p_parent)
    : QGraphicsObject(p_parent), m_color(p_color)
{
    setZValue(10);
    // popup builds its editors without a slot, so they keep the colour passed in and are placed
    // afterwards.
    if (p_slot) {
        if (ZVBlockBase *block = p_slot->block())
            if (block->outline())
                m_color = block->outline()->baseColor();
        watch(p_slot);
        setPos(popupPosition(p_slot, this));
    }
    const QStringList entries = BlockMenuTable::entries(p_menuName);
    // The first menu entry is the picture for false and the second the one for true. With fewer
    // than two entries there are no items to choose from.
    if (entries.size() >= 2) {
        auto *no = new Item(this, false, BlockIconTable::path(entries[0]));
        no->setPos(5, 5);
        auto *yes = new Item(this, true, BlockIconTable::path(entries[1]));
        yes->setPos(60, 5);
        m_items.insert(false, no);
        m_items.insert(true, yes);
    }
}

BoolEditor::~BoolEditor() = default;

void BoolEditor::watch(BlockArgBase *p_slot)
{
    // The former slot is let go first, or its destruction would hide an editor that by now serves
    // another slot.
    if (m_target)
        disconnect(m_target, nullptr, this, nullptr);
    m_target = p_slot;
    if (p_slot)
        connect(p_slot, &QObject::destroyed, this, [this]() { hide(); });
}

BoolEditor *BoolEditor::popup(BlockArgBase *p_slot, const QString &p_menuName, const QColor &p_color,
                              QGraphicsItem *p_parent)
{
    BoolEditor *editor = cache().value(p_menuName);
    if (!editor) {
        editor = new BoolEditor(nullptr, p_menuName, p_color, p_parent);
        // An editor without a parent enters a scene only by being added; one with a parent follows
        // its parent's scene.
        if (!p_parent && p_slot && p_slot->scene())
            p_slot->scene()->addItem(editor);
        cache().insert(p_menuName, editor);
    }
    if (p_slot) {
        editor->watch(p_slot);
        editor->setPos(popupPosition(p_slot, editor));
        // A menu without items gives null here, which select takes as no choice.
        editor->select(editor->m_items.value(p_slot->value().toBool()));
        clampIntoView(editor, 18, 28, nullptr);
    }
    editor->show();
    return editor;
}

void BoolEditor::clearAll()
{
    // Only forgets the editors and deletes none; they stay with their scene or parent.
    cache().clear();
}

void BoolEditor::select(Item *p_item)
{
    // The old mark is taken off before the new one is set, so at most one item is marked, even
    // when the same item is chosen again.
    if (m_current) {
        m_current->m_fill = kNormalFill;
        m_current->m_selected = false;
        m_current->update();
    }
    m_current = p_item;
    if (p_item) {
        p_item->m_selected = true;
        p_item->m_fill = kSelectedFill;
        p_item->update();
    }
}

void BoolEditor::choose(Item *p_item)
{
    select(p_item);
    BlockArgBase *slot = m_target;
    if (!slot)
        return;
    ZVBlockBase *block = slot->block();
    const bool newValue = p_item->m_value.toBool();
    const bool oldValue = slot->value().toBool();
    // Choosing the value the slot already has pushes no command, though the mark has been set by
    // then.
    if (!block || newValue == oldValue)
        return;
    // The command is described by block id and argument index, not by pointers to the items.
    const QString id = block->id();
    const int index = slot->argIndex();
    ScriptCanvasHooks::push(slot, [&](EditCommandFactory &f) { return f.argBoolEdit(id, index, newValue, oldValue); });
}

QRectF BoolEditor::boundingRect() const
{
    return QRectF(0, 0, 115, 60);
}

void BoolEditor::paint(QPainter *p_painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    p_painter->setPen(QPen(scaleLightness(m_color, 0.95), 1));
    p_painter->setBrush(m_color);
    p_painter->setRenderHint(QPainter::Antialiasing, true);
    p_painter->drawRoundedRect(boundingRect(), 3, 3);
}

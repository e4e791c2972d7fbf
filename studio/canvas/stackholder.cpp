#include "stackholder.h"

#include <QEvent>

#include <private/qgraphicsitem_p.h>

namespace {

// Adds the bounds of what p_item holds, p_item standing at p_at in the holder, as
// the item's own sum of its children's bounds does. Held blocks are only moved,
// so most of them add a shifted rectangle, without a transform to multiply.
void addHeld(QGraphicsItem *p_item, const QPointF &p_at, QRectF &p_bounds)
{
    for (QGraphicsItem *child : QGraphicsItemPrivate::get(p_item)->children) {
        QGraphicsItemPrivate *d = QGraphicsItemPrivate::get(child);
        if (d->transformData || d->graphicsEffect) {
            // A block pulsing while it runs, a comment with its shadow: summed as the item does.
            QTransform matrix = d->transformToParent() * QTransform::fromTranslate(p_at.x(), p_at.y());
            p_bounds |= matrix.mapRect(d->effectiveBoundingRect(child));
            if (!d->children.isEmpty())
                d->childrenBoundingRectHelper(&matrix, &p_bounds, child);
            continue;
        }
        const QPointF at = p_at + d->pos;
        p_bounds |= child->boundingRect().translated(at);
        if (!d->children.isEmpty())
            addHeld(child, at, p_bounds);
    }
}

} // namespace

StackHolder::StackHolder(std::function<void()> p_onHeldChanged) : m_onHeldChanged(std::move(p_onHeldChanged))
{
    // The view then skips the held items when the holder is out of sight. The holder
    // must count as painted for that: it paints nothing.
    setFlag(ItemContainsChildrenInShape);
}

QRectF StackHolder::boundingRect() const
{
    // Every move, resize or new child of a held item marks the item's kept sum of its
    // children's bounds stale; the holder sums them itself, faster, and keeps the sum there.
    QGraphicsItemPrivate *d = QGraphicsItemPrivate::get(const_cast<StackHolder *>(this));
    if (d->dirtyChildrenBoundingRect) {
        QRectF held;
        addHeld(const_cast<StackHolder *>(this), QPointF(), held);
        d->childrenBoundingRect = held;
        d->dirtyChildrenBoundingRect = 0;
    }
    return d->childrenBoundingRect;
}

void StackHolder::paint(QPainter *, const QStyleOptionGraphicsItem *, QWidget *) {}

bool StackHolder::sceneEvent(QEvent *p_event)
{
    // The scene hands the window's activation down to every item, each of which the
    // gesture filter follows up to the root: over a long stack that costs the square
    // of its length. No held item looks at activation (there are no widgets among
    // them), so it stops here.
    if (p_event->type() == QEvent::WindowActivate || p_event->type() == QEvent::WindowDeactivate)
        return true;
    return QGraphicsItem::sceneEvent(p_event);
}

QVariant StackHolder::itemChange(GraphicsItemChange p_change, const QVariant &p_value)
{
    if ((p_change == ItemChildAddedChange || p_change == ItemChildRemovedChange) && m_onHeldChanged)
        m_onHeldChanged();
    return QGraphicsItem::itemChange(p_change, p_value);
}

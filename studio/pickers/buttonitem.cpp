/*
 * Draws a clickable rectangle with a centred polygon and passes presses and hover changes on to
 * callbacks that its owner sets; a callback left empty is skipped.
 */
#include "buttonitem.h"

#include "scenehelpers.h"

#include <QBrush>
#include <QGraphicsSceneMouseEvent>
#include <QPen>

ButtonItem::ButtonItem(const QRectF &p_rect, const QPolygonF &p_shape, const QColor &p_color, QGraphicsItem *p_parent)
    : QGraphicsRectItem(p_rect, p_parent), m_normalColor(p_color)
{
    setPen(Qt::NoPen);
    setBrush(p_color);
    setAcceptHoverEvents(true);
    m_shape = new QGraphicsPolygonItem(p_shape, this);
    // Cancels the polygon's own offset: a rectangle centre of (50, 10) and a shape centre of (5,
    // 5) give position (45, 5).
    m_shape->setPos(p_rect.center() - p_shape.boundingRect().center());
}

void ButtonItem::mousePressEvent(QGraphicsSceneMouseEvent *p_event)
{
    // Accepting makes this item the mouse grabber, so the item behind gets neither press nor
    // release.
    p_event->accept();
    if (m_onPress)
        m_onPress();
}

void ButtonItem::mouseReleaseEvent(QGraphicsSceneMouseEvent *p_event)
{
    p_event->accept();
}

void ButtonItem::hoverEnterEvent(QGraphicsSceneHoverEvent *)
{
    QColor hover = scaleLightness(m_normalColor, 1.05);
    hover.setAlpha(m_normalColor.alpha());
    setBrush(hover);
    if (m_onHoverEnter)
        m_onHoverEnter();
}

void ButtonItem::hoverLeaveEvent(QGraphicsSceneHoverEvent *)
{
    setBrush(m_normalColor);
    if (m_onHoverLeave)
        m_onHoverLeave();
}

/*
 * Paints a rectangle with corners of radius 3, filled in its colour and outlined in a slightly
 * darker shade.
 */
#include "roundedrectitem.h"

#include "scenehelpers.h"

#include <QPainter>

RoundedRectItem::RoundedRectItem(QGraphicsItem *p_parent)
    : QGraphicsRectItem(p_parent)
{
}

void RoundedRectItem::paint(QPainter *p_painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    p_painter->setPen(QPen(scaleLightness(m_color, 0.95), 1));
    p_painter->setBrush(m_color);
    p_painter->drawRoundedRect(rect(), 3, 3);
}

/*
 * Puts a LedMatrixDrawer into a graphics scene: the constructor sets its colours, and the item
 * takes both its bounds and its painting from it.
 */
#include "ledmatrixitem.h"

#include "ledmatrixdrawer.h"

LedMatrixItem::LedMatrixItem(QGraphicsItem *p_parent) : QGraphicsObject(p_parent), m_drawer(new LedMatrixDrawer(this))
{
    m_drawer->setBackground(QColor(51, 51, 51));
    m_drawer->setLedColors(QColor(38, 183, 255), QColor(77, 77, 77));
}

QRectF LedMatrixItem::boundingRect() const
{
    return QRectF(QPointF(0, 0), m_drawer->size());
}

void LedMatrixItem::paint(QPainter *p_painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    m_drawer->paint(p_painter, QPoint(0, 0));
}

/*
 * Runs a callable when a left click on the item is released.
 */
#include "expandbutton.h"

#include <QCursor>

ExpandButton::ExpandButton(std::function<void()> p_onClick, QGraphicsItem *p_parent)
    : QGraphicsPathItem(p_parent), m_onClick(std::move(p_onClick))
{
    setAcceptedMouseButtons(Qt::LeftButton);
    setCursor(Qt::PointingHandCursor);
}

// The base handler would ignore the press, and the release would then not come here.
void ExpandButton::mousePressEvent(QGraphicsSceneMouseEvent *) {}

void ExpandButton::mouseMoveEvent(QGraphicsSceneMouseEvent *) {}

void ExpandButton::mouseReleaseEvent(QGraphicsSceneMouseEvent *)
{
    // Calling an empty std::function would throw.
    if (m_onClick)
        m_onClick();
}

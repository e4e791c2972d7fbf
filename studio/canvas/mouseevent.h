#pragma once

#include <QGraphicsItem>
#include <QList>
#include <QPointF>

class QMouseEvent;

namespace eventhandle {

// One mouse event as the gesture engine sees it; made on the stack.
struct MouseEvent
{
    virtual ~MouseEvent() = default;

    QMouseEvent *event = nullptr;      // not owned
    QList<QGraphicsItem *> items;      // under the press, topmost first; or the palette's new block
};

// Where a dragged block would attach: kind -1 none, 0 under the item or into the
// slot, 1 above its stack, 2 first mouth, 3 second mouth, 4 wrap its stack.
struct AttachTarget
{
    int kind = -1;
    QGraphicsItem *item = nullptr;
    QPointF point;
};

} // namespace eventhandle

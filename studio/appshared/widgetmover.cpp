/*
 * An event filter remembers the pointer and window positions at the press and offsets each move
 * from them, until a release ends the drag.
 */
#include "widgetmover.h"

#include <QMouseEvent>
#include <QWidget>

WidgetMover::WidgetMover(QWidget *p_target)
    : QObject(p_target), m_target(p_target)
{
    p_target->installEventFilter(this);
}

bool WidgetMover::eventFilter(QObject *p_watched, QEvent *p_event)
{
    if (p_watched != m_target)
        return false;
    switch (p_event->type()) {
    case QEvent::MouseButtonPress: {
        auto *mouse = static_cast<QMouseEvent *>(p_event);
        mouse->accept();
        m_dragging = true;
        m_target->raise();
        m_pressGlobalPos = mouse->globalPos();
        m_pressTargetPos = m_target->pos();
        return true;
    }
    case QEvent::MouseButtonRelease:
        p_event->accept();
        m_dragging = false;
        return true;
    case QEvent::MouseMove:
        // Moves without a press go on to the widget.
        if (!m_dragging)
            return false;
        p_event->accept();
        // Window at (100, 100), press at (500, 300), pointer now at (520, 310): the window goes to
        // (120, 110).
        m_target->move(m_pressTargetPos + static_cast<QMouseEvent *>(p_event)->globalPos() - m_pressGlobalPos);
        return true;
    default:
        return false;
    }
}

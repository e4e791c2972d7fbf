/*
 * Reports presses and hover changes through callbacks instead of signals, as QGraphicsRectItem is
 * not a QObject.
 */
#pragma once

#include <QColor>
#include <QGraphicsRectItem>
#include <QPolygonF>

#include <functional>

// A rectangle with a centred polygon that runs callbacks on press and hover.
class ButtonItem : public QGraphicsRectItem
{
public:
    ButtonItem(const QRectF &p_rect, const QPolygonF &p_shape, const QColor &p_color, QGraphicsItem *p_parent);

    // May stay empty; the handlers test each callback before calling it.
    std::function<void()> m_onPress;
    std::function<void()> m_onHoverEnter;
    std::function<void()> m_onHoverLeave;
    // Resting colour that hover leave restores; the hover tint is computed from it each time, so
    // it does not build up.
    QColor m_normalColor;
    QGraphicsPolygonItem *m_shape = nullptr;

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *p_event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *p_event) override;
    void hoverEnterEvent(QGraphicsSceneHoverEvent *p_event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent *p_event) override;
};

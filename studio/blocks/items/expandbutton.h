#pragma once

#include <QGraphicsPathItem>

#include <functional>

// The fold triangle of a script comment; a left click runs its callable.
class ExpandButton : public QGraphicsPathItem
{
public:
    explicit ExpandButton(std::function<void()> p_onClick, QGraphicsItem *p_parent = nullptr);

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *p_event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *p_event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *p_event) override;

private:
    std::function<void()> m_onClick;
};

#pragma once

#include <QGraphicsItem>
#include <QRectF>

#include <functional>

// Holds a stack of the canvas. Its bounds take in everything it holds, so the view
// passes over a held stack that is out of sight without looking at its blocks, and
// painting a large program costs what is shown. (The canvas repaints its whole view
// on every change, so nothing depends on the bounds but that skipping.)
class StackHolder : public QGraphicsItem
{
public:
    enum { Type = UserType + 40 };

    // p_onHeldChanged: told when a stack comes into or leaves the holder (deleted too).
    explicit StackHolder(std::function<void()> p_onHeldChanged = {});

    // Whether the item is a holder of stacks: never what the user points at.
    static bool isHolder(const QGraphicsItem *p_item) { return p_item && p_item->type() == Type; }

    int type() const override { return Type; }
    QRectF boundingRect() const override;
    void paint(QPainter *p_painter, const QStyleOptionGraphicsItem *p_option, QWidget *p_widget) override;

protected:
    bool sceneEvent(QEvent *p_event) override;
    QVariant itemChange(GraphicsItemChange p_change, const QVariant &p_value) override;

private:
    std::function<void()> m_onHeldChanged;
};

#pragma once

#include "zvblockshapebase.h"

#include <QPainterPath>

// The path outline of blocks and slots: bodies with dent and tab, hats, C frames,
// reporters and booleans, all from the same few metrics.
class ZVBlockShape : public ZVBlockShapeBase
{
public:
    static constexpr int kNotchDepth = 5;
    static constexpr int kCorner = 3;
    static constexpr int kArmX = 15;
    static constexpr int kArmWidth = 80;
    static constexpr int kBottomArm = 16;
    static constexpr int kMiddleBar = 18;

    ZVBlockShape(int p_kind, const QColor &p_color);

    void drawShape(QPainter *p_painter) override;
    void copyShapeFrom(QGraphicsItem *p_item, bool p_exact, bool p_bar, QSize p_stackSize) override;
    int nextBlockY() const override;
    int mouthTop() const override;
    int elseMouthTop() const override;
    int width() const override { return m_bodyWidth; }
    int height() const override { return m_bodyHeight; }
    bool containsPoint(const QPointF &p_point) const override;
    void setSize(int p_width, int p_height) override;

    QRectF boundingRect() const override;
    const QPainterPath &path() const;

protected:
    void shapeChanged() override;

    int m_bodyWidth = 0;
    int m_bodyHeight = 0;

private:
    QPainterPath buildPath() const;

    // Built when first asked for after a change; layouts resize many times. Outlines
    // of the same kind and size share one path (a program repeats a few sizes).
    mutable QPainterPath m_path;
    // The path's bounds, asked for on every paint, hit test and layout step.
    mutable QRectF m_bounds;
    mutable bool m_pathDirty = true;
};

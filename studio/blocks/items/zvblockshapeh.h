#pragma once

#include "zvblockshapebase.h"

#include <QList>
#include <QPainterPath>

// One socket of a horizontal outline: a cut-out in the block's bottom edge above
// one argument slot.
struct ArgShapeInfo
{
    int kind = 0;        // 2 pointed (boolean slot), 3 rounded, else no cut-out
    int offset = 0;      // from the argument's x to the socket's centre
    int halfWidth2 = 0;  // kept with the record; the path does not use it
    double x = 0.0;      // the argument item's x within the block
    double y = 0.0;      // the argument item's y within the block
};

// The outline of the icon-block style: blocks join left to right (notch on the
// left, tab on the right), argument slots hang below in sockets, C blocks open
// their mouth to the right of the head (or before it for do-while blocks).
class ZVBlockShapeH : public ZVBlockShapeBase
{
public:
    ZVBlockShapeH(int p_kind, const QColor &p_color);

    void drawShape(QPainter *p_painter) override;
    void copyShapeFrom(QGraphicsItem *p_item, bool p_argTarget, bool p_asGap, QSize p_size) override;
    int nextBlockY() const override;
    int mouthTop() const override;
    int elseMouthTop() const override;
    int width() const override { return m_width; }
    int height() const override { return m_height; }
    bool containsPoint(const QPointF &p_point) const override;
    void setSize(int p_width, int p_height) override;
    QRectF boundingRect() const override;

    // The outline's path, built from the size, the mouths and the sockets.
    QPainterPath path() const;

    void setDoWhile(bool p_doWhile);
    bool doWhile() const { return m_doWhile; }
    QList<ArgShapeInfo> &sockets() { return m_sockets; }
    const QList<ArgShapeInfo> &sockets() const { return m_sockets; }
    // Call after changing the socket list.
    void socketsChanged();

protected:
    void shapeChanged() override;

private:
    int m_height = 0;
    int m_width = 0;
    bool m_doWhile = false;
    QList<ArgShapeInfo> m_sockets;
};

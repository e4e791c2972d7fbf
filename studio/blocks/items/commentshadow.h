#pragma once

#include <QColor>
#include <QGraphicsEffect>
#include <QImage>
#include <QPointF>
#include <QRectF>

// A comment's drop shadow, painted round the comment's body from one small blurred
// tile, its middle row and column repeated along the edges: no picture of the item's
// whole size is made, so a comment costs the same to paint whatever size its file gives it.
class CommentShadow : public QGraphicsEffect
{
    Q_OBJECT
public:
    CommentShadow(qreal p_blurRadius, const QColor &p_color, const QPointF &p_offset, QObject *p_parent = nullptr);

    // The body that casts the shadow, in the item's coordinates, with its corners
    // rounded as QPainter::drawRoundRect rounds them (percent of half a side).
    void setBody(const QRectF &p_body, qreal p_roundness);

    QRectF boundingRectFor(const QRectF &p_rect) const override;

protected:
    void draw(QPainter *p_painter) override;

private:
    void paintShadow(QPainter *p_painter) const;

    qreal m_radius;
    QPointF m_offset;
    QRectF m_body;
    qreal m_roundness = 0;
    QImage m_tile;
};

/*
 * Draws a row of equally sized LED images and derives the block's size from them. The constructor
 * fills the drawer list and the destructor deletes it; measuring, painting and setMatrices() all
 * go through that one list.
 */
#include "zvledshape.h"

#include "ledmatrixdrawer.h"

#include <QPainter>

ZVLedShape::ZVLedShape(int p_kind, const QColor &p_color, int p_count)
    : ZVBlockShapeBase(p_kind, p_color)
{
    // Makes at least one drawer even for a count of 0, since boundingRect() and drawShape() call
    // first() on the list.
    for (int i = 0; i < qMax(1, p_count); ++i) {
        auto *drawer = new LedMatrixDrawer();
        drawer->setGrid(1, 2);
        drawer->setMargins(QMargins(2, 2, 2, 2));
        drawer->setRadius(2);
        drawer->setBackground(QColor(51, 51, 51));
        drawer->setLedColors(QColor(38, 183, 255), QColor(77, 77, 77));
        m_drawers << drawer;
    }
}

ZVLedShape::~ZVLedShape()
{
    qDeleteAll(m_drawers);
}

QRectF ZVLedShape::boundingRect() const
{
    const QSize one = m_drawers.first()->size();
    return QRectF(0, 0, m_drawers.size() * one.width(), one.height());
}

int ZVLedShape::width() const
{
    return int(boundingRect().width());
}

int ZVLedShape::height() const
{
    return int(boundingRect().height());
}

void ZVLedShape::drawShape(QPainter *p_painter)
{
    const int w = m_drawers.first()->size().width();
    for (int i = 0; i < m_drawers.size(); ++i)
        m_drawers[i]->paint(p_painter, QPoint(i * w, 0));
}

void ZVLedShape::setMatrices(const QStringList &p_texts)
{
    // Surplus texts are ignored; images without a text stay as they are.
    for (int i = 0; i < m_drawers.size() && i < p_texts.size(); ++i)
        m_drawers[i]->fromText(p_texts[i]);
}

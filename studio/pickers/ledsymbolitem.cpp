/*
 * Shows one symbol as two child items, an LED glyph and its character below. setEntry() loads both
 * and lines them up. The parent item draws nothing itself and only supplies bounds that take in
 * the glyph and a band for the label.
 */
#include "ledsymbolitem.h"

#include "ledmatrixdrawer.h"
#include "ledmatrixitem.h"

#include <QBrush>
#include <QGraphicsSimpleTextItem>

LedSymbolItem::LedSymbolItem(const QColor &p_color, const QColor &p_selectedColor, QGraphicsItem *p_parent)
    : QGraphicsObject(p_parent), m_color(p_color), m_selectedColor(p_selectedColor)
{
    m_glyph = new LedMatrixItem(this);
    m_glyph->m_drawer->setGrid(2, 6);
    m_glyph->m_drawer->setMargins(QMargins(5, 5, 5, 5));
    m_glyph->m_drawer->setRadius(4);
    m_label = new QGraphicsSimpleTextItem(this);
    m_label->setBrush(QBrush(Qt::black));
}

void LedSymbolItem::setEntry(const LedSymbolEntry &p_entry)
{
    m_entry = p_entry;
    m_label->setText(p_entry.character);
    m_glyph->m_drawer->fromText(p_entry.rows);
    const qreal width = m_glyph->boundingRect().width();
    // Centres the label: under a glyph 60 wide, a label 10 wide starts at x = 25. A label wider
    // than the glyph gets a negative x.
    m_label->setPos((width - m_label->boundingRect().width()) / 2, m_glyph->boundingRect().height());
    m_glyph->update();
}

QRectF LedSymbolItem::boundingRect() const
{
    const QRectF glyph = m_glyph->boundingRect();
    return QRectF(0, 0, glyph.width(), glyph.height() + m_labelBand);
}

void LedSymbolItem::paint(QPainter *, const QStyleOptionGraphicsItem *, QWidget *)
{
}

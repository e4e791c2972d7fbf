/*
 * Measures the text on demand and keeps the rectangle until the text changes, so bounds and
 * painting share one font and text.
 */
#include "blocklabel.h"

#include "qgraphicslabel.h"

#include <QBrush>

BlockLabel::BlockLabel(const QString &p_text)
    : m_text(p_text)
{
}

void BlockLabel::setText(const QString &p_text)
{
    if (p_text == m_text)
        return;
    // Qt needs this call before the bounds change, so it precedes the new text and the reset.
    prepareGeometryChange();
    m_text = p_text;
    m_rect.reset();
    update();
}

QRectF BlockLabel::boundingRect() const
{
    if (!m_rect)
        m_rect = QGraphicsLabel::textBounds(m_font, m_text);
    return *m_rect;
}

void BlockLabel::paint(QPainter *p_painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    static const QBrush white(Qt::white, Qt::SolidPattern);
    QGraphicsLabel::paintText(p_painter, m_font, m_text, white);
}

/*
 * Keeps the colours, kind and mouth heights of an outline and sets pen and brush before the
 * subclass's drawShape() runs. An outline is painted either as a graphics item of its own or by an
 * OutlineHost through paintIn(), and refresh() sends repaints to whichever applies. Setters that
 * alter the geometry call shapeChanged() and then refresh(), and do neither when the value stays
 * the same.
 */
#include "zvblockshapebase.h"

#include <QPainter>
#include <QPen>

ZVBlockShapeBase::ZVBlockShapeBase(int p_kind, const QColor &p_color)
    : m_borderColor(p_color), m_baseColor(p_color), m_kind(p_kind), m_fillColor(p_color)
{
}

void ZVBlockShapeBase::copyShapeFrom(QGraphicsItem *, bool, bool, QSize) {}
int ZVBlockShapeBase::nextBlockY() const { return 0; }
int ZVBlockShapeBase::mouthTop() const { return 0; }
int ZVBlockShapeBase::elseMouthTop() const { return 0; }
int ZVBlockShapeBase::width() const { return 0; }
int ZVBlockShapeBase::height() const { return 0; }
bool ZVBlockShapeBase::containsPoint(const QPointF &) const { return false; }
void ZVBlockShapeBase::setSize(int, int) {}

void ZVBlockShapeBase::refresh()
{
    if (m_paintedBy)
        m_paintedBy->outlineNeedsRepaint();
    else
        update();
}

void ZVBlockShapeBase::geometryChanging()
{
    if (m_paintedBy)
        m_paintedBy->outlineGeometryChanging();
    prepareGeometryChange();
}

void ZVBlockShapeBase::setStacksBehindParent(bool p_behind)
{
    // Decided at the time of the call, so the host has to be set before this.
    if (m_paintedBy)
        m_behindParent = p_behind;
    else
        setFlag(ItemStacksBehindParent, p_behind);
}

void ZVBlockShapeBase::setColor(const QColor &p_color)
{
    m_baseColor = p_color;
    m_fillColor = p_color;
    m_borderColor = p_color;
    refresh();
}

void ZVBlockShapeBase::setBorderColor(const QColor &p_color)
{
    m_borderColor = p_color;
    refresh();
}

void ZVBlockShapeBase::setFillColor(const QColor &p_color)
{
    m_fillColor = p_color;
    refresh();
}

void ZVBlockShapeBase::setKind(int p_kind)
{
    if (m_kind == p_kind)
        return;
    m_kind = p_kind;
    shapeChanged();
    refresh();
}

void ZVBlockShapeBase::setMouth1Height(int p_height)
{
    // Raised to the minimum before the comparison: 10 and then 20 both mean 24, and the second
    // call repaints nothing. int() passes a temporary, because qMax() takes references and before
    // C++17 would need an out-of-class definition of kLeastMouth.
    const int h = qMax(p_height, int(kLeastMouth));
    if (h == m_mouth1Height)
        return;
    m_mouth1Height = h;
    shapeChanged();
    refresh();
}

void ZVBlockShapeBase::setMouth2Height(int p_height)
{
    const int h = qMax(p_height, int(kLeastMouth));
    if (h == m_mouth2Height)
        return;
    m_mouth2Height = h;
    shapeChanged();
    refresh();
}

void ZVBlockShapeBase::paintIn(const OutlineHost *p_host, QPainter *p_painter,
                               const QStyleOptionGraphicsItem *p_option, QWidget *p_widget)
{
    // A host has to pass itself; for any other caller, or a hidden outline, nothing is drawn. Of
    // the item's placement only pos() is applied below, not a rotation or scale.
    if (m_paintedBy != p_host || !isVisible())
        return;
    p_painter->save();
    p_painter->translate(pos());
    paint(p_painter, p_option, p_widget);
    p_painter->restore();
}

void ZVBlockShapeBase::paint(QPainter *p_painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    p_painter->setBrush(m_fillColor);
    p_painter->setPen(QPen(m_borderColor, 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p_painter->setRenderHint(QPainter::Antialiasing, true);
    drawShape(p_painter);
}

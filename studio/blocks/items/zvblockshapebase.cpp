#include "zvblockshapebase.h"
#include "blockargbase.h"
#include "zvblockbase.h"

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
        m_paintedBy->update();
    else
        update();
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

void ZVBlockShapeBase::paint(QPainter *p_painter, const QStyleOptionGraphicsItem *, QWidget *p_widget)
{
    const bool antialiased = p_painter->testRenderHint(QPainter::Antialiasing);
    p_painter->setBrush(m_fillColor);
    p_painter->setPen(QPen(m_borderColor, 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p_painter->setRenderHint(QPainter::Antialiasing, true);
    drawShape(p_painter);
    // The block's labels, over the outline as its child items would be.
    QGraphicsItem *parent = parentItem();
    if (parent && parent->type() == ZVBlockBase::Type) {
        p_painter->setRenderHint(QPainter::Antialiasing, antialiased);
        const QPointF at = pos();
        if (!at.isNull())
            p_painter->translate(-at);
        static_cast<ZVBlockBase *>(parent)->paintLabels(p_painter, p_widget);
        if (!at.isNull())
            p_painter->translate(at);
    }
}

#pragma once

#include <QColor>
#include <QGraphicsItem>
#include <QSize>

#include "outlinehost.h"


// What every outline of a block or slot shares: colours, kind, mouth heights
// and painting with the outline's pen and brush.
class ZVBlockShapeBase : public QGraphicsItem
{
public:
    enum Kind {
        RoundedRect = 1,
        Boolean = 2,
        Reporter = 3,
        Command = 4,
        Cap = 5,
        Prototype = 6,
        Hat = 7,
        ProcHat = 8,
        CBlock = 9,
        CCap = 10,
        IfElse = 11,
        Led = 12,
    };
    static constexpr int kLeastMouth = 24;

    ZVBlockShapeBase(int p_kind, const QColor &p_color);

    virtual void drawShape(QPainter *p_painter) = 0;
    virtual void copyShapeFrom(QGraphicsItem *p_item, bool p_exact, bool p_bar, QSize p_stackSize);
    virtual int nextBlockY() const;
    virtual int mouthTop() const;
    virtual int elseMouthTop() const;
    virtual int width() const;
    virtual int height() const;
    virtual bool containsPoint(const QPointF &p_point) const;
    virtual void setSize(int p_width, int p_height);

    void refresh();
    void setColor(const QColor &p_color);
    void setBorderColor(const QColor &p_color);
    void setFillColor(const QColor &p_color);
    void setKind(int p_kind);
    void setMouth1Height(int p_height);
    void setMouth2Height(int p_height);
    bool isCShape() const { return m_kind > ProcHat; }
    bool isIfElseShape() const { return m_kind == IfElse; }
    // An outline that its block or slot paints itself instead of holding it as a
    // child item: its repaints and geometry changes go to that item.
    void setPaintedBy(OutlineHost *p_host) { m_paintedBy = p_host; }
    OutlineHost *paintedBy() const { return m_paintedBy; }
    // Lies behind its parent (ItemStacksBehindParent); an outline its host paints lies
    // under the host's children anyway and only keeps the mark, for what is put under it.
    void setStacksBehindParent(bool p_behind);
    bool stacksBehindParent() const { return m_behindParent || (flags() & ItemStacksBehindParent); }

    void paint(QPainter *p_painter, const QStyleOptionGraphicsItem *p_option, QWidget *p_widget) override;
    // Paints the outline where it stands in p_host, if p_host is what paints it; the
    // painter's state is as it was after.
    void paintIn(const OutlineHost *p_host, QPainter *p_painter, const QStyleOptionGraphicsItem *p_option,
                 QWidget *p_widget);

    int kind() const { return m_kind; }
    QColor baseColor() const { return m_baseColor; }
    QColor fillColor() const { return m_fillColor; }
    QColor borderColor() const { return m_borderColor; }
    int mouth1Height() const { return m_mouth1Height; }
    int mouth2Height() const { return m_mouth2Height; }

protected:
    QColor m_borderColor;
    QColor m_baseColor;
    int m_kind;
    QColor m_fillColor;
    int m_mouth1Height = kLeastMouth;
    int m_mouth2Height = kLeastMouth;
    OutlineHost *m_paintedBy = nullptr;
    bool m_behindParent = false;

    // Called when the geometry changed, before the repaint.
    virtual void shapeChanged() {}
    // Before the bounds change: tells the item that paints the outline as well.
    void geometryChanging();
};

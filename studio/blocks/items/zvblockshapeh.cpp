/*
 * Draws and measures outlines for blocks that chain left to right. Mouths open downwards and their
 * "heights" are lengths along x, so nextBlockY(), mouthTop() and elseMouthTop() return x
 * positions. Most outlines are walked counter-clockwise: down the left, along the bottom, up the
 * right and back along the top, each helper going on from the pen's last point. No path is kept:
 * drawing, bounds and hit tests each rebuild it from the fields.
 */
#include "zvblockshapeh.h"

#include "blockargbase.h"
#include "scenehelpers.h"
#include "zvblockbase.h"

#include <QDebug>
#include <QPainter>

#include <cmath>

namespace {

constexpr int kCeiling = 15;
constexpr int kArm = 16;
constexpr int kMiddleArm = 18;

// The point 2 px from p_from towards p_to.
QPointF near(const QPointF &p_from, const QPointF &p_to)
{
    return offsetAlong(p_to - p_from, p_from, 2);
}

// A notch cut into an edge that runs downwards, through four points.
void inwardNotch(QPainterPath &p_path, QPointF p1, QPointF p2, QPointF p3, QPointF p4)
{
    p_path.lineTo(p1.x(), p1.y() - 2);
    bentQuadTo(p_path, near(p1, p2), -0.3);
    p_path.lineTo(near(p2, p1));
    bentQuadTo(p_path, QPointF(p2.x(), p2.y() + 2), 0.3);
    p_path.lineTo(p3.x(), p3.y() - 2);
    bentQuadTo(p_path, near(p3, p4), 0.3);
    p_path.lineTo(near(p4, p3));
    bentQuadTo(p_path, QPointF(p4.x(), p4.y() + 2), -0.3);
}

// The tab on an edge at x p_r that runs upwards.
void outwardTab(QPainterPath &p_path, int p_r, int p_h)
{
    // The corners of inwardNotch() walked upwards. Both are counted from the bottom, so
    // bottom-aligned blocks of different heights still interlock: the tab spans y 24 to 54 at
    // height 72, and 12 to 42 at height 60.
    const QPointF p1(p_r, p_h - 18), p2(p_r + 5, p_h - 23), p3(p_r + 5, p_h - 43), p4(p_r, p_h - 48);
    p_path.lineTo(p1.x(), p1.y() + 2);
    bentQuadTo(p_path, near(p1, p2), 0.3);
    p_path.lineTo(near(p2, p1));
    bentQuadTo(p_path, QPointF(p2.x(), p2.y() - 2), -0.3);
    p_path.lineTo(p3.x(), p3.y() + 2);
    bentQuadTo(p_path, near(p3, p4), -0.3);
    p_path.lineTo(near(p4, p3));
    bentQuadTo(p_path, QPointF(p4.x(), p4.y() - 2), 0.3);
}

// With a notch, p_h has to be at least p_top + 53: the notch begins at p_h - 50, and above p_top +
// 3 the line would run back over the corner.
void leftEdge(QPainterPath &p_path, bool p_notched, int p_top, int p_h)
{
    p_path.moveTo(3, p_top);
    bentQuadTo(p_path, QPointF(0, p_top + 3), -0.42);
    if (p_notched)
        inwardNotch(p_path, QPointF(0, p_h - 48), QPointF(5, p_h - 43), QPointF(5, p_h - 23), QPointF(0, p_h - 18));
    p_path.lineTo(0, p_h - 3);
    bentQuadTo(p_path, QPointF(3, p_h), -0.42);
}

// One stretch of bottom and the right side after it. A ceiling of 0 ends in an outer top corner; a
// positive one turns right at that depth to roof a mouth. sockets may be null.
struct Edge
{
    int right;
    bool tab;
    int ceiling;
    bool round;
    const QList<ArgShapeInfo> *sockets;
    int top;
};

void bottomAndRight(QPainterPath &p_path, const Edge &p_edge, int p_h)
{
    if (p_edge.sockets) {
        for (const ArgShapeInfo &socket : *p_edge.sockets) {
            // The bottom runs left to right, so sockets have to come in rising x or the path
            // doubles back. One with x 20 and offset 15 is cut from 30 to 40, 5 px deep; kinds
            // other than 2 and 3 leave the edge flat.
            const double cx = socket.x + socket.offset;
            p_path.lineTo(cx - 5, p_h);
            if (socket.kind == 2) {
                p_path.lineTo(cx, p_h - 5);
                p_path.lineTo(cx + 5, p_h);
            } else if (socket.kind == 3) {
                bentQuadTo(p_path, QPointF(cx, p_h - 5), 0.42);
                bentQuadTo(p_path, QPointF(cx + 5, p_h), 0.42);
            }
        }
    }
    const int r = p_edge.right;
    if (p_edge.round) {
        // The bulge reaches half the height past r, 30 px at height 60. The return skips the tab,
        // so a Cap has none although path() passes true for it.
        const int o = int(std::floor(p_h * 0.5));
        p_path.lineTo(r, p_h);
        bentQuadTo(p_path, QPointF(r + o, o), -0.44);
        bentQuadTo(p_path, QPointF(r, 0), -0.44);
        return;
    }
    p_path.lineTo(r - 3, p_h);
    bentQuadTo(p_path, QPointF(r, p_h - 3), -0.42);
    if (p_edge.tab)
        outwardTab(p_path, r, p_h);
    const int f = p_edge.top, c = p_edge.ceiling;
    if (c < 1) {
        p_path.lineTo(r, f + c + 3);
        bentQuadTo(p_path, QPointF(r - 3, f), -0.42);
    } else {
        p_path.lineTo(r, f + c + 2);
        bentQuadTo(p_path, QPointF(r + 2, f + c), 0.42);
    }
}

// Starts with the pen on the ceiling and ends on the bottom edge right of the mouth. The notch
// begins at p_h - 50 and has to stay below the corner at y 17, so p_h must be 67 or more.
void mouthFarSide(QPainterPath &p_path, int p_m, int p_h)
{
    p_path.lineTo(p_m - 2, kCeiling);
    bentQuadTo(p_path, QPointF(p_m, kCeiling + 2), 0.42);
    inwardNotch(p_path, QPointF(p_m, p_h - 48), QPointF(p_m + 5, p_h - 43), QPointF(p_m + 5, p_h - 23),
                QPointF(p_m, p_h - 18));
    p_path.lineTo(p_m, p_h - 3);
    bentQuadTo(p_path, QPointF(p_m + 3, p_h), -0.42);
}

}  // namespace

ZVBlockShapeH::ZVBlockShapeH(int p_kind, const QColor &p_color) : ZVBlockShapeBase(p_kind, p_color) {}

QPainterPath ZVBlockShapeH::path() const
{
    QPainterPath p;
    const int w = m_width, h = m_height, u = m_mouth1Height, v = m_mouth2Height;
    const QList<ArgShapeInfo> *none = nullptr;
    switch (m_kind) {
    case Boolean:
    case Reporter:
        leftEdge(p, false, 5, h);
        // The body starts at y 5 to leave room for the tip at y 0, which is 10 px wide and 5 high
        // like the sockets cut into a bottom edge.
        bottomAndRight(p, {w, false, 0, false, &m_sockets, 5}, h);
        p.lineTo(w / 2 + 5, 5);
        if (m_kind == Boolean) {
            p.lineTo(w / 2, 0);
            p.lineTo(w / 2 - 5, 5);
        } else {
            bentQuadTo(p, QPointF(w / 2, 0), -0.42);
            bentQuadTo(p, QPointF(w / 2 - 5, 5), -0.42);
        }
        p.lineTo(3, 5);
        break;
    case Command:
    case Cap:
        leftEdge(p, true, 0, h);
        bottomAndRight(p, {w, true, 0, m_kind == Cap, &m_sockets, 0}, h);
        p.lineTo(3, 0);
        break;
    case Prototype:
        bottomAndRight(p, {w, true, 0, false, none, 0}, h);
        p.lineTo(0, 3);
        break;
    case Hat: {
        const int o = int(std::floor(h * 0.5));
        p.moveTo(o, 0);
        bentQuadTo(p, QPointF(0, o), -0.44);
        bentQuadTo(p, QPointF(o, h), -0.44);
        bottomAndRight(p, {w, true, 0, false, &m_sockets, 0}, h);
        p.lineTo(o, 0);
        break;
    }
    case CBlock:
    case CCap:
        if (m_doWhile) {
            // The narrow arm comes first, the mouth runs from 16 to 16 + u - 5, and the body
            // follows. Sockets are cut at their own x with no m added, so that x has to include
            // it.
            const int m = u + 11;
            leftEdge(p, true, 0, h);
            bottomAndRight(p, {kArm, true, kCeiling, false, none, 0}, h);
            mouthFarSide(p, m, h);
            bottomAndRight(p, {w + m, m_kind == CBlock, 0, m_kind == CCap, &m_sockets, 0}, h);
        } else {
            // With w 60 and u 24 the mouth runs from x 60 to 79, and the far arm ends at 95 with
            // its tab reaching 100.
            const int m = w + u - 5;
            leftEdge(p, true, 0, h);
            bottomAndRight(p, {w, true, kCeiling, false, &m_sockets, 0}, h);
            mouthFarSide(p, m, h);
            bottomAndRight(p, {m + kArm, m_kind == CBlock, 0, m_kind == CCap, none, 0}, h);
        }
        p.lineTo(3, 0);
        break;
    case IfElse: {
        // With w 60 and both mouths 24: e1 is 79, the second mouth opens at 97 as in
        // elseMouthTop(), e2 is 116 and the right edge 132.
        const int e1 = w + u - 5;
        const int e2 = e1 + kMiddleArm + v - 5;
        leftEdge(p, true, 0, h);
        bottomAndRight(p, {w, true, kCeiling, false, &m_sockets, 0}, h);
        mouthFarSide(p, e1, h);
        bottomAndRight(p, {e1 + kMiddleArm, true, kCeiling, false, none, 0}, h);
        mouthFarSide(p, e2, h);
        bottomAndRight(p, {e2 + kArm, true, 0, false, none, 0}, h);
        p.lineTo(3, 0);
        break;
    }
    default:
        break;
    }
    return p;
}

void ZVBlockShapeH::drawShape(QPainter *p_painter)
{
    p_painter->drawPath(path());
}

QRectF ZVBlockShapeH::boundingRect() const
{
    return path().boundingRect();
}

bool ZVBlockShapeH::containsPoint(const QPointF &p_point) const
{
    return path().contains(p_point);
}

int ZVBlockShapeH::nextBlockY() const
{
    // path() is empty for a ProcHat and its bounds would give -5, so the body width is used.
    if (m_kind == ProcHat)
        return m_width;
    return int(std::lround(boundingRect().width())) - 5;
}

int ZVBlockShapeH::mouthTop() const
{
    return m_doWhile ? kArm : m_width;
}

int ZVBlockShapeH::elseMouthTop() const
{
    return m_width + m_mouth1Height - 5 + kMiddleArm;
}

void ZVBlockShapeH::setSize(int p_width, int p_height)
{
    if (p_width == m_width && p_height == m_height)
        return;
    // boundingRect() is worked out from the fields, so this has to run before they change for the
    // old bounds to be seen.
    geometryChanging();
    m_width = p_width;
    m_height = p_height;
    refresh();
}

void ZVBlockShapeH::setDoWhile(bool p_doWhile)
{
    if (p_doWhile == m_doWhile)
        return;
    geometryChanging();
    m_doWhile = p_doWhile;
    refresh();
}

void ZVBlockShapeH::socketsChanged()
{
    geometryChanging();
    refresh();
}

void ZVBlockShapeH::shapeChanged()
{
    geometryChanging();
}

// Does nothing unless the item has an outline of this same class. m_sockets is not copied, and the
// colours are set directly so that one refresh() at the end is enough.
void ZVBlockShapeH::copyShapeFrom(QGraphicsItem *p_item, bool p_argTarget, bool p_asGap, QSize p_size)
{
    ZVBlockShapeH *source = nullptr;
    auto *block = dynamic_cast<ZVBlockBase *>(p_item);
    if (block)
        source = dynamic_cast<ZVBlockShapeH *>(block->outline());
    else if (auto *slot = dynamic_cast<BlockArgBase *>(p_item))
        source = dynamic_cast<ZVBlockShapeH *>(slot->outline());
    if (!source)
        return;
    geometryChanging();
    const QColor feedback(100, 200, 255);
    m_baseColor = m_fillColor = m_borderColor = feedback;
    m_kind = source->m_kind;
    m_height = source->m_height;
    m_width = source->m_width;
    m_mouth1Height = source->m_mouth1Height;
    m_mouth2Height = source->m_mouth2Height;
    m_doWhile = source->m_doWhile;
    if (!p_argTarget) {
        if (p_asGap) {
            m_kind = Command;
            m_width = 6;
            m_height = 72;
        } else {
            if (!isCShape() && block && !block->isHat())
                m_width = int(block->boundingRect().width());
            if (p_size.width() > 0) {
                // A stack of 100 x 60 gives a mouth of 95 and a height of 75; the added 15 equals
                // kCeiling, so the room under the ceiling matches the stack's height.
                m_mouth1Height = p_size.width() - 5;
                m_height = p_size.height() + 15;
                qDebug() << "copyFeedbackShapeFrom" << m_height << p_size << source->m_height;
            }
        }
    }
    refresh();
}

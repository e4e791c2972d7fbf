/*
 * Turns a kind, a body size and up to two mouth heights into one painter path, by which blocks and
 * slots are drawn, measured and hit-tested. Setters write the fields and call shapeChanged(),
 * which only marks the path stale; the next path() call takes it from a table shared between
 * outlines or builds it there. The edge helpers walk clockwise, each starting where the last one
 * left the pen, so buildPath() depends on their order. mouthTop() and elseMouthTop() repeat sums
 * from buildPath() and must change with it.
 */
#include "zvblockshape.h"

#include "blockargbase.h"
#include "outlinestroke.h"
#include "scenehelpers.h"
#include "zvblockbase.h"

#include <QHash>
#include <QPainter>

namespace {

// The geometry that decides an outline's path.
struct PathKey
{
    int kind;
    int width;
    int height;
    int mouth1;
    int mouth2;

    bool operator==(const PathKey &p_other) const
    {
        return kind == p_other.kind && width == p_other.width && height == p_other.height
               && mouth1 == p_other.mouth1 && mouth2 == p_other.mouth2;
    }
};

// Has to hash only fields that operator== compares, or equal keys would miss each other in the
// table. The calls say ::qHash because this function hides the global ones inside the namespace.
uint qHash(const PathKey &p_key, uint p_seed = 0)
{
    return ::qHash(p_key.kind, p_seed) ^ ::qHash(p_key.width, p_seed + 1) ^ ::qHash(p_key.height, p_seed + 2) * 31
           ^ ::qHash(p_key.mouth1, p_seed + 3) * 131 ^ ::qHash(p_key.mouth2, p_seed + 4) * 1031;
}

struct SharedPath
{
    QPainterPath path;
    QRectF bounds;
};

// Paths by geometry, shared between outlines; kept to a bounded number of entries.
QHash<PathKey, SharedPath> &sharedPaths()
{
    static QHash<PathKey, SharedPath> paths;
    return paths;
}

// At this size the table is emptied as a whole. Outlines keep the path they took, since
// QPainterPath shares its data by reference count.
constexpr int kMostSharedPaths = 4096;

void lineTo(QPainterPath &p_path, const QPointF &p_point)
{
    p_path.lineTo(p_point);
}

// The dent in a top edge, left to right, its corners 13, 18, 26 and 31 from x0.
void dent(QPainterPath &p, qreal x0, qreal y)
{
    // a and d lie on the edge, b and c 5 px below. Each corner is rounded from 2 px before it to 2
    // px after; a clockwise turn takes a positive bend, the other way a negative one.
    const QPointF a(x0 + 13, y), b(x0 + 18, y + 5), c(x0 + 26, y + 5), d(x0 + 31, y);
    lineTo(p, QPointF(a.x() - 2, y));
    bentQuadTo(p, offsetAlong(b - a, a, 2), 0.3);
    lineTo(p, offsetAlong(a - b, b, 2));
    bentQuadTo(p, QPointF(b.x() + 2, b.y()), -0.3);
    lineTo(p, QPointF(c.x() - 2, c.y()));
    bentQuadTo(p, offsetAlong(d - c, c, 2), -0.3);
    lineTo(p, offsetAlong(c - d, d, 2));
    bentQuadTo(p, QPointF(d.x() + 2, y), 0.3);
}

// The tab under a bottom edge, right to left.
void tab(QPainterPath &p, qreal x0, qreal y)
{
    // The dent's corners in reverse, so a tab fills the dent below it when both have the same x0.
    // Walking the other way flips the sign of each bend.
    const QPointF a(x0 + 31, y), b(x0 + 26, y + 5), c(x0 + 18, y + 5), d(x0 + 13, y);
    lineTo(p, QPointF(a.x() + 2, y));
    bentQuadTo(p, offsetAlong(b - a, a, 2), -0.3);
    lineTo(p, offsetAlong(a - b, b, 2));
    bentQuadTo(p, QPointF(b.x() - 2, b.y()), 0.3);
    lineTo(p, QPointF(c.x() + 2, c.y()));
    bentQuadTo(p, offsetAlong(d - c, c, 2), 0.3);
    lineTo(p, offsetAlong(c - d, d, 2));
    bentQuadTo(p, QPointF(d.x() - 2, y), -0.3);
}

void topEdge(QPainterPath &p, qreal w)
{
    p.moveTo(0, 3);
    bentQuadTo(p, QPointF(3, 0), 0.42);
    dent(p, 0, 0);
    lineTo(p, QPointF(w - 3, 0));
    bentQuadTo(p, QPointF(w, 3), 0.42);
}

// Goes down the side at xr and back along the bottom at y. With x0 at 0 it rounds the outer corner
// and ends at (0, y - 3). With x0 at kArmX the bottom is the ceiling of a mouth, so the pen turns
// down and stops at (x0, y + 2), ready for mouthBottom().
void rightBottom(QPainterPath &p, qreal y, bool withTab, qreal x0, qreal xr)
{
    lineTo(p, QPointF(xr, y - 3));
    bentQuadTo(p, QPointF(xr - 3, y), 0.42);
    if (withTab)
        tab(p, x0, y);
    if (x0 < 1) {
        lineTo(p, QPointF(x0 + 3, y));
        bentQuadTo(p, QPointF(0, y - 3), 0.42);
    } else {
        lineTo(p, QPointF(x0 + 2, y));
        bentQuadTo(p, QPointF(x0, y + 2), -0.42);
    }
}

// The floor's dent is counted from x 15, like the tab in the ceiling, so both span x 28 to 46 and
// the stack between them lines up.
void mouthBottom(QPainterPath &p, qreal y, qreal xr)
{
    lineTo(p, QPointF(15, y - 2));
    bentQuadTo(p, QPointF(17, y), -0.42);
    dent(p, 15, y);
    lineTo(p, QPointF(xr - 3, y));
    bentQuadTo(p, QPointF(xr, y + 3), 0.42);
}

} // namespace

ZVBlockShape::ZVBlockShape(int p_kind, const QColor &p_color)
    : ZVBlockShapeBase(p_kind, p_color)
{
}

const QPainterPath &ZVBlockShape::path() const
{
    if (m_pathDirty) {
        // Only the kinds whose path follows from the key alone are shared.
        const PathKey key{m_kind, m_bodyWidth, m_bodyHeight, isCShape() ? m_mouth1Height : 0,
                          m_kind == IfElse ? m_mouth2Height : 0};
        // Mouth heights that the kind does not use went into the key as 0, so two Commands of 100
        // x 40 share an entry whatever mouths they hold.
        QHash<PathKey, SharedPath> &paths = sharedPaths();
        auto it = paths.constFind(key);
        if (it == paths.constEnd()) {
            if (paths.size() >= kMostSharedPaths)
                paths.clear();
            SharedPath shared;
            shared.path = buildPath();
            shared.bounds = shared.path.boundingRect();
            it = paths.insert(key, shared);
        }
        m_path = it->path;
        m_bounds = it->bounds;
        m_pathDirty = false;
    }
    return m_path;
}

QPainterPath ZVBlockShape::buildPath() const
{
    QPainterPath p;
    const qreal w = m_bodyWidth, h = m_bodyHeight;
    const int arm = kArmWidth;
    switch (m_kind) {
    case RoundedRect:
        p.addRoundedRect(QRectF(0, 0, w, h), 2, 2);
        break;
    case Boolean: {
        const qreal r = m_bodyHeight / 2;
        p.moveTo(0, r);
        p.lineTo(r, 0);
        p.lineTo(w - r, 0);
        p.lineTo(w, r);
        p.lineTo(w - r, h);
        p.lineTo(r, h);
        p.lineTo(0, r);
        break;
    }
    case Reporter: {
        const qreal r = m_bodyHeight / 2;
        p.moveTo(r, h);
        bentQuadTo(p, QPointF(0, r), 0.42);
        bentQuadTo(p, QPointF(r, 0), 0.42);
        p.lineTo(w - r, 0);
        bentQuadTo(p, QPointF(w, r), 0.42);
        bentQuadTo(p, QPointF(w - r, h), 0.42);
        p.lineTo(r, h);
        break;
    }
    case Command:
    case Cap:
    case Prototype:
        topEdge(p, w);
        rightBottom(p, h, m_kind != Cap, 0, w);
        p.lineTo(0, 3);
        break;
    case Hat:
        p.moveTo(0, 12);
        bentQuadTo(p, QPointF(30, 0), 0.21);
        bentQuadTo(p, QPointF(60, 10), 0.18);
        p.lineTo(w - 3, 10);
        bentQuadTo(p, QPointF(w, 13), 0.42);
        rightBottom(p, h, true, 0, w);
        p.lineTo(0, 12);
        break;
    case ProcHat:
        p.moveTo(0, 15);
        bentQuadTo(p, QPointF(15, 0), 0.42);
        p.lineTo(w - 15, 0);
        bentQuadTo(p, QPointF(w, 15), 0.42);
        rightBottom(p, h, true, 0, w);
        p.lineTo(0, 15);
        break;
    case CBlock:
    case CCap: {
        topEdge(p, w);
        rightBottom(p, h, true, kArmX, w);
        // With h 30 and a mouth of 24 the ceiling is at y 30, the floor at 30 + 24 - 5 = 49 and
        // the arm's bottom at 65.
        const qreal y1 = h + m_mouth1Height - kNotchDepth;
        mouthBottom(p, y1, arm);
        rightBottom(p, y1 + kBottomArm, m_kind == CBlock, 0, arm);
        p.lineTo(0, 3);
        break;
    }
    case IfElse: {
        topEdge(p, w);
        rightBottom(p, h, true, kArmX, w);
        const qreal y1 = h + m_mouth1Height - kNotchDepth;
        mouthBottom(p, y1, arm);
        rightBottom(p, y1 + kMiddleBar, true, kArmX, arm);
        // With h 30 and both mouths 24: first floor 49, second ceiling 67 (the value of
        // elseMouthTop()), second floor 86, bottom 102.
        const qreal y2 = y1 + kMiddleBar + m_mouth2Height - kNotchDepth;
        mouthBottom(p, y2, arm);
        rightBottom(p, y2 + kBottomArm, true, 0, arm);
        p.lineTo(0, 3);
        break;
    }
    // Kinds without a case get an empty path, so nothing is drawn and no point lies inside.
    default:
        break;
    }
    return p;
}

void ZVBlockShape::shapeChanged()
{
    // Has to come before the path is marked stale: until then boundingRect() still returns the old
    // m_bounds, even though the setters have already written the new sizes.
    geometryChanging();
    m_pathDirty = true;
}

void ZVBlockShape::drawShape(QPainter *p_painter)
{
    // The path's geometry in one number, for the outlines kept by it; sizes that do
    // not fit are drawn without.
    const int mouth1 = isCShape() ? m_mouth1Height : 0;
    const int mouth2 = m_kind == IfElse ? m_mouth2Height : 0;
    // Each size gets 14 bits of the key, 16383 at most; a larger or negative one would spill into
    // its neighbour's bits and let two shapes share a key.
    const auto fits = [](int p_value) { return p_value >= 0 && p_value < (1 << 14); };
    if (m_kind < 0 || m_kind > 255 || !fits(m_bodyWidth) || !fits(m_bodyHeight) || !fits(mouth1) || !fits(mouth2)) {
        p_painter->drawPath(path());
        return;
    }
    const quint64 key = quint64(m_kind) << 56 | quint64(m_bodyWidth) << 42 | quint64(m_bodyHeight) << 28
                        | quint64(mouth1) << 14 | quint64(mouth2);
    outlinestroke::drawPath(p_painter, path(), key);
}

QRectF ZVBlockShape::boundingRect() const
{
    // Called for its side effect, which brings m_bounds up to date.
    path();
    return m_bounds;
}

int ZVBlockShape::nextBlockY() const
{
    if (m_kind == ProcHat)
        return m_bodyHeight;
    // The tab counts in the bounds but overlaps the next block: a Command with a 40 px body is 45
    // high, and the next one starts at 40.
    return boundingRect().toRect().height() - kNotchDepth;
}

int ZVBlockShape::mouthTop() const
{
    return m_bodyHeight;
}

int ZVBlockShape::elseMouthTop() const
{
    return m_bodyHeight + m_mouth1Height - kNotchDepth + kMiddleBar;
}

bool ZVBlockShape::containsPoint(const QPointF &p_point) const
{
    return path().contains(p_point);
}

void ZVBlockShape::setSize(int p_width, int p_height)
{
    if (p_width == m_bodyWidth && p_height == m_bodyHeight)
        return;
    m_bodyWidth = p_width;
    m_bodyHeight = p_height;
    shapeChanged();
    refresh();
}

// A null item, or one without an outline, leaves this outline untouched. p_exact keeps the
// source's shape as it is; otherwise p_bar reduces it to a 6 px high Command of the same width.
void ZVBlockShape::copyShapeFrom(QGraphicsItem *p_item, bool p_exact, bool p_bar, QSize p_stackSize)
{
    ZVBlockShapeBase *source = nullptr;
    auto *block = dynamic_cast<ZVBlockBase *>(p_item);
    if (block)
        source = block->outline();
    else if (auto *slot = dynamic_cast<BlockArgBase *>(p_item))
        source = slot->outline();
    if (!source)
        return;
    setColor(QColor(100, 200, 255));
    m_kind = source->kind();
    m_bodyWidth = source->width();
    m_bodyHeight = source->height();
    m_mouth1Height = source->mouth1Height();
    m_mouth2Height = source->mouth2Height();
    if (!p_exact) {
        if (p_bar) {
            m_kind = Command;
            m_bodyHeight = 6;
        } else {
            // isCShape() already tests the copied kind. block is null when the source is a slot,
            // hence the check before isHat().
            if (!isCShape() && block && !block->isHat())
                m_bodyHeight = block->boundingRect().toRect().height();
            // A stack 65 high gives a mouth of 60; a height of 0 keeps the source's mouth.
            if (p_stackSize.height() != 0)
                m_mouth1Height = p_stackSize.height() - kNotchDepth;
        }
    }
    shapeChanged();
    refresh();
}

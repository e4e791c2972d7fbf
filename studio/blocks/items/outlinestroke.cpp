#include "outlinestroke.h"

#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QVector>

#include <private/qpaintengineex_p.h>
#include <private/qstroker_p.h>
#include <private/qvectorpath_p.h>

namespace {

struct StrokeKey
{
    quint64 path;
    qreal scale;
    qreal width;
    int cap;
    int join;
    qreal miterLimit;

    bool operator==(const StrokeKey &p_other) const
    {
        return path == p_other.path && scale == p_other.scale && width == p_other.width && cap == p_other.cap
               && join == p_other.join && miterLimit == p_other.miterLimit;
    }
};

uint qHash(const StrokeKey &p_key, uint p_seed = 0)
{
    return ::qHash(p_key.path, p_seed) ^ (::qHash(p_key.scale, p_seed) * 31) ^ (::qHash(p_key.width, p_seed) * 131)
           ^ uint(p_key.cap * 1031 + p_key.join * 10007) ^ (::qHash(p_key.miterLimit, p_seed) * 7);
}

// The pen's outline as the engine's stroker hands it to the fill.
struct Stroke
{
    QVector<qreal> points;
    QVector<QPainterPath::ElementType> types;
    uint hints = 0;
};

void moveToHook(qfixed p_x, qfixed p_y, void *p_data)
{
    auto *stroke = static_cast<Stroke *>(p_data);
    stroke->points << p_x << p_y;
    stroke->types << QPainterPath::MoveToElement;
}

void lineToHook(qfixed p_x, qfixed p_y, void *p_data)
{
    auto *stroke = static_cast<Stroke *>(p_data);
    stroke->points << p_x << p_y;
    stroke->types << QPainterPath::LineToElement;
}

void cubicToHook(qfixed p_c1x, qfixed p_c1y, qfixed p_c2x, qfixed p_c2y, qfixed p_ex, qfixed p_ey, void *p_data)
{
    auto *stroke = static_cast<Stroke *>(p_data);
    stroke->points << p_c1x << p_c1y << p_c2x << p_c2y << p_ex << p_ey;
    stroke->types << QPainterPath::CurveToElement << QPainterPath::CurveToDataElement
                  << QPainterPath::CurveToDataElement;
}

// The solid pen's outline, made as the engine makes it for a pen that is not cosmetic.
Stroke makeStroke(const QPainterPath &p_path, const QPen &p_pen, const QTransform &p_transform)
{
    QStroker stroker;
    stroker.setMoveToHook(moveToHook);
    stroker.setLineToHook(lineToHook);
    stroker.setCubicToHook(cubicToHook);
    stroker.setJoinStyle(p_pen.joinStyle());
    stroker.setCapStyle(p_pen.capStyle());
    stroker.setMiterLimit(p_pen.miterLimit());
    stroker.setStrokeWidth(p_pen.widthF());
    stroker.setForceOpen(false);

    Stroke stroke;
    const int count = p_path.elementCount();
    stroke.hints = QVectorPath::WindingFill;
    if (count > 2)
        stroke.hints |= QVectorPath::NonConvexShapeMask;
    if (p_pen.capStyle() == Qt::RoundCap || p_pen.joinStyle() == Qt::RoundJoin)
        stroke.hints |= QVectorPath::CurvedShapeMask;

    stroker.setCurveThresholdFromTransform(p_transform);
    stroker.begin(&stroke);
    for (int i = 0; i < count; ++i) {
        const QPainterPath::Element e = p_path.elementAt(i);
        switch (e.type) {
        case QPainterPath::MoveToElement:
            stroker.moveTo(e.x, e.y);
            break;
        case QPainterPath::LineToElement:
            stroker.lineTo(e.x, e.y);
            break;
        case QPainterPath::CurveToElement: {
            const QPainterPath::Element c2 = p_path.elementAt(i + 1);
            const QPainterPath::Element end = p_path.elementAt(i + 2);
            stroker.cubicTo(e.x, e.y, c2.x, c2.y, end.x, end.y);
            stroke.hints |= QVectorPath::CurvedShapeMask;
            i += 2;
            break;
        }
        default:
            break;
        }
    }
    stroker.end();
    return stroke;
}

constexpr int kMostStrokes = 2048;

// Whether the raster engine strokes this pen through its path stroker under this
// transform: a solid pen of a width, not cosmetic, wider than one device pixel
// along both axes of an unrotated scale. Anything else is left to the painter.
bool strokesThroughPath(const QPainter *p_painter, const QPen &p_pen, const QTransform &p_transform)
{
    if (p_pen.style() != Qt::SolidLine || p_pen.isCosmetic() || p_pen.widthF() <= 0)
        return false;
    if (!p_painter->testRenderHint(QPainter::Antialiasing)
        || p_painter->testRenderHint(QPainter::Qt4CompatiblePainting))
        return false;
    if (p_transform.type() != QTransform::TxScale)
        return false;
    const qreal least = qMin(qAbs(p_transform.m11()), qAbs(p_transform.m22()));
    return p_pen.widthF() * least > 1;
}

} // namespace

void outlinestroke::drawPath(QPainter *p_painter, const QPainterPath &p_path, quint64 p_key)
{
    QPaintEngine *engine = p_painter->paintEngine();
    const QPen pen = p_painter->pen();
    const QTransform transform = p_painter->deviceTransform();
    if (!engine || engine->type() != QPaintEngine::Raster || !engine->isExtended() || p_path.isEmpty()
        || !strokesThroughPath(p_painter, pen, transform)) {
        p_painter->drawPath(p_path);
        return;
    }
    auto *extended = static_cast<QPaintEngineEx *>(engine);

    static QHash<StrokeKey, Stroke> strokes;
    qreal scale = 0;
    qt_scaleForTransform(transform, &scale);
    const StrokeKey key{p_key, scale, pen.widthF(), pen.capStyle(), pen.joinStyle(), pen.miterLimit()};
    auto it = strokes.constFind(key);
    if (it == strokes.constEnd()) {
        if (strokes.size() >= kMostStrokes)
            strokes.clear();
        it = strokes.insert(key, makeStroke(p_path, pen, transform));
    }

    // As the engine draws a path: the fill, then the pen's outline filled with the pen's brush.
    const QBrush brush = p_painter->brush();
    if (brush.style() != Qt::NoBrush)
        extended->fill(qtVectorPathForPath(p_path), brush);
    if (pen.brush().style() == Qt::NoBrush || it->types.isEmpty())
        return;
    const QVectorPath outline(it->points.constData(), it->types.size(), it->types.constData(), it->hints);
    extended->fill(outline, pen.brush());
}

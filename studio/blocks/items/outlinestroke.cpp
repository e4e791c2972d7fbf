#include "outlinestroke.h"

#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QVector>

#include <cmath>

#include <private/qbezier_p.h>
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

// A path with its curves already flattened into lines.
struct Flat
{
    QVector<QPointF> points;
    QVector<QPainterPath::ElementType> types;
    uint hints = 0;

    QVectorPath vectorPath() const
    {
        return QVectorPath(reinterpret_cast<const qreal *>(points.constData()), types.size(), types.constData(), hints);
    }
};

// What one outline paints with at one scale: the fill and the pen's outline.
struct Kept
{
    Flat body;
    Flat stroke;
};

// The path as the raster engine's outline mapper turns it into lines before it fills:
// each curve flattened from the point before it, in the path's own coordinates, within
// the engine's threshold. Filled as is, it rasterises to the same pixels, without the
// flattening on every paint. (The mapper draws a curve wholly outside the device as a
// straight line; that changes nothing on the device either.)
Flat flatten(const QPointF *p_points, const QPainterPath::ElementType *p_types, int p_count, uint p_hints,
             qreal p_threshold)
{
    Flat flat;
    // The shape and fill rule only: the other hints tell of caches a new path has not got.
    const uint kept = QVectorPath::ShapeMask | QVectorPath::OddEvenFill | QVectorPath::WindingFill
                      | QVectorPath::ImplicitClose;
    flat.hints = p_hints & kept & ~uint(QVectorPath::CurvedShapeMask);
    flat.points.reserve(p_count);
    flat.types.reserve(p_count);
    QPolygonF lines;
    for (int i = 0; i < p_count; ++i) {
        switch (p_types[i]) {
        case QPainterPath::MoveToElement:
        case QPainterPath::LineToElement:
            flat.points << p_points[i];
            flat.types << p_types[i];
            break;
        case QPainterPath::CurveToElement:
            if (i + 2 >= p_count)
                return flat;
            if (!flat.points.isEmpty()) {
                lines.clear();
                QBezier::fromPoints(flat.points.constLast(), p_points[i], p_points[i + 1], p_points[i + 2])
                        .addToPolygon(&lines, p_threshold);
                for (const QPointF &point : qAsConst(lines)) {
                    flat.points << point;
                    flat.types << QPainterPath::LineToElement;
                }
            }
            i += 2;
            break;
        default:
            break;
        }
    }
    return flat;
}

Flat flatten(const QVectorPath &p_path, qreal p_threshold)
{
    return flatten(reinterpret_cast<const QPointF *>(p_path.points()), p_path.elements(), p_path.elementCount(),
                   p_path.hints(), p_threshold);
}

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

// A fill as it lands on a transparent picture, placed at a phase (the device
// translation's part below a whole pixel, in eighths): blended over the device at a
// whole pixel's offset it leaves the pixels the fill leaves there. A fill blends its
// colour times each pixel's coverage over the pixel, as the picture's blend does, and
// the coverage of a shape moved by whole pixels is the same; so painting a kept
// picture is a blend, without the rasterising of each paint.
struct Picture
{
    QImage image;
    // The picture's top left, from the whole pixels of the device translation.
    QPoint origin;
};

struct PictureKey
{
    StrokeKey stroke;
    int phaseX;
    int phaseY;
    quint64 body;
    quint64 pen;

    bool operator==(const PictureKey &p_other) const
    {
        return stroke == p_other.stroke && phaseX == p_other.phaseX && phaseY == p_other.phaseY
               && body == p_other.body && pen == p_other.pen;
    }
};

uint qHash(const PictureKey &p_key, uint p_seed = 0)
{
    return qHash(p_key.stroke, p_seed) ^ ::qHash(p_key.body, p_seed) * 17 ^ ::qHash(p_key.pen, p_seed) * 257
           ^ uint(p_key.phaseX * 8 + p_key.phaseY) * 4099;
}

struct Pictures
{
    Picture body;
    Picture stroke;
};

constexpr int kPhases = 8;
// The pixels the kept pictures may hold in all (4 bytes each), and the most one may hold.
constexpr qint64 kMostPicturePixels = 4 << 20;
constexpr qint64 kMostPixelsOfOne = 1 << 16;

// The device translation's part below a whole pixel, in eighths, when it is a whole
// number of eighths (as at the zoom steps); -1 otherwise.
int phaseOf(qreal p_translation)
{
    const qreal eighths = (p_translation - std::floor(p_translation)) * kPhases;
    const qreal whole = std::floor(eighths);
    return eighths == whole ? int(whole) : -1;
}

Picture pictureOf(const Flat &p_flat, const QColor &p_color, qreal p_scale, qreal p_phaseX, qreal p_phaseY)
{
    Picture picture;
    if (p_flat.types.isEmpty())
        return picture;
    const QTransform placed(p_scale, 0, 0, p_scale, p_phaseX, p_phaseY);
    const QRect area = placed.mapRect(p_flat.vectorPath().controlPointRect()).toAlignedRect().adjusted(-1, -1, 1, 1);
    if (qint64(area.width()) * area.height() > kMostPixelsOfOne)
        return picture;
    picture.image = QImage(area.size(), QImage::Format_ARGB32_Premultiplied);
    picture.image.fill(Qt::transparent);
    picture.origin = area.topLeft();
    QPainter painter(&picture.image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setTransform(QTransform(p_scale, 0, 0, p_scale, p_phaseX - area.left(), p_phaseY - area.top()));
    static_cast<QPaintEngineEx *>(painter.paintEngine())->fill(p_flat.vectorPath(), QBrush(p_color));
    return picture;
}

bool isPlainSolid(const QBrush &p_brush)
{
    return p_brush.style() == Qt::SolidPattern;
}

// Paints the kept pictures of p_kept where the painter blends them pixel for pixel as
// it fills: whole-pixel device moves of an unrotated scale, full opacity, source over,
// solid colours. False where it does not, and the caller fills.
bool drawPictures(QPainter *p_painter, const QTransform &p_device, const StrokeKey &p_key, const Kept &p_kept,
                  const QBrush &p_brush, const QBrush &p_penBrush)
{
    if (p_painter->opacity() != 1 || p_painter->compositionMode() != QPainter::CompositionMode_SourceOver
        || !isPlainSolid(p_brush) || !(isPlainSolid(p_penBrush) || p_penBrush.style() == Qt::NoBrush))
        return false;
    // The world transform is what lies between the item and the device but for a
    // whole-pixel offset (a widget painting into its window): the pictures go there.
    const QTransform world = p_painter->worldTransform();
    if (p_painter->combinedTransform() != world)
        return false;
    const qreal offsetX = p_device.dx() - world.dx();
    const qreal offsetY = p_device.dy() - world.dy();
    if (world.type() > QTransform::TxScale || world.m11() != p_device.m11() || world.m22() != p_device.m22()
        || offsetX != std::floor(offsetX) || offsetY != std::floor(offsetY))
        return false;
    const int phaseX = phaseOf(p_device.dx());
    const int phaseY = phaseOf(p_device.dy());
    if (phaseX < 0 || phaseY < 0)
        return false;

    static QHash<PictureKey, Pictures> pictures;
    static qint64 pixels = 0;
    const PictureKey key{p_key, phaseX, phaseY, p_brush.color().rgba64(),
                         p_penBrush.style() == Qt::NoBrush ? 0 : quint64(p_penBrush.color().rgba64()) | 1ull << 63};
    auto it = pictures.constFind(key);
    if (it == pictures.constEnd()) {
        const qreal x = qreal(phaseX) / kPhases;
        const qreal y = qreal(phaseY) / kPhases;
        Pictures entry;
        entry.body = pictureOf(p_kept.body, p_brush.color(), p_device.m11(), x, y);
        if (entry.body.image.isNull())
            return false;
        if (p_penBrush.style() != Qt::NoBrush && !p_kept.stroke.types.isEmpty()) {
            entry.stroke = pictureOf(p_kept.stroke, p_penBrush.color(), p_device.m11(), x, y);
            if (entry.stroke.image.isNull())
                return false;
        }
        const qint64 size = qint64(entry.body.image.width()) * entry.body.image.height()
                            + qint64(entry.stroke.image.width()) * entry.stroke.image.height();
        if (pixels + size > kMostPicturePixels) {
            pictures.clear();
            pixels = 0;
        }
        pixels += size;
        it = pictures.insert(key, entry);
    }

    const qreal wholeX = std::floor(p_device.dx()) - offsetX;
    const qreal wholeY = std::floor(p_device.dy()) - offsetY;
    p_painter->save();
    for (const Picture *picture : {&it->body, &it->stroke}) {
        if (picture->image.isNull())
            continue;
        p_painter->setWorldTransform(
                QTransform::fromTranslate(wholeX + picture->origin.x(), wholeY + picture->origin.y()));
        p_painter->drawImage(QPointF(0, 0), picture->image);
    }
    p_painter->restore();
    return true;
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
    static QHash<StrokeKey, Kept> kept;
    qreal scale = 0;
    qt_scaleForTransform(transform, &scale);
    const StrokeKey key{p_key, scale, pen.widthF(), pen.capStyle(), pen.joinStyle(), pen.miterLimit()};
    auto it = kept.constFind(key);
    if (it == kept.constEnd()) {
        const QVectorPath &path = qtVectorPathForPath(p_path);
        if (!path.elements()) {
            p_painter->drawPath(p_path);
            return;
        }
        if (kept.size() >= kMostStrokes)
            kept.clear();
        // The engine flattens within a quarter device pixel; its transform is the painter's.
        const qreal threshold = scale == 0 ? qreal(0.25) : qreal(0.25) / scale;
        const Stroke stroke = makeStroke(p_path, pen, transform);
        Kept entry;
        entry.body = flatten(path, threshold);
        entry.stroke = flatten(reinterpret_cast<const QPointF *>(stroke.points.constData()), stroke.types.constData(),
                               stroke.types.size(), stroke.hints, threshold);
        it = kept.insert(key, entry);
    }

    // As the engine draws a path: the fill, then the pen's outline filled with the pen's brush.
    const QBrush brush = p_painter->brush();
    if (brush.style() != Qt::NoBrush && drawPictures(p_painter, transform, key, *it, brush, pen.brush()))
        return;
    if (brush.style() != Qt::NoBrush)
        extended->fill(it->body.vectorPath(), brush);
    if (pen.brush().style() == Qt::NoBrush || it->stroke.types.isEmpty())
        return;
    extended->fill(it->stroke.vectorPath(), pen.brush());
}

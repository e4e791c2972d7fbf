#include "commentshadow.h"

#include <QHash>
#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <vector>

namespace {

// The blurred corner and edge of a shadow: a square of side 4e + 1 whose middle
// 2e + 1 is solid, blurred by e; its middle row and column are a straight edge's profile.
QImage shadowTile(int p_extent, const QColor &p_color)
{
    const int side = 4 * p_extent + 1;
    std::vector<float> alpha(size_t(side * side), 0.0f);
    for (int y = p_extent; y < side - p_extent; ++y)
        for (int x = p_extent; x < side - p_extent; ++x)
            alpha[size_t(y * side + x)] = 1.0f;
    // A Gaussian whose tail ends at the extent, applied across, then down.
    const float sigma = std::max(0.5f, p_extent / 4.0f);
    std::vector<float> kernel(size_t(2 * p_extent + 1));
    float sum = 0;
    for (int i = -p_extent; i <= p_extent; ++i)
        sum += kernel[size_t(i + p_extent)] = std::exp(-(i * i) / (2 * sigma * sigma));
    for (float &k : kernel)
        k /= sum;
    std::vector<float> pass(alpha.size());
    for (int across = 0; across < 2; ++across) {
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x) {
                float value = 0;
                for (int i = -p_extent; i <= p_extent; ++i) {
                    const int at = across == 0 ? x + i : y + i;
                    if (at < 0 || at >= side)
                        continue;
                    value += kernel[size_t(i + p_extent)]
                             * alpha[size_t(across == 0 ? y * side + at : at * side + x)];
                }
                pass[size_t(y * side + x)] = value;
            }
        alpha.swap(pass);
    }
    QImage tile(side, side, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            const float a = alpha[size_t(y * side + x)] * float(p_color.alphaF());
            tile.setPixel(x, y, qRgba(int(p_color.red() * a + 0.5f), int(p_color.green() * a + 0.5f),
                                      int(p_color.blue() * a + 0.5f), int(255 * a + 0.5f)));
        }
    return tile;
}

// Tiles are made once for each look: every comment shares them.
QImage cachedTile(int p_extent, const QColor &p_color)
{
    static QHash<QPair<int, QRgb>, QImage> tiles;
    const QPair<int, QRgb> key(p_extent, p_color.rgba());
    auto it = tiles.find(key);
    if (it == tiles.end())
        it = tiles.insert(key, shadowTile(p_extent, p_color));
    return it.value();
}

} // namespace

CommentShadow::CommentShadow(qreal p_blurRadius, const QColor &p_color, const QPointF &p_offset, QObject *p_parent)
    : QGraphicsEffect(p_parent), m_radius(p_blurRadius), m_offset(p_offset),
      m_tile(cachedTile(std::max(1, int(std::ceil(p_blurRadius))), p_color))
{
}

void CommentShadow::setBody(const QRectF &p_body, qreal p_roundness)
{
    if (p_body == m_body && p_roundness == m_roundness)
        return;
    m_body = p_body;
    m_roundness = p_roundness;
    updateBoundingRect();
}

QRectF CommentShadow::boundingRectFor(const QRectF &p_rect) const
{
    // As a drop shadow's: the rectangle, and beside it the shadow's, in device pixels.
    const QRectF shadow = p_rect.translated(m_offset).adjusted(-m_radius, -m_radius, m_radius, m_radius);
    return p_rect.united(shadow);
}

void CommentShadow::draw(QPainter *p_painter)
{
    if (!m_body.isEmpty())
        paintShadow(p_painter);
    drawSource(p_painter);
}

void CommentShadow::paintShadow(QPainter *p_painter) const
{
    // In device pixels, as a drop shadow is: the blurred band round the body is the
    // tile's corners as they are and its middle row and column repeated along the
    // edges, painted only where the device shows them and kept to the body's rounded
    // outline; inside, the shadow is the body's own shape.
    const int extent = (m_tile.width() - 1) / 4;
    const int band = 2 * extent;
    const QRectF body = p_painter->worldTransform().mapRect(m_body).translated(m_offset);
    const qreal rx = body.width() * m_roundness / 200, ry = body.height() * m_roundness / 200;
    const QRectF outer = body.adjusted(-extent, -extent, extent, extent);
    const qreal left = outer.left() + band, right = std::max(left, outer.right() - band);
    const qreal top = outer.top() + band, bottom = std::max(top, outer.bottom() - band);
    const qreal xs[] = {outer.left(), left, right, std::max(right, outer.right())};
    const qreal ys[] = {outer.top(), top, bottom, std::max(bottom, outer.bottom())};
    const int tileAt[] = {0, band, band + 1, m_tile.width()};
    QRectF visible = outer;
    if (const QPaintDevice *device = p_painter->device())
        visible = QRectF(0, 0, device->width(), device->height());
    if (p_painter->hasClipping())
        visible &= p_painter->worldTransform().mapRect(p_painter->clipBoundingRect());
    if (!visible.intersects(outer))
        return;

    p_painter->save();
    p_painter->setWorldTransform(QTransform());
    QPainterPath outline;
    outline.addRoundedRect(outer, rx + extent, ry + extent);
    p_painter->setClipPath(outline, Qt::IntersectClip);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            if (row == 1 && column == 1)
                continue;
            const QRectF target(QPointF(xs[column], ys[row]), QPointF(xs[column + 1], ys[row + 1]));
            const QRectF shown = target & visible;
            if (shown.isEmpty())
                continue;
            const QRect source(QPoint(tileAt[column], tileAt[row]), QPoint(tileAt[column + 1] - 1, tileAt[row + 1] - 1));
            if (row != 1 && column != 1) {
                p_painter->drawImage(target, m_tile, source);
                continue;
            }
            // An edge: the same pixels all along it, repeated from the target's corner.
            QBrush brush(m_tile.copy(source));
            brush.setTransform(QTransform::fromTranslate(target.left(), target.top()));
            p_painter->fillRect(shown, brush);
        }
    }
    QPainterPath inside;
    inside.addRoundedRect(body.adjusted(extent, extent, -extent, -extent), std::max(0.0, rx - extent),
                          std::max(0.0, ry - extent));
    p_painter->setRenderHint(QPainter::Antialiasing, true);
    p_painter->fillPath(inside, QColor::fromRgba(qUnpremultiply(m_tile.pixel(band, band))));
    p_painter->restore();
}

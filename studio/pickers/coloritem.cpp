/*
 * Renders a hue by saturation field once into a pixmap, then paints a cross over it at the marked
 * point. A press is converted to hue and saturation, stored through mark and then announced with
 * itemClicked, so the receiver reads the new values from the item. Hue falls from left to right
 * and saturation from top to bottom.
 */
#include "coloritem.h"

#include <QCursor>
#include <QGraphicsSceneMouseEvent>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>

// Both sides must be at least 2, since w - 1 and h - 1 are divisors.
ColorItem::ColorItem(const QSize &p_size, QGraphicsItem *p_parent) : QGraphicsPixmapItem(p_parent), m_fieldSize(p_size)
{
    const int w = p_size.width(), h = p_size.height();
    QImage image(p_size, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y) {
        const int saturation = 255 - (255 * y) / (h - 1);
        for (int x = 0; x < w; ++x) {
            const int hue = 360 - (360 * x) / (w - 1);
            // Column 0 yields hue 360, outside the 0 to 359 that fromHsv takes, so it wraps to 0.
            image.setPixel(x, y, QColor::fromHsv(hue % 360, saturation, 200).rgb());
        }
    }
    setPixmap(QPixmap::fromImage(image));
    setCursor(Qt::ArrowCursor);
}

void ColorItem::mark(int p_hue, int p_saturation)
{
    m_hue = std::clamp(p_hue, 0, 359);
    m_saturation = std::clamp(p_saturation, 0, 255);
    update();
}

QPoint ColorItem::markerPos() const
{
    // In a 280 by 250 field, hue 180 gives x = 180 * 279 / 360 = 139, and saturation 0 gives the
    // bottom row, 249.
    return QPoint(((360 - m_hue) * (m_fieldSize.width() - 1)) / 360,
                  ((255 - m_saturation) * (m_fieldSize.height() - 1)) / 255);
}

QRectF ColorItem::boundingRect() const
{
    return QRectF(QPointF(0, 0), m_fieldSize);
}

void ColorItem::paint(QPainter *p_painter, const QStyleOptionGraphicsItem *p_option, QWidget *p_widget)
{
    QGraphicsPixmapItem::paint(p_painter, p_option, p_widget);
    if (!m_showMarker)
        return;
    const QPoint at = markerPos();
    p_painter->fillRect(QRect(at.x() - 9, at.y(), 20, 2), Qt::black);
    p_painter->fillRect(QRect(at.x(), at.y() - 9, 2, 20), Qt::black);
}

void ColorItem::mousePressEvent(QGraphicsSceneMouseEvent *p_event)
{
    const int x = int(std::lround(p_event->pos().x()));
    const int y = int(std::lround(p_event->pos().y()));
    // Rounding can yield x = 280 in a 280 px wide field, which computes to 360 - 361 = -1; the
    // clamp makes it 0.
    const int hue = std::clamp(360 - (x * 360) / (m_fieldSize.width() - 1), 0, 359);
    const int saturation = std::clamp(255 - (y * 255) / (m_fieldSize.height() - 1), 0, 255);
    if (hue != m_hue || saturation != m_saturation)
        mark(hue, saturation);
    p_event->accept();
    emit itemClicked(this);
}

/*
 * Draws the parts of a dropdown cell: a coloured tile, a picture and a line of text, each in a box
 * from (0, 0) to a given size. The base item keeps that size and tells the scene when it changes.
 * The tile and the text paint from it, while the picture is a child item fitted to it. Loading and
 * resizing both do that fitting, so they can come in either order.
 */
#include "itembase.h"

#include "svgitem.h"

#include <QFontMetrics>
#include <QGraphicsPixmapItem>
#include <QPainter>

namespace items {

ItemBase::ItemBase(QGraphicsItem *p_parent)
    : QGraphicsItem(p_parent)
{
}

void ItemBase::setSize(const QSize &p_size)
{
    // Must come before m_size changes, because the scene still files the item under its old
    // bounding rectangle.
    prepareGeometryChange();
    m_size = p_size;
    update();
}

QRectF ItemBase::boundingRect() const
{
    return QRectF(QPointF(0, 0), m_size);
}

void ItemBase::paint(QPainter *, const QStyleOptionGraphicsItem *, QWidget *) {}

ColorItem::ColorItem(const QColor &p_color, QGraphicsItem *p_parent)
    : ItemBase(p_parent), m_color(p_color)
{
}

void ColorItem::paint(QPainter *p_painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    p_painter->setPen(Qt::transparent);
    p_painter->setBrush(m_color);
    p_painter->setRenderHint(QPainter::Antialiasing, true);
    // The inset of 2 on each side turns a 10 x 10 item into a 6 x 6 tile.
    p_painter->drawRoundedRect(boundingRect().adjusted(2, 2, -2, -2), 4, 4);
}

ImageItem::ImageItem(const QString &p_path, QGraphicsItem *p_parent)
    : ItemBase(p_parent)
{
    if (!p_path.isEmpty())
        load(p_path);
}

void ImageItem::load(const QString &p_path)
{
    m_path = p_path;
    // At most one of the two children may exist, so both go before the path's ending picks the new
    // one.
    delete m_svg;
    m_svg = nullptr;
    delete m_pixmap;
    m_pixmap = nullptr;
    if (p_path.endsWith(QLatin1String(".svg"))) {
        m_svg = new SvgItem(p_path, this);
        m_svg->setSize(m_size);
    } else {
        m_pixmap = new QGraphicsPixmapItem(QPixmap(p_path), this);
        rescalePixmap();
    }
    update();
}

void ImageItem::rescalePixmap()
{
    // A pixmap that failed to load is null and has zero width and height, which the ratios below
    // would divide by.
    if (!m_pixmap || m_pixmap->pixmap().isNull())
        return;
    const QSize image = m_pixmap->pixmap().size();
    // The smaller ratio keeps the proportions and the whole picture inside: a 40 x 20 image in a
    // 10 x 10 box gets min(0.5, 0.25) = 0.25 and shows as 10 x 5.
    m_pixmap->setScale(qMin(qreal(m_size.height()) / image.height(), qreal(m_size.width()) / image.width()));
}

void ImageItem::setSize(const QSize &p_size)
{
    if (m_svg)
        m_svg->setSize(p_size);
    // Stores the size first, since rescalePixmap reads m_size.
    ItemBase::setSize(p_size);
    rescalePixmap();
}

TextItem::TextItem(const QString &p_text, QGraphicsItem *p_parent)
    : ItemBase(p_parent), m_text(p_text)
{
}

void TextItem::paint(QPainter *p_painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    if (m_text.isEmpty())
        return;
    p_painter->setPen(QPen(m_color, 1));
    p_painter->setFont(m_font);
    const QSize textSize = QFontMetrics(m_font).size(Qt::TextSingleLine, m_text);
    const QRectF rect(m_size.width() / 2.0 - textSize.width() / 2.0, m_size.height() / 2.0 - textSize.height() / 2.0,
                      textSize.width(), textSize.height());
    p_painter->drawText(rect, Qt::AlignCenter, m_text);
}

} // namespace items

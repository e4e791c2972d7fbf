/*
 * Shows an SVG file as a child picture inside a clipping frame. setSvg() swaps the picture and
 * setSize() sets the box; both end in fitSvg(), so they can be called in either order. Parsed
 * files stay in one cache shared by all items, and the item itself paints nothing.
 */
#include "svgitem.h"

#include <QApplication>
#include <QFile>
#include <QHash>
#include <QSvgRenderer>
#include <QGraphicsRectItem>
#include <QGraphicsSvgItem>
#include <QPen>
#include <QTransform>

// One parsed picture per path, shared by every item that shows it. A missing
// picture leaves the item empty rather than logging a load failure.
QSvgRenderer *SvgItem::sharedRenderer(const QString &p_path)
{
    static QHash<QString, QSvgRenderer *> renderers;
    auto it = renderers.constFind(p_path);
    if (it != renderers.constEnd())
        return it.value();
    QSvgRenderer *renderer = nullptr;
    if (QFile::exists(p_path)) {
        // qApp is the parent, so the renderer outlives the single items that share it.
        renderer = new QSvgRenderer(p_path, qApp);
        if (!renderer->isValid()) {
            delete renderer;
            renderer = nullptr;
        }
    }
    // A path that failed is stored as null too, so it is not tried again later.
    renderers.insert(p_path, renderer);
    return renderer;
}

SvgItem::SvgItem(const QString &p_path, QGraphicsItem *p_parent)
    : QGraphicsObject(p_parent)
{
    m_frame = new QGraphicsRectItem(this);
    m_frame->setPen(Qt::NoPen);
    m_frame->setBrush(Qt::NoBrush);
    m_frame->setFlag(QGraphicsItem::ItemClipsChildrenToShape, true);
    if (!p_path.isEmpty())
        setSvg(p_path);
}

void SvgItem::setSvg(const QString &p_path)
{
    // Only the picture item is deleted; the renderer stays in the cache for other items.
    delete m_picture;
    m_picture = nullptr;
    if (QSvgRenderer *renderer = sharedRenderer(p_path)) {
        m_picture = new QGraphicsSvgItem(m_frame);
        m_picture->setSharedRenderer(renderer);
    }
    fitSvg();
    update();
}

void SvgItem::setSize(const QSize &p_size)
{
    prepareGeometryChange();
    m_size = p_size;
    fitSvg();
}

QRectF SvgItem::boundingRect() const
{
    if (!m_size.isEmpty())
        return QRectF(QPointF(0, 0), m_size);
    // Until a size is set, the item is as large as the picture itself.
    if (m_picture)
        return QRectF(QPointF(0, 0), m_picture->boundingRect().size().toSize());
    return QRectF();
}

void SvgItem::paint(QPainter *, const QStyleOptionGraphicsItem *, QWidget *) {}

void SvgItem::fitSvg()
{
    if (!m_picture)
        return;
    const QSize s = m_size;
    const QSize p = m_picture->boundingRect().size().toSize();
    if (s.isEmpty() || p.isEmpty())
        return;
    // The smaller ratio keeps the whole picture inside the box. A 40x20 picture in a 30x30 box
    // gets min(1.5, 0.75) = 0.75, becomes 30x15 and is placed at (0, 7.5).
    const qreal scale = qMin(qreal(s.height()) / p.height(), qreal(s.width()) / p.width());
    m_picture->setScale(scale);
    const QRect scaled = QTransform::fromScale(scale, scale).mapRect(QRect(QPoint(0, 0), p));
    m_picture->setPos(s.width() / 2.0 - scaled.width() / 2.0, s.height() / 2.0 - scaled.height() / 2.0);
    m_frame->setRect(0, 0, s.width(), s.height());
}

#include "itemutil.h"

#include <QGraphicsEffect>
#include <QGraphicsItem>
#include <QPainter>

namespace {

// Draws its source unchanged; installed only to reach the source pixmap.
class GrabHandle : public QGraphicsEffect
{
public:
    // The source pixmap of any effect, through the protected accessor.
    static QPixmap grab(QGraphicsEffect *p_effect)
    {
        using Accessor = QPixmap (QGraphicsEffect::*)(Qt::CoordinateSystem, QPoint *,
                                                       QGraphicsEffect::PixmapPadMode) const;
        const Accessor sourcePixmap = &GrabHandle::sourcePixmap;
        // Device coordinates exist only while a view paints; outside of that the
        // item's own coordinates give the same picture at scale 1.
        QPoint offset;
        return (p_effect->*sourcePixmap)(Qt::LogicalCoordinates, &offset,
                                         QGraphicsEffect::PadToEffectiveBoundingRect);
    }

protected:
    void draw(QPainter *p_painter) override { drawSource(p_painter); }
};

} // namespace

QPixmap ItemUtil::grabPixmapFromItem(QGraphicsItem *p_item)
{
    if (!p_item)
        return QPixmap();
    // Installing another effect would delete the item's own, so an item that
    // already has one is grabbed through it.
    if (QGraphicsEffect *own = p_item->graphicsEffect())
        return GrabHandle::grab(own);
    auto *handle = new GrabHandle();
    p_item->setGraphicsEffect(handle);
    const QPixmap pixmap = GrabHandle::grab(handle);
    p_item->setGraphicsEffect(nullptr);
    return pixmap;
}

/*
 * Turns canvas items into pixmaps in two ways. itemPixmapScaled renders the item within its own
 * scene and then scales the picture, while commentPixmap and renderBlockPixmap draw a temporary
 * copy in a separate kept scene, so the original stays where it is. Sizes follow the transform of
 * the first view on the original's scene, or no scaling when there is none. Each copy is deleted
 * before its function returns, so the next picture does not show it.
 */
#include "palettepixmaps.h"

#include "blockjson.h"
#include "tesseracomment.h"
#include "zvblockbase.h"

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPainter>
#include <QStyleOptionGraphicsItem>

namespace {

QTransform viewTransform(const QGraphicsItem *p_item)
{
    if (p_item && p_item->scene() && !p_item->scene()->views().isEmpty())
        return p_item->scene()->views().first()->transform();
    return QTransform();
}

// Renders the item and everything below it at its own scale into a transparent picture.
QPixmap renderItem(QGraphicsItem *p_item)
{
    const QRectF bounds = p_item->boundingRect() | p_item->childrenBoundingRect();
    QPixmap pixmap(bounds.size().toSize().expandedTo(QSize(1, 1)));
    pixmap.fill(Qt::transparent);
    // An item outside any scene cannot be rendered this way and gives a transparent picture of its
    // size.
    if (!p_item->scene()) {
        return pixmap;
    }
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF source = p_item->mapRectToScene(bounds);
    const bool visible = p_item->isVisible();
    // Rendering skips hidden items, so the item is shown for the moment and then put back as it
    // was.
    p_item->setVisible(true);
    p_item->scene()->render(&painter, QRectF(QPointF(0, 0), bounds.size()), source);
    p_item->setVisible(visible);
    return pixmap;
}

// There are two scenes: index 0 for comments and 1 for blocks. Other values would run past the
// array.
QGraphicsScene &keptScene(int p_which)
{
    // Kept for the whole run, never destroyed after the application object.
    static QGraphicsScene *scenes = new QGraphicsScene[2];
    return scenes[p_which];
}

// Rounds the transformed size and keeps it at least 1 by 1, since a painter cannot work on an
// empty pixmap. A size of 100.4 by 20 at scale 1.5 becomes 151 by 30.
QSize mappedSize(const QSizeF &p_size, const QTransform &p_transform)
{
    return p_transform.mapRect(QRectF(QPointF(0, 0), p_size)).size().toSize().expandedTo(QSize(1, 1));
}

} // namespace

QPixmap itemPixmapScaled(QGraphicsItem *p_item)
{
    if (!p_item)
        return QPixmap();
    const QPixmap pixmap = renderItem(p_item);
    const QRectF bounds = p_item->boundingRect() | p_item->childrenBoundingRect();
    const QSize target = mappedSize(bounds.size(), viewTransform(p_item));
    return pixmap.scaled(target, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

QPixmap commentPixmap(TesseraComment *p_comment)
{
    if (!p_comment)
        return QPixmap();
    TesseraComment *copy = TesseraComment::fromJsonText(p_comment->toJsonText());
    if (!copy)
        return QPixmap();
    QGraphicsScene &scene = keptScene(0);
    scene.addItem(copy);
    copy->setPos(2, 2);
    // The extra 5 units take up the copy's offset of 2 and leave 3 at the far edges when the
    // bounding rect starts at the origin.
    const QSizeF size = p_comment->boundingRect().size() + QSizeF(5, 5);
    QPixmap pixmap(mappedSize(size, viewTransform(p_comment)));
    pixmap.fill(Qt::transparent);
    {
        // The inner scope ends the painter before the copy is deleted and the pixmap returned.
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        // An empty target rect makes render fill the whole pixmap.
        scene.render(&painter, QRectF(), QRectF(QPointF(0, 0), size), Qt::KeepAspectRatio);
    }
    delete copy;
    return pixmap;
}

QPixmap renderBlockPixmap(ZVBlockBase *p_block, const QRectF &p_sceneRect)
{
    if (!p_block)
        return QPixmap();
    // Fresh ids: the copy must not take over the original's registry entry.
    ZVBlockBase *copy = cloneBlockStack(p_block);
    if (!copy)
        return QPixmap();
    QGraphicsScene &scene = keptScene(1);
    scene.addItem(copy);
    // Only the top of p_sceneRect counts. A top of -10 puts the copy at y 12, so what reaches
    // above its origin still falls inside the picture.
    copy->setPos(2, 2 - p_sceneRect.top());
    copy->fixStackLayout();
    const QSizeF size = p_block->stackRect().size() + QSizeF(5, 5);
    QPixmap pixmap(mappedSize(size, viewTransform(p_block)));
    pixmap.fill(Qt::transparent);
    {
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        scene.render(&painter, QRectF(), QRectF(QPointF(0, 0), size), Qt::KeepAspectRatio);
    }
    delete copy;
    return pixmap;
}

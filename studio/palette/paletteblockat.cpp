/*
 * Searches the items under a point from the top down and returns the first one that is a block, so
 * other items lying over a block do not hide it.
 */
#include "paletteblockat.h"

#include "zvblockbase.h"

#include <QGraphicsScene>
#include <QGraphicsView>

ZVBlockBase *paletteBlockAt(QGraphicsView *p_view, const QPoint &p_viewPos)
{
    if (!p_view || !p_view->scene())
        return nullptr;
    const QPointF scenePos = p_view->mapToScene(p_viewPos);
    // The view's transform is needed to hit items that ignore transformations at their drawn size.
    for (QGraphicsItem *item : p_view->scene()->items(scenePos, Qt::IntersectsItemShape, Qt::DescendingOrder,
                                                      p_view->transform()))
        if (auto *block = dynamic_cast<ZVBlockBase *>(item))
            return block;
    return nullptr;
}

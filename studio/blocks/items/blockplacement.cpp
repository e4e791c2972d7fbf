/*
 * Moves blocks to new parents while keeping them where they are seen. An item's position is
 * relative to its parent, and setParentItem keeps the numbers while their meaning changes, so the
 * old place is read before the parent changes.
 */
#include "blockplacement.h"

#include "scriptcanvashooks.h"
#include "zvblockbase.h"
#include "zvblockshapebase.h"

#include <QGraphicsScene>
#include <QGraphicsView>

void BlockPlacement::putAbove(ZVBlockBase *p_block, ZVBlockBase *p_stackTop)
{
    QGraphicsItem *holder = p_block->parentItem();
    const QPointF here = p_block->pos();
    const qreal h = p_stackTop->boundingRect().height();
    // A first estimate with an overlap of 5: a block at y = 100 under a top block 40 high puts
    // that block at 65.
    p_stackTop->setPos(here.x(), here.y() - h + 5);
    p_stackTop->setParentItem(holder);
    p_stackTop->bottomBlock()->setNextBlock(p_block);
    // The joined layout decides where this block sits (whole-pixel heights, the rest of a
    // longer stack); shift the stack so this block stays where the drop indicator showed it.
    const QPointF now = holder ? holder->mapFromItem(p_block, QPointF()) : p_block->mapToScene(QPointF());
    // Both points are in the holder's coordinates, or the scene's without a holder. If the block
    // moved from y = 100 to 130, the stack goes up by 30.
    p_stackTop->setPos(p_stackTop->pos() + here - now);
}

void BlockPlacement::wrapIn(ZVBlockBase *p_block, ZVBlockBase *p_cBlock)
{
    const QPointF here = p_block->pos();
    const int mouthTop = p_cBlock->outline() ? p_cBlock->outline()->mouthTop() : 0;
    // Puts the mouth where the block stands: with y = 100 and a mouth top of 30 the wrapping block
    // goes to 70.
    p_cBlock->setPos(here.x() - 15, here.y() - mouthTop);
    // Must come before the next line, after which the block's parent is the wrapping block itself.
    p_cBlock->setParentItem(p_block->parentItem());
    p_block->setParentItem(p_cBlock);
    p_cBlock->m_subStack1 = p_block;
    p_cBlock->fixStackLayout();
}

void BlockPlacement::placeBeside(ZVBlockBase *p_beside, ZVBlockBase *p_loose, QGraphicsView *p_canvas)
{
    const QRectF besideRect = p_beside->boundingRect();
    const QRectF looseRect = p_loose->boundingRect();
    const QPointF scenePoint = p_beside->mapToScene(
        QPointF(besideRect.width() + 5, (besideRect.height() - looseRect.height()) / 2));
    p_loose->setParentItem(nullptr);
    if (p_canvas && p_canvas->scene() && p_loose->scene() != p_canvas->scene())
        p_canvas->scene()->addItem(p_loose);
    p_loose->setPos(scenePoint);
    if (ScriptCanvasHooks *canvas = ScriptCanvasHooks::of(p_loose))
        canvas->attachItem(p_loose);
}

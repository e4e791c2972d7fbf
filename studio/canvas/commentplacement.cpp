/*
 * Attaches a comment to its owner block if that still exists, in which case p_pos goes unused;
 * otherwise places it on the canvas.
 */
#include "commentplacement.h"

#include "blockcommandhelpers.h"
#include "tesseracomment.h"
#include "zvblockbase.h"

void placeComment(ScriptsPane *p_canvas, TesseraComment *p_comment, const QString &p_ownerId, const QPoint &p_pos)
{
    if (ZVBlockBase *owner = findBlock(p_ownerId)) {
        p_comment->setBlock(owner);
        return;
    }
    p_comment->detachFromBlock();
    p_comment->setPos(p_pos);
    attachToCanvas(p_canvas, p_comment);
    p_comment->updateAttachment();
}

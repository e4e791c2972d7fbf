/*
 * Moves a comment between two placements, each an owner block id and a position, as an undoable
 * step. redo() and undo() differ only in which placement they hand to apply(), which finds the
 * comment by id and does nothing if it is gone.
 */
#include "commentmovecommand.h"

#include "commentplacement.h"
#include "scriptspane.h"
#include "tesseracomment.h"
#include "zvblockbase.h"

// The new owner is read from the comment here, so it must already be attached or detached.
CommentMoveCommand::CommentMoveCommand(ScriptsPane *p_canvas, TesseraComment *p_comment, int p_newX, int p_newY,
                                       QUndoCommand *p_parent)
    : BaseUndoCommand(QStringLiteral("comment_move"), -1, p_parent), m_commentId(p_comment->commentId()),
      m_originOwnerId(p_comment->originBlockId()), m_originX(p_comment->originPos().x()),
      m_originY(p_comment->originPos().y()), m_newOwnerId(p_comment->block() ? p_comment->block()->id() : QString()),
      m_newX(p_newX), m_newY(p_newY)
{
    m_canvas = p_canvas;
}

void CommentMoveCommand::redo()
{
    apply(m_newOwnerId, m_newX, m_newY);
}

void CommentMoveCommand::undo()
{
    apply(m_originOwnerId, m_originX, m_originY);
}

void CommentMoveCommand::apply(const QString &p_ownerId, int p_x, int p_y) const
{
    TesseraComment *comment = TesseraComment::commentById(m_commentId);
    if (!comment)
        return;
    placeComment(m_canvas, comment, p_ownerId, QPoint(p_x, p_y));
    if (m_canvas)
        m_canvas->updateComments();
    if (m_canvas)
        m_canvas->notifyScriptsChanged();
}

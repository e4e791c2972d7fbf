/*
 * Removes a comment as an undoable step. Owner and position come from the origin the comment
 * recorded when its drag began, so undo() works from there and not from where it was dropped. The
 * JSON is taken at construction, while the comment still exists.
 */
#include "commentdeletecommand.h"

#include "commentplacement.h"
#include "scriptspane.h"
#include "tesseracomment.h"

CommentDeleteCommand::CommentDeleteCommand(ScriptsPane *p_canvas, TesseraComment *p_comment, QUndoCommand *p_parent)
    : BaseUndoCommand(QStringLiteral("comment_delete"), -1, p_parent), m_commentId(p_comment->commentId()),
      m_ownerId(p_comment->originBlockId()), m_x(p_comment->originPos().x()), m_y(p_comment->originPos().y()),
      m_json(p_comment->toJsonText())
{
    m_canvas = p_canvas;
}

void CommentDeleteCommand::redo()
{
    delete TesseraComment::commentById(m_commentId);
    if (m_canvas)
        m_canvas->refreshItemLists();
    if (m_canvas)
        m_canvas->notifyScriptsChanged();
}

void CommentDeleteCommand::undo()
{
    TesseraComment *comment = TesseraComment::fromJsonText(m_json);
    if (!comment)
        return;
    // The old id is needed for the next redo() to find the rebuilt comment.
    comment->setCommentId(m_commentId);
    comment->focusEditor();
    placeComment(m_canvas, comment, m_ownerId, QPoint(m_x, m_y));
    if (m_canvas)
        m_canvas->updateComments();
    if (m_canvas)
        m_canvas->notifyScriptsChanged();
}

/*
 * Puts a new comment on the canvas as an undoable step. The first redo() places the object the
 * caller made and saves it as JSON; undo() deletes it, and a later redo() rebuilds it from the
 * JSON under its old id, by which undo() finds it.
 */
#include "commentcreatecommand.h"

#include "commentplacement.h"
#include "scriptspane.h"
#include "tesseracomment.h"
#include "zvblockbase.h"

CommentCreateCommand::CommentCreateCommand(ScriptsPane *p_canvas, TesseraComment *p_comment, int p_x, int p_y,
                                           QUndoCommand *p_parent)
    : BaseUndoCommand(QStringLiteral("comment_create"), -1, p_parent), m_commentId(p_comment->commentId()),
      m_ownerId(p_comment->block() ? p_comment->block()->id() : QString()), m_x(p_x), m_y(p_y), m_comment(p_comment)
{
    m_canvas = p_canvas;
}

void CommentCreateCommand::redo()
{
    TesseraComment *comment = m_comment;
    if (comment) {
        m_json = comment->toJsonText();
    } else {
        comment = TesseraComment::fromJsonText(m_json);
        if (!comment)
            return;
        comment->setCommentId(m_commentId);
    }
    placeComment(m_canvas, comment, m_ownerId, QPoint(m_x, m_y));
    if (m_canvas)
        m_canvas->updateComments();
    comment->focusEditor();
    if (m_canvas)
        m_canvas->notifyScriptsChanged();
}

void CommentCreateCommand::undo()
{
    delete TesseraComment::commentById(m_commentId);
    // With the pointer cleared, the next redo() takes the JSON branch instead of touching the
    // deleted object.
    m_comment = nullptr;
    if (m_canvas)
        m_canvas->notifyScriptsChanged();
}

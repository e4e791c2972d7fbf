/*
 * Switches a comment between its old and new text, cursor included, on undo and redo. Both go
 * through apply(), and the texts, the cursors and the comment's id are handed to the TextEditMerge
 * base.
 */
#include "commenteditcommand.h"

#include "scriptspane.h"
#include "tesseracomment.h"

CommentEditCommand::CommentEditCommand(ScriptsPane *p_canvas, const QString &p_commentId, const QString &p_oldText,
                                       int p_oldCursor, const QString &p_newText, int p_newCursor,
                                       QUndoCommand *p_parent)
    : TextEditMerge(QStringLiteral("comment_edit"), kMergeId, p_commentId, p_oldText, p_oldCursor, p_newText,
                    p_newCursor, p_parent)
{
    m_canvas = p_canvas;
}

void CommentEditCommand::redo()
{
    apply(m_newText, m_newCursor);
}

void CommentEditCommand::undo()
{
    apply(m_oldText, m_oldCursor);
}

void CommentEditCommand::apply(const QString &p_text, int p_cursor) const
{
    // Looked up by id each time, since undoing a deletion makes a new object.
    TesseraComment *comment = TesseraComment::commentById(m_itemId);
    if (!comment)
        return;
    comment->setContentText(p_text, p_cursor);
    if (m_canvas)
        m_canvas->notifyScriptsChanged();
}

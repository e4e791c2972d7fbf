/*
 * Turns an edit made in a block item into a new undo command for the factory's canvas. The methods
 * only construct and return: no parent is passed, so the caller owns the result until it hands it
 * to an undo stack. Items are named by id, not by pointer. The order of the values differs between
 * the groups: argument edits take the new value first, while code, size and comment edits take the
 * old one first.
 */
#include "canvascommandfactory.h"

#include "blockargbooleditcommand.h"
#include "blockargeditcommand.h"
#include "blockargtexteditcommand.h"
#include "ccodeeditcommand.h"
#include "ccoderesizecommand.h"
#include "commenteditcommand.h"

QUndoCommand *CanvasCommandFactory::argTextEdit(const QString &p_blockId, int p_index, const QString &p_newValue,
                                                int p_newPos, const QString &p_oldValue, int p_oldPos)
{
    return new BlockArgTextEditCommand(m_canvas, p_blockId, p_index, p_newValue, p_newPos, p_oldValue, p_oldPos);
}

QUndoCommand *CanvasCommandFactory::argBoolEdit(const QString &p_blockId, int p_index, bool p_newValue,
                                                bool p_oldValue)
{
    return new BlockArgBoolEditCommand(m_canvas, p_blockId, p_index, p_newValue, p_oldValue);
}

QUndoCommand *CanvasCommandFactory::argEdit(const QString &p_blockId, int p_index, const QString &p_newValue,
                                            const QString &p_oldValue)
{
    return new BlockArgEditCommand(m_canvas, p_blockId, p_index, p_newValue, p_oldValue);
}

// Both texts are strings and both positions ints, so swapped pairs would still compile and make
// redo() write the old text.
QUndoCommand *CanvasCommandFactory::codeEdit(const QString &p_blockId, const QString &p_oldText, int p_oldPos,
                                             const QString &p_newText, int p_newPos)
{
    return new CCodeEditCommand(m_canvas, p_blockId, p_oldText, p_oldPos, p_newText, p_newPos);
}

QUndoCommand *CanvasCommandFactory::codeResize(const QString &p_blockId, const QSizeF &p_oldSize,
                                               const QSizeF &p_newSize)
{
    return new CCodeResizeCommand(m_canvas, p_blockId, p_oldSize, p_newSize);
}

QUndoCommand *CanvasCommandFactory::commentEdit(const QString &p_commentId, const QString &p_oldText, int p_oldPos,
                                                const QString &p_newText, int p_newPos)
{
    return new CommentEditCommand(m_canvas, p_commentId, p_oldText, p_oldPos, p_newText, p_newPos);
}

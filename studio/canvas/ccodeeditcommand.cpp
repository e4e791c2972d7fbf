/*
 * Sets a code block's text and cursor to the new pair on redo and the old pair on undo. Both go
 * through apply(), which changes the block and then notifies the canvas.
 */
#include "ccodeeditcommand.h"

#include "blockcommandhelpers.h"
#include "scriptspane.h"
#include "zvblockbase.h"

CCodeEditCommand::CCodeEditCommand(ScriptsPane *p_canvas, const QString &p_blockId, const QString &p_oldText,
                                   int p_oldCursor, const QString &p_newText, int p_newCursor, QUndoCommand *p_parent)
    : TextEditMerge(QStringLiteral("ccode_edit"), kMergeId, p_blockId, p_oldText, p_oldCursor, p_newText, p_newCursor,
                    p_parent)
{
    m_canvas = p_canvas;
}

void CCodeEditCommand::redo()
{
    apply(m_newText, m_newCursor);
}

void CCodeEditCommand::undo()
{
    apply(m_oldText, m_oldCursor);
}

void CCodeEditCommand::apply(const QString &p_text, int p_cursor) const
{
    // Looked up by id each time, since a stack may have been rebuilt under the same ids. Without a
    // match nothing changes.
    ZVBlockBase *block = findBlock(m_itemId);
    if (!block)
        return;
    block->setRawCodeText(p_text, p_cursor);
    if (m_canvas)
        m_canvas->notifyScriptsChanged();
}

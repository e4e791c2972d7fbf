/*
 * Switches a code block between two stored sizes, the new one on redo and the old one on undo, and
 * notifies the canvas after each change.
 */
#include "ccoderesizecommand.h"

#include "blockcommandhelpers.h"
#include "scriptspane.h"
#include "zvblockbase.h"

CCodeResizeCommand::CCodeResizeCommand(ScriptsPane *p_canvas, const QString &p_blockId, const QSizeF &p_oldSize,
                                       const QSizeF &p_newSize, QUndoCommand *p_parent)
    : BaseUndoCommand(QStringLiteral("ccode_resize"), -1, p_parent), m_blockId(p_blockId), m_oldSize(p_oldSize),
      m_newSize(p_newSize)
{
    m_canvas = p_canvas;
}

void CCodeResizeCommand::redo()
{
    apply(m_newSize);
}

void CCodeResizeCommand::undo()
{
    apply(m_oldSize);
}

void CCodeResizeCommand::apply(const QSizeF &p_size) const
{
    // The id is resolved at every run; a block that is not found ends the step without a
    // notification.
    ZVBlockBase *block = findBlock(m_blockId);
    if (!block)
        return;
    block->setRawCodeSize(p_size);
    if (m_canvas)
        m_canvas->notifyScriptsChanged();
}

/*
 * Undoable change of a yes-or-no slot: redo and undo both go through apply, with the new or the
 * old value.
 */
#include "blockargbooleditcommand.h"

#include "blockcommandhelpers.h"
#include "scriptspane.h"
#include "zvblockbase.h"

BlockArgBoolEditCommand::BlockArgBoolEditCommand(ScriptsPane *p_canvas, const QString &p_blockId, int p_argIndex,
                                                 bool p_newValue, bool p_oldValue, QUndoCommand *p_parent)
    : BaseUndoCommand(QStringLiteral("blockarg_booledit"), -1, p_parent), m_blockId(p_blockId), m_argIndex(p_argIndex),
      m_newValue(p_newValue), m_oldValue(p_oldValue)
{
    // The canvas pointer is inherited, so it can't stand in the initialiser list.
    m_canvas = p_canvas;
}

void BlockArgBoolEditCommand::redo()
{
    apply(m_newValue);
}

void BlockArgBoolEditCommand::undo()
{
    apply(m_oldValue);
}

void BlockArgBoolEditCommand::apply(bool p_value) const
{
    ZVBlockBase *block = findBlock(m_blockId);
    // A block that no longer exists turns the step into a no-op.
    if (!block)
        return;
    block->setArgValue(m_argIndex, p_value);
    if (m_canvas)
        m_canvas->notifyScriptsChanged();
}

/*
 * Undoable typing in a slot: it restores text and cursor together and lets neighbouring keystrokes
 * merge.
 */
#include "blockargtexteditcommand.h"

#include "blockargbase.h"
#include "blockcommandhelpers.h"
#include "zvblockbase.h"

// The base class takes the old text and cursor before the new ones, the reverse of this
// constructor. Both pairs have the same types, so a swap would still compile.
BlockArgTextEditCommand::BlockArgTextEditCommand(ScriptsPane *p_canvas, const QString &p_blockId, int p_argIndex,
                                                 const QString &p_newText, int p_newCursor, const QString &p_oldText,
                                                 int p_oldCursor, QUndoCommand *p_parent)
    : TextEditMerge(QStringLiteral("blockarg_edit"), kMergeId, p_blockId, p_oldText, p_oldCursor, p_newText,
                    p_newCursor, p_parent),
      m_argIndex(p_argIndex)
{
    m_canvas = p_canvas;
}

void BlockArgTextEditCommand::redo()
{
    apply(m_newText, m_newCursor);
}

void BlockArgTextEditCommand::undo()
{
    apply(m_oldText, m_oldCursor);
}

void BlockArgTextEditCommand::apply(const QString &p_text, int p_cursor) const
{
    ZVBlockBase *block = findBlock(m_itemId);
    if (!block)
        return;
    // The text goes in before editing starts, because the cursor position counts in that text.
    block->setArgValue(m_argIndex, p_text);
    if (BlockArgBase *slot = block->argAt(m_argIndex))
        slot->startEditing(p_cursor);
}

// The slot is compared before the base merge, so typing in slot 1 never merges into a step for
// slot 0.
bool BlockArgTextEditCommand::mergeWith(const QUndoCommand *p_other)
{
    auto *other = dynamic_cast<const BlockArgTextEditCommand *>(p_other);
    return other && other->m_argIndex == m_argIndex && TextEditMerge::mergeWith(p_other);
}

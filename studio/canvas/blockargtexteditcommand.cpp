#include "blockargtexteditcommand.h"

#include "blockargbase.h"
#include "blockcommandhelpers.h"
#include "zvblockbase.h"

BlockArgTextEditCommand::BlockArgTextEditCommand(const QString &p_blockId, int p_argIndex, const QString &p_newText,
                                                 int p_newCursor, const QString &p_oldText, int p_oldCursor,
                                                 QUndoCommand *p_parent)
    : BaseUndoCommand(QStringLiteral("blockarg_edit"), kMergeId, p_parent), m_blockId(p_blockId),
      m_argIndex(p_argIndex), m_newCursor(p_newCursor), m_newText(p_newText), m_oldCursor(p_oldCursor),
      m_oldText(p_oldText)
{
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
    ZVBlockBase *block = findBlock(m_blockId);
    if (!block)
        return;
    block->setArgValue(m_argIndex, p_text);
    if (BlockArgBase *slot = block->argAt(m_argIndex))
        slot->startEditing(p_cursor);
}

bool BlockArgTextEditCommand::mergeWith(const QUndoCommand *p_other)
{
    auto *other = dynamic_cast<const BlockArgTextEditCommand *>(p_other);
    if (!other || other->id() != id() || other->m_blockId != m_blockId || other->m_argIndex != m_argIndex)
        return false;
    m_newText = other->m_newText;
    m_newCursor = other->m_newCursor;
    return true;
}

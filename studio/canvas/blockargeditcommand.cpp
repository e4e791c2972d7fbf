/*
 * Undoable change of a slot's text value that can also be written to JSON and read back. Redo and
 * undo share apply, which looks the block up by id on each run.
 */
#include "blockargeditcommand.h"

#include "blockcommandhelpers.h"
#include "scriptspane.h"
#include "zvblockbase.h"

BlockArgEditCommand::BlockArgEditCommand(ScriptsPane *p_canvas, const QString &p_blockId, int p_argIndex,
                                         const QString &p_newValue, const QString &p_oldValue, QUndoCommand *p_parent)
    : BaseUndoCommand(QStringLiteral("blockarg_edit"), -1, p_parent), m_blockId(p_blockId), m_argIndex(p_argIndex),
      m_newValue(p_newValue), m_oldValue(p_oldValue)
{
    m_canvas = p_canvas;
}

void BlockArgEditCommand::redo()
{
    apply(m_newValue);
}

void BlockArgEditCommand::undo()
{
    apply(m_oldValue);
}

void BlockArgEditCommand::apply(const QString &p_value) const
{
    ZVBlockBase *block = findBlock(m_blockId);
    // When the id finds no block, neither the value nor the canvas is touched.
    if (!block)
        return;
    block->setArgValue(m_argIndex, p_value);
    if (m_canvas)
        m_canvas->notifyScriptsChanged();
}

// The keys must stay the same as in toJson. A missing text reads as an empty string and a missing
// "arg_pos" as 0, which is the first slot.
void BlockArgEditCommand::fromJson(const QJsonObject &p_object)
{
    BaseUndoCommand::fromJson(p_object);
    m_blockId = p_object.value(QStringLiteral("blockId")).toString();
    m_argIndex = p_object.value(QStringLiteral("arg_pos")).toInt();
    m_newValue = p_object.value(QStringLiteral("new_value")).toString();
    m_oldValue = p_object.value(QStringLiteral("origin_value")).toString();
}

void BlockArgEditCommand::toJson(QJsonObject &p_object) const
{
    BaseUndoCommand::toJson(p_object);
    // The key "arg_pos" holds m_argIndex, and "origin_value" holds the old value.
    p_object.insert(QStringLiteral("blockId"), m_blockId);
    p_object.insert(QStringLiteral("arg_pos"), m_argIndex);
    p_object.insert(QStringLiteral("new_value"), m_newValue);
    p_object.insert(QStringLiteral("origin_value"), m_oldValue);
}

/*
 * Applies a menu choice together with the menu and value of the argument that depends on it, as
 * one undoable step. redo() and undo() both go through apply(), one with the new value, linked
 * menu and linked value, the other with the old three. The block is looked up by its id on every
 * run instead of being kept by pointer, so the step does nothing when no such block is found.
 */
#include "soundeditcommand.h"

#include "blockargbase.h"
#include "blockcommandhelpers.h"
#include "scriptspane.h"
#include "zvblockbase.h"

SoundEditCommand::SoundEditCommand(ScriptsPane *p_canvas, const QString &p_blockId, const QString &p_oldValue,
                                   const QString &p_oldLinkedValue, const QString &p_oldLinkedMenu,
                                   const QString &p_newValue, const QString &p_newLinkedValue,
                                   const QString &p_newLinkedMenu, int p_argIndex, QUndoCommand *p_parent)
    : BaseUndoCommand(QStringLiteral("sound_edit"), -1, p_parent), m_blockId(p_blockId), m_oldValue(p_oldValue),
      m_oldLinkedValue(p_oldLinkedValue), m_oldLinkedMenu(p_oldLinkedMenu), m_argIndex(p_argIndex),
      m_newValue(p_newValue), m_newLinkedValue(p_newLinkedValue), m_newLinkedMenu(p_newLinkedMenu)
{
    m_canvas = p_canvas;
}

int SoundEditCommand::linkedArgIndex(const QString &p_menuName)
{
    return ZVBlockBase::linkedMenuRegistry().value(p_menuName, 0);
}

void SoundEditCommand::redo()
{
    apply(m_newValue, m_newLinkedMenu, m_newLinkedValue);
}

void SoundEditCommand::undo()
{
    apply(m_oldValue, m_oldLinkedMenu, m_oldLinkedValue);
}

void SoundEditCommand::apply(const QString &p_value, const QString &p_linkedMenu,
                             const QString &p_linkedValue) const
{
    ZVBlockBase *block = findBlock(m_blockId);
    if (!block)
        return;
    block->setArgValue(m_argIndex, p_value);
    BlockArgBase *slot = block->argAt(m_argIndex);
    if (!slot)
        return;
    // The linked index comes from the slot's menu name, so redo and undo reach the same argument.
    if (BlockArgBase *linked = block->argAt(linkedArgIndex(slot->menuName()))) {
        // The menu goes first, so that the value arrives in a slot that already has the menu it
        // belongs to.
        linked->setMenuName(p_linkedMenu);
        block->setArgValue(linkedArgIndex(slot->menuName()), p_linkedValue);
    }
    if (m_canvas)
        m_canvas->notifyScriptsChanged();
}

void SoundEditCommand::fromJson(const QJsonObject &p_object)
{
    BaseUndoCommand::fromJson(p_object);
    m_blockId = p_object.value(QStringLiteral("blockId")).toString();
}

void SoundEditCommand::toJson(QJsonObject &p_object) const
{
    BaseUndoCommand::toJson(p_object);
    p_object.insert(QStringLiteral("blockId"), m_blockId);
}

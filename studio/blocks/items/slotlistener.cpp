#include "slotlistener.h"

#include "blockargbase.h"
#include "editcommandfactory.h"
#include "scriptcanvashooks.h"
#include "zvblockbase.h"

#include <QPointer>

namespace {

// The undo and redo keys may take the slot's block away (undoing its creation):
// the slot speaks to no one after that.
void passKey(ZVBlockBase *p_block, BlockArgBase *p_slot, void (ZVBlockBase::*p_toBlock)(),
             void (BlockArgBase::*p_signal)())
{
    QPointer<BlockArgBase> slot(p_slot);
    if (p_block)
        (p_block->*p_toBlock)();
    if (slot)
        (p_slot->*p_signal)();
}

} // namespace

void SlotListener::textChanged(BlockArgBase *p_slot) const
{
    if (block)
        emit block->argChanged(p_slot, block->args().indexOf(p_slot));
    emit p_slot->textFiledChanged();
}

// A text edit goes onto the undo stack of the block's canvas (not when the slot is no
// longer among the block's arguments).
void SlotListener::edited(BlockArgBase *p_slot, const QString &p_originValue, int p_oldPos,
                          const QString &p_newValue, int p_newPos) const
{
    if (!block || !pushesEdits)
        return;
    const int index = block->args().indexOf(p_slot);
    if (index < 0)
        return;
    const QString id = block->id();
    ScriptCanvasHooks::push(block, [&](EditCommandFactory &f) {
        return f.argTextEdit(id, index, p_newValue, p_newPos, p_originValue, p_oldPos);
    });
}

void SlotListener::undoKey(BlockArgBase *p_slot) const
{
    passKey(block, p_slot, &ZVBlockBase::onArgUndo, &BlockArgBase::undo);
}

void SlotListener::redoKey(BlockArgBase *p_slot) const
{
    passKey(block, p_slot, &ZVBlockBase::onArgRedo, &BlockArgBase::redo);
}

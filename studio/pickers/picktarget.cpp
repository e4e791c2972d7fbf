/*
 * Identifies an argument by block id and position and resolves that pair afresh at each use.
 * pick() goes through the edit factory so that the change can be undone, while write() sets the
 * value directly and notifies the canvas itself.
 */
#include "picktarget.h"

#include "blockargbase.h"
#include "editcommandfactory.h"
#include "scriptcanvashooks.h"
#include "zvblockbase.h"

PickTarget::PickTarget(ZVBlockBase *p_block, BlockArgBase *p_argument)
{
    if (p_block)
        m_blockId = p_block->id();
    if (p_argument)
        m_argIndex = p_argument->argIndex();
}

BlockArgBase *PickTarget::argument() const
{
    ZVBlockBase *block = m_blockId.isEmpty() ? nullptr : ZVBlockBase::blockById(m_blockId);
    if (!block || m_argIndex < 0)
        return nullptr;
    // value() gives null for a position past the end of the list, and the cast keeps it null.
    return dynamic_cast<BlockArgBase *>(block->args().value(m_argIndex));
}

bool PickTarget::pick(const QString &p_value) const
{
    BlockArgBase *arg = argument();
    if (!arg)
        return false;
    const QString old = arg->value().toString();
    return ScriptCanvasHooks::push(
        arg, [&](EditCommandFactory &p_factory) { return p_factory.argEdit(m_blockId, m_argIndex, p_value, old); });
}

bool PickTarget::write(const QString &p_value) const
{
    BlockArgBase *arg = argument();
    if (!arg)
        return false;
    // argument() has just found this block, so the lookup is not null here.
    ZVBlockBase::blockById(m_blockId)->setArgValue(m_argIndex, p_value);
    if (ScriptCanvasHooks *canvas = ScriptCanvasHooks::of(arg))
        canvas->notifyScriptsChanged();
    return true;
}

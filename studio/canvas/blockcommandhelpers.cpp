/*
 * Helpers with which the commands find, attach, detach and move blocks. An insert kind names the
 * place relative to a target: 0 after it, 1 above it, 2 and 3 in its first and second inner stack,
 * 4 around it.
 */
#include "blockcommandhelpers.h"

#include "scriptspane.h"
#include "zvblockbase.h"

void attachByInsertKind(ScriptsPane *p_canvas, ZVBlockBase *p_block, QGraphicsItem *p_target, int p_kind)
{
    if (!p_block || !p_target)
        return;
    // For a reporter the target is the slot item and the kind is ignored. The slot's parent block
    // and its index are worked out here; an index of -1 is turned away by putReporterInSlot.
    if (p_block->isReporter()) {
        auto *holder = dynamic_cast<ZVBlockBase *>(p_target->parentItem());
        if (holder)
            putReporterInSlot(p_canvas, p_block, holder, holder->args().indexOf(p_target));
        return;
    }
    auto *target = dynamic_cast<ZVBlockBase *>(p_target);
    if (!target)
        return;
    switch (p_kind) {
    case 0:
        target->setNextBlock(p_block);
        break;
    case 1:
        target->putAbove(p_block);
        break;
    case 2:
        target->setSubStack1(p_block);
        break;
    case 3:
        target->setSubStack2(p_block);
        break;
    case 4:
        target->wrapIn(p_block);
        break;
    default:
        break;
    }
}

void putReporterInSlot(ScriptsPane *p_canvas, ZVBlockBase *p_reporter, ZVBlockBase *p_target, int p_index)
{
    if (!p_reporter || !p_target || p_index < 0 || p_index >= p_target->args().size())
        return;
    QGraphicsItem *old = p_target->args().at(p_index);
    // A reporter already in this slot must not be swapped with itself.
    if (old == p_reporter)
        return;
    p_target->detachReporter(old, p_reporter, p_canvas);
}

// Origins 1 to 3 all become kind 0, 4 becomes 2 and 5 becomes 3. The result -1 makes
// attachByInsertKind do nothing.
int insertKindFromOrigin(int p_originKind)
{
    switch (p_originKind) {
    case 1:
    case 2:
    case 3:
        return 0;
    case 4:
        return 2;
    case 5:
        return 3;
    default:
        return -1;
    }
}

ZVBlockBase *blockAtInsertKind(ZVBlockBase *p_target, int p_kind)
{
    if (!p_target)
        return nullptr;
    switch (p_kind) {
    case 0:
        return p_target->nextBlock();
    case 2:
        return p_target->subStack1();
    case 3:
        return p_target->subStack2();
    // Kinds 1 and 4 place a block outside the target, so there is none to return.
    default:
        return nullptr;
    }
}

int insertKindOf(ZVBlockBase *p_parent, const ZVBlockBase *p_child)
{
    for (int kind : {0, 2, 3})
        if (blockAtInsertKind(p_parent, kind) == p_child)
            return kind;
    return -1;
}

void detachBlock(ZVBlockBase *p_block)
{
    if (!p_block)
        return;
    // A block whose parent isn't another block is left alone.
    if (auto *parent = dynamic_cast<ZVBlockBase *>(p_block->parentItem()))
        parent->removeBlock(p_block);
}

void attachToCanvas(ScriptsPane *p_canvas, QGraphicsItem *p_item)
{
    if (p_canvas)
        p_canvas->attachItem(p_item);
}

void moveToCanvas(ScriptsPane *p_canvas, ZVBlockBase *p_block, const QPointF &p_pos)
{
    // Positions count relative to the parent, so the block leaves its parent block before setPos.
    // The block must not be null.
    detachBlock(p_block);
    p_block->setPos(p_pos);
    attachToCanvas(p_canvas, p_block);
}

// Here the origin is the block that holds the slot, not the slot itself, so a reporter goes to
// putReporterInSlot directly.
void reattachToOrigin(ScriptsPane *p_canvas, ZVBlockBase *p_block, ZVBlockBase *p_origin, int p_argIndex,
                      int p_insertKind)
{
    if (p_block->isReporter())
        putReporterInSlot(p_canvas, p_block, p_origin, p_argIndex);
    else
        attachByInsertKind(p_canvas, p_block, p_origin, p_insertKind);
}

ZVBlockBase *findBlock(const QString &p_id)
{
    return p_id.isEmpty() ? nullptr : ZVBlockBase::blockById(p_id);
}

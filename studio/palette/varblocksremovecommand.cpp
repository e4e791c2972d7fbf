/*
 * Takes the blocks that use one variable off the canvas and can put them back. redo() records each
 * block's JSON, id and neighbours just before Variables::removeUserBlock() deletes it, and undo()
 * rebuilds the blocks from those records, last one first. Neighbours are held by id because a
 * block rebuilt by undo() is a new object.
 */
#include "varblocksremovecommand.h"

#include "blockcommandhelpers.h"
#include "blockjson.h"
#include "scriptspane.h"
#include "variables.h"
#include "zvblockbase.h"

VarBlocksRemoveCommand::VarBlocksRemoveCommand(ScriptsPane *p_canvas, const QString &p_name, QUndoCommand *p_parent)
    : BaseUndoCommand(QStringLiteral("var_blocks_remove"), -1, p_parent), m_name(p_name)
{
    m_canvas = p_canvas;
}

void VarBlocksRemoveCommand::redo()
{
    m_removed.clear();
    // The commands before this one in its step may have changed the items already.
    m_canvas->document()->markStale();
    QStringList ids;
    for (ZVBlockBase *block : Variables::findUsers(m_name))
        ids.append(block->id());
    for (const QString &id : qAsConst(ids)) {
        ZVBlockBase *block = ZVBlockBase::blockById(id);
        if (!block)
            continue; // went with a block removed before it
        // The record shows the links as earlier removals left them. If users A and B are adjacent,
        // A's record names B as next, and B's record names A's old parent. Undoing B first and
        // then A slots A back in between.
        Removed record;
        record.blockId = id;
        // The cast gives null when the parent item is not a block, so parentId stays empty for a
        // script top.
        auto *parent = dynamic_cast<ZVBlockBase *>(block->parentItem());
        if (parent) {
            record.parentId = parent->id();
            record.argIndex = parent->args().indexOf(block);
            record.kind = insertKindOf(parent, block);
        }
        record.pos = block->pos();
        if (ZVBlockBase *next = block->nextBlock())
            record.nextId = next->id();
        // The block alone: its followers stay on the canvas.
        record.json = blockToJsonText(block);
        Variables::removeUserBlock(block);
        m_removed.append(record);
    }
}

void VarBlocksRemoveCommand::undo()
{
    for (int i = m_removed.size() - 1; i >= 0; --i) {
        const Removed &record = m_removed[i];
        ZVBlockBase *block = blockStackFromJsonText(record.json);
        if (!block)
            continue;
        // The old id has to return before the next record is handled, since that record may name
        // this block as its parent or follower.
        block->setBlockId(record.blockId);
        ZVBlockBase *parent = record.parentId.isEmpty() ? nullptr : findBlock(record.parentId);
        ZVBlockBase *next = record.nextId.isEmpty() ? nullptr : findBlock(record.nextId);
        if (parent && record.kind < 0 && record.argIndex >= 0) {
            putReporterInSlot(m_canvas, block, parent, record.argIndex);
        } else if (parent && record.kind >= 0) {
            // The follower holds the block's old link; attaching there puts it back below the block.
            if (next && next->parentItem() != parent)
                next = nullptr;
            // The follower is linked by hand only if the attach has not already moved it below the
            // block.
            attachByInsertKind(m_canvas, block, parent, record.kind);
            if (next && next->parentItem() != block)
                block->setNextBlock(next);
        } else {
            // Attached first, because the recorded position is relative to the parent item.
            attachToCanvas(m_canvas, block);
            block->setPos(record.pos);
            if (next) {
                detachBlock(next);
                block->setNextBlock(next);
            }
        }
        if (m_canvas)
            m_canvas->setupDebugListener(block->topBlock());
        // Laid out from the top of the script once the links are final.
        block->topBlock()->fixStackLayout();
    }
    m_removed.clear();
}

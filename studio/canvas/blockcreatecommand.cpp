/*
 * Puts a newly built stack on the canvas and takes it off again. The first redo uses the blocks
 * handed in and records their JSON; undo deletes them by id, and later redos rebuild from that
 * JSON.
 */
#include "blockcreatecommand.h"

#include "blockcommandhelpers.h"
#include "blockjson.h"
#include "commonhelper.h"
#include "scriptspane.h"
#include "zvblockbase.h"

BlockCreateCommand::BlockCreateCommand(ScriptsPane *p_canvas, const QString &p_blockId, ZVBlockBase *p_block,
                                       QUndoCommand *p_parent)
    : BlockStackCommand(QStringLiteral("block_create"), p_blockId, QString(), p_parent), m_block(p_block)
{
    m_canvas = p_canvas;
}

void BlockCreateCommand::redo()
{
    if (m_block) {
        attachToCanvas(m_canvas, m_block);
        if (ScriptsPane *canvas = m_canvas)
            for (ZVBlockBase *block : ZVBlockBase::collectAllBlocks({m_block}))
                canvas->setupDebugListener(block);
        m_json = blockStackToJsonText(m_block);
        return;
    }
    rebuild();
}

void BlockCreateCommand::undo()
{
    if (ZVBlockBase *block = findBlock(m_blockId))
        deleteStack(block);
    // The blocks are gone, so the pointer must not survive; null sends the next redo to rebuild().
    m_block = nullptr;
    CommonHelper::refreshPalette();
}

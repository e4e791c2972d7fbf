/*
 * Deletes a stack found by id and brings it back from its JSON text.
 */
#include "blockdeletecommand.h"

#include "blockcommandhelpers.h"
#include "blockjson.h"
#include "commonhelper.h"
#include "zvblockbase.h"

BlockDeleteCommand::BlockDeleteCommand(ScriptsPane *p_canvas, const QString &p_blockId, const QString &p_json,
                                       QUndoCommand *p_parent)
    : BlockStackCommand(QStringLiteral("block_delete"), p_blockId, p_json, p_parent)
{
    m_canvas = p_canvas;
}

void BlockDeleteCommand::redo()
{
    ZVBlockBase *block = findBlock(m_blockId);
    if (!block)
        return;
    // Must come before deleteStack, and is taken anew at each redo, so that undo restores the
    // stack as it was when deleted.
    m_json = blockStackToJsonText(block);
    deleteStack(block);
    CommonHelper::refreshPalette();
}

void BlockDeleteCommand::undo()
{
    rebuild();
}

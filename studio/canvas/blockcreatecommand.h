#pragma once

#include "blockstackcommand.h"

// A new stack: the first redo takes the built blocks, later ones build them from JSON.
class BlockCreateCommand : public BlockStackCommand
{
public:
    BlockCreateCommand(ScriptsPane *p_canvas, const QString &p_blockId, ZVBlockBase *p_block,
                       QUndoCommand *p_parent = nullptr);
    void redo() override;
    void undo() override;

private:
    ZVBlockBase *m_block;
};

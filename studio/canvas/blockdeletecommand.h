#pragma once

#include "blockstackcommand.h"

class BlockDeleteCommand : public BlockStackCommand
{
public:
    BlockDeleteCommand(const QString &p_blockId, const QString &p_json, QUndoCommand *p_parent = nullptr);
    void redo() override;
    void undo() override;
};

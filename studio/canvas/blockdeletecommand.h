/*
 * Removes a stack on redo and rebuilds it from the stored JSON text on undo.
 */
#pragma once

#include "blockstackcommand.h"

class BlockDeleteCommand : public BlockStackCommand
{
public:
    BlockDeleteCommand(ScriptsPane *p_canvas, const QString &p_blockId, const QString &p_json,
                       QUndoCommand *p_parent = nullptr);
    void redo() override;
    void undo() override;
};

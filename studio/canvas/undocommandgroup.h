#pragma once

#include "baseundocommand.h"

// One undo step of several commands; after it ran, code view and palette refresh once.
class UndoCommandGroup : public BaseUndoCommand
{
public:
    explicit UndoCommandGroup(ScriptsPane *p_canvas, QUndoCommand *p_parent = nullptr);
    void redo() override;
    void undo() override;

private:
    void postRefresh();
};

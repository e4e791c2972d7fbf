#pragma once

#include "actionundocommand.h"

namespace actions {

// Moves a step one place down.
class StepMoveDownCommand : public ActionUndoCommand
{
public:
    StepMoveDownCommand(ActionEditTarget *p_editor, int p_page, int p_step, QUndoCommand *p_parent = nullptr);

    void redo() override;
    void undo() override;

private:
    int m_page;
    int m_step;
};

}  // namespace actions

#pragma once

#include "actionundocommand.h"

namespace actions {

// Removes a step from a page; undo puts its copy back.
class RemoveStepCommand : public ActionUndoCommand
{
public:
    RemoveStepCommand(ActionEditTarget *p_editor, int p_page, int p_step, const ActionModel::ActionStep_t &p_data,
                      QUndoCommand *p_parent = nullptr);

    void redo() override;
    void undo() override;

private:
    int m_page;
    int m_step;
    ActionModel::ActionStep_t m_data;
};

}  // namespace actions

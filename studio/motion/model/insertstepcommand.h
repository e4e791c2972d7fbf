#pragma once

#include "actionundocommand.h"

namespace actions {

// Inserts a step into a page; undo removes it again.
class InsertStepCommand : public ActionUndoCommand
{
public:
    InsertStepCommand(ActionEditTarget *p_editor, int p_page, int p_step, const ActionModel::ActionStep_t &p_data,
                      QUndoCommand *p_parent = nullptr);

    void redo() override;
    void undo() override;

private:
    int m_page;
    int m_step;
    ActionModel::ActionStep_t m_data;
};

}  // namespace actions

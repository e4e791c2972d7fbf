#pragma once

#include "actionundocommand.h"

namespace actions {

// Sets every servo value of a step at once; a run on one step merges into one entry.
class SetServeValueCommand : public ActionUndoCommand
{
public:
    SetServeValueCommand(ActionEditTarget *p_editor, int p_page, int p_step,
                         const ActionModel::ActionStep_t &p_before, const ActionModel::ActionStep_t &p_after,
                         QUndoCommand *p_parent = nullptr);

    void redo() override;
    void undo() override;
    bool mergeWith(const QUndoCommand *p_other) override;

private:
    int m_page;
    int m_step;
    ActionModel::ActionStep_t m_before;
    ActionModel::ActionStep_t m_after;
};

}  // namespace actions

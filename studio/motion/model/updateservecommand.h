#pragma once

#include "actionundocommand.h"

namespace actions {

// Changes one servo of a step; a run of value changes of one servo merges into one entry.
class UpdateServeCommand : public ActionUndoCommand
{
public:
    UpdateServeCommand(ActionEditTarget *p_editor, int p_page, int p_step, const ActionModel::Serve_t &p_before,
                       const ActionModel::Serve_t &p_after, QUndoCommand *p_parent = nullptr);

    void redo() override;
    void undo() override;
    bool mergeWith(const QUndoCommand *p_other) override;

private:
    int m_page;
    int m_step;
    ActionModel::Serve_t m_before;
    ActionModel::Serve_t m_after;
};

}  // namespace actions

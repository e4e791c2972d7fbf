#pragma once

#include "actionundocommand.h"

namespace actions {

// Removes the page at an index; undo puts its copy back.
class DeletePageCommand : public ActionUndoCommand
{
public:
    DeletePageCommand(ActionEditTarget *p_editor, int p_index, const ActionModel::ActionPage_t &p_page,
                      QUndoCommand *p_parent = nullptr);

    void redo() override;
    void undo() override;

private:
    int m_index;
    ActionModel::ActionPage_t m_page;
};

}  // namespace actions

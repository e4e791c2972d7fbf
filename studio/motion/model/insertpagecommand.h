#pragma once

#include "actionundocommand.h"

namespace actions {

// Inserts a page at an index; undo removes it again.
class InsertPageCommand : public ActionUndoCommand
{
public:
    InsertPageCommand(ActionEditTarget *p_editor, int p_index, const ActionModel::ActionPage_t &p_page,
                      QUndoCommand *p_parent = nullptr);

    void redo() override;
    void undo() override;

private:
    int m_index;
    ActionModel::ActionPage_t m_page;
};

}  // namespace actions

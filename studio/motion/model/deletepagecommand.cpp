/*
 * Keeps a full copy of the page from construction on, since the editor's own page is gone once
 * redo has run.
 */
#include "deletepagecommand.h"

namespace actions {

DeletePageCommand::DeletePageCommand(ActionEditTarget *p_editor, int p_index,
                                     const ActionModel::ActionPage_t &p_page, QUndoCommand *p_parent)
    : ActionUndoCommand(p_editor, QStringLiteral("action_delpage"), -1, p_parent), m_index(p_index), m_page(p_page)
{
}

void DeletePageCommand::redo()
{
    m_editor->removePage(m_index);
}

void DeletePageCommand::undo()
{
    // Uses the index redo removed from.
    m_editor->insertPage(m_index, m_page);
}

}  // namespace actions

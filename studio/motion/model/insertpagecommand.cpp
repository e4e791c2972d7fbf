/*
 * Holds its own copy of the page, so redo can insert it again after an undo has removed it from
 * the editor.
 */
#include "insertpagecommand.h"

namespace actions {

InsertPageCommand::InsertPageCommand(ActionEditTarget *p_editor, int p_index,
                                     const ActionModel::ActionPage_t &p_page, QUndoCommand *p_parent)
    : ActionUndoCommand(p_editor, QStringLiteral("action_insertpage"), -1, p_parent), m_index(p_index),
      m_page(p_page)
{
}

void InsertPageCommand::redo()
{
    m_editor->insertPage(m_index, m_page);
}

void InsertPageCommand::undo()
{
    // The inserted page sits at m_index.
    m_editor->removePage(m_index);
}

}  // namespace actions

/*
 * Stores the page's value from before and after the change and hands one of them to the editor, so
 * neither direction has to work out the other.
 */
#include "updatepagecommand.h"

namespace actions {

UpdatePageCommand::UpdatePageCommand(ActionEditTarget *p_editor, int p_page, const QVariant &p_before,
                                     const QVariant &p_after, QUndoCommand *p_parent)
    : ActionUndoCommand(p_editor, QStringLiteral("ccode_resize"), 21, p_parent), m_page(p_page),
      m_before(p_before), m_after(p_after)
{
}

void UpdatePageCommand::redo()
{
    m_editor->updatePage(m_page, m_after);
}

void UpdatePageCommand::undo()
{
    m_editor->updatePage(m_page, m_before);
}

}  // namespace actions

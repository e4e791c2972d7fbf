/*
 * Routes both directions through the same editor call, which differs only in the stored value it
 * gets.
 */
#include "updatestepcommand.h"

namespace actions {

// The caller must supply the value in force before the change, as nothing is read from the editor
// here.
UpdateStepCommand::UpdateStepCommand(ActionEditTarget *p_editor, int p_page, int p_step, int p_property,
                                     const QVariant &p_before, const QVariant &p_after, QUndoCommand *p_parent)
    : ActionUndoCommand(p_editor, QStringLiteral("ccode_resize"), -1, p_parent), m_page(p_page), m_step(p_step),
      m_property(p_property), m_before(p_before), m_after(p_after)
{
}

void UpdateStepCommand::redo()
{
    m_editor->updateStepProperties(m_page, m_step, m_property, m_after);
}

void UpdateStepCommand::undo()
{
    m_editor->updateStepProperties(m_page, m_step, m_property, m_before);
}

}  // namespace actions

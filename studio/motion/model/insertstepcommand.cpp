/*
 * Keeps the step's data in the command, so that redo can insert the same step again after each
 * undo.
 */
#include "insertstepcommand.h"

namespace actions {

InsertStepCommand::InsertStepCommand(ActionEditTarget *p_editor, int p_page, int p_step,
                                     const ActionModel::ActionStep_t &p_data, QUndoCommand *p_parent)
    : ActionUndoCommand(p_editor, QStringLiteral("ccode_resize"), -1, p_parent), m_page(p_page), m_step(p_step),
      m_data(p_data)
{
}

void InsertStepCommand::redo()
{
    m_editor->insertStep(m_page, m_step, m_data);
}

void InsertStepCommand::undo()
{
    // Relies on the inserted step still being at m_step.
    m_editor->removeStep(m_page, m_step);
}

}  // namespace actions

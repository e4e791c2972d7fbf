/*
 * Copies the step before it is removed, because undo has no other source for its times and servo
 * values.
 */
#include "removestepcommand.h"

namespace actions {

RemoveStepCommand::RemoveStepCommand(ActionEditTarget *p_editor, int p_page, int p_step,
                                     const ActionModel::ActionStep_t &p_data, QUndoCommand *p_parent)
    : ActionUndoCommand(p_editor, QStringLiteral("ccode_resize"), -1, p_parent), m_page(p_page), m_step(p_step),
      m_data(p_data)
{
}

void RemoveStepCommand::redo()
{
    m_editor->removeStep(m_page, m_step);
}

void RemoveStepCommand::undo()
{
    // The old index restores the step's place in the order.
    m_editor->insertStep(m_page, m_step, m_data);
}

}  // namespace actions

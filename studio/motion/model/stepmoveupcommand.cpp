/*
 * Reverses a move with the opposite move, storing only positions.
 */
#include "stepmoveupcommand.h"

namespace actions {

StepMoveUpCommand::StepMoveUpCommand(ActionEditTarget *p_editor, int p_page, int p_step, QUndoCommand *p_parent)
    : ActionUndoCommand(p_editor, QStringLiteral("ccode_resize"), -1, p_parent), m_page(p_page), m_step(p_step)
{
}

void StepMoveUpCommand::redo()
{
    m_editor->stepMoveUp(m_page, m_step);
}

void StepMoveUpCommand::undo()
{
    // Redo took step 3 to 2, so undo moves it down from there.
    m_editor->stepMoveDown(m_page, m_step - 1);
}

}  // namespace actions

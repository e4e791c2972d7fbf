/*
 * Needs no copy of the step, as a move is reversed by the opposite move.
 */
#include "stepmovedowncommand.h"

namespace actions {

StepMoveDownCommand::StepMoveDownCommand(ActionEditTarget *p_editor, int p_page, int p_step,
                                         QUndoCommand *p_parent)
    : ActionUndoCommand(p_editor, QStringLiteral("ccode_resize"), -1, p_parent), m_page(p_page), m_step(p_step)
{
}

void StepMoveDownCommand::redo()
{
    m_editor->stepMoveDown(m_page, m_step);
}

void StepMoveDownCommand::undo()
{
    // After redo, step 2 is at 3, so undo starts there.
    m_editor->stepMoveUp(m_page, m_step + 1);
}

}  // namespace actions

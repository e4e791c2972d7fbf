/*
 * Swaps a step's complete data between two stored snapshots, so undo and redo need nothing from
 * the model's current state.
 */
#include "setservevaluecommand.h"

namespace actions {

SetServeValueCommand::SetServeValueCommand(ActionEditTarget *p_editor, int p_page, int p_step,
                                           const ActionModel::ActionStep_t &p_before,
                                           const ActionModel::ActionStep_t &p_after, QUndoCommand *p_parent)
    : ActionUndoCommand(p_editor, QStringLiteral("ccode_resize"), 28, p_parent), m_page(p_page), m_step(p_step),
      m_before(p_before), m_after(p_after)
{
}

void SetServeValueCommand::redo()
{
    m_editor->setAllServeValue(m_page, m_step, m_after);
}

void SetServeValueCommand::undo()
{
    m_editor->setAllServeValue(m_page, m_step, m_before);
}

bool SetServeValueCommand::mergeWith(const QUndoCommand *p_other)
{
    // Only a later command of this class merges; others may share the merge id.
    const auto *other = dynamic_cast<const SetServeValueCommand *>(p_other);
    if (!other || !(other->m_page == m_page && other->m_step == m_step))
        return false;
    // Taking only the newer end state keeps the first m_before: changes from 0 to 5 and from 5 to
    // 9 become one from 0 to 9, undone in one go.
    m_after = other->m_after;
    return true;
}

}  // namespace actions

/*
 * Applies one servo's stored record from before or after an edit, and lets a run of edits collapse
 * into one undo entry.
 */
#include "updateservecommand.h"

namespace actions {

UpdateServeCommand::UpdateServeCommand(ActionEditTarget *p_editor, int p_page, int p_step,
                                       const ActionModel::Serve_t &p_before, const ActionModel::Serve_t &p_after,
                                       QUndoCommand *p_parent)
    : ActionUndoCommand(p_editor, QStringLiteral("ccode_resize"), 27, p_parent), m_page(p_page), m_step(p_step),
      m_before(p_before), m_after(p_after)
{
}

void UpdateServeCommand::redo()
{
    m_editor->setServeValue(m_page, m_step, m_after);
}

void UpdateServeCommand::undo()
{
    m_editor->setServeValue(m_page, m_step, m_before);
}

bool UpdateServeCommand::mergeWith(const QUndoCommand *p_other)
{
    // Only a later command of this class merges; others may share the merge id.
    const auto *other = dynamic_cast<const UpdateServeCommand *>(p_other);
    // The servo is identified by its Id, so edits of two servos in one step stay separate.
    if (!other || !(other->m_page == m_page && other->m_step == m_step && other->m_after.Id == m_after.Id))
        return false;
    // With m_before untouched, 10 to 15 followed by 15 to 20 is undone directly to 10.
    m_after.Value = other->m_after.Value;
    return true;
}

}  // namespace actions

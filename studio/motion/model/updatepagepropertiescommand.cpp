/*
 * Applies one of two stored values to a numbered page property, and folds successive edits of that
 * property into a single undo entry.
 */
#include "updatepagepropertiescommand.h"

namespace actions {

UpdatePagePropertiesCommand::UpdatePagePropertiesCommand(ActionEditTarget *p_editor, int p_page, int p_property,
                                                         const QVariant &p_before, const QVariant &p_after,
                                                         QUndoCommand *p_parent)
    : ActionUndoCommand(p_editor, QStringLiteral("ccode_resize"), 21, p_parent), m_page(p_page),
      m_property(p_property), m_before(p_before), m_after(p_after)
{
}

void UpdatePagePropertiesCommand::redo()
{
    m_editor->updatePageProperties(m_page, m_property, m_after);
}

void UpdatePagePropertiesCommand::undo()
{
    m_editor->updatePageProperties(m_page, m_property, m_before);
}

bool UpdatePagePropertiesCommand::mergeWith(const QUndoCommand *p_other)
{
    // Only a later command of this class merges; others may share the merge id.
    const auto *other = dynamic_cast<const UpdatePagePropertiesCommand *>(p_other);
    // UpdatePageCommand uses merge id 21 as well, so the cast has to turn it away. Another page or
    // property also stays a separate entry.
    if (!other || !(other->m_page == m_page && other->m_property == m_property))
        return false;
    // m_before is kept, so undoing 1 to 2 to 3 returns straight to 1.
    m_after = other->m_after;
    return true;
}

}  // namespace actions

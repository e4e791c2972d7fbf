/*
 * Describes an undo entry that addresses a step by page and step index and carries a property's
 * value from both sides of the change.
 */
#pragma once

#include "actionundocommand.h"

#include <QVariant>

namespace actions {

// Changes one property of a step; never merges.
class UpdateStepCommand : public ActionUndoCommand
{
public:
    UpdateStepCommand(ActionEditTarget *p_editor, int p_page, int p_step, int p_property, const QVariant &p_before,
                      const QVariant &p_after, QUndoCommand *p_parent = nullptr);

    void redo() override;
    void undo() override;

private:
    int m_page;
    int m_step;
    // Handed to the editor unchanged.
    int m_property;
    QVariant m_before;
    QVariant m_after;
};

}  // namespace actions

#pragma once

#include "actionundocommand.h"

#include <QVariant>

namespace actions {

// Changes one property of a page; repeated changes of one property merge.
class UpdatePagePropertiesCommand : public ActionUndoCommand
{
public:
    UpdatePagePropertiesCommand(ActionEditTarget *p_editor, int p_page, int p_property, const QVariant &p_before,
                                const QVariant &p_after, QUndoCommand *p_parent = nullptr);

    void redo() override;
    void undo() override;
    bool mergeWith(const QUndoCommand *p_other) override;

private:
    int m_page;
    int m_property;
    QVariant m_before;
    QVariant m_after;
};

}  // namespace actions

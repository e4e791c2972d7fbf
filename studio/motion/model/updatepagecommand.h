#pragma once

#include "actionundocommand.h"

#include <QVariant>

namespace actions {

// Changes a page as a whole value (its name); never merges.
class UpdatePageCommand : public ActionUndoCommand
{
public:
    UpdatePageCommand(ActionEditTarget *p_editor, int p_page, const QVariant &p_before, const QVariant &p_after,
                      QUndoCommand *p_parent = nullptr);

    void redo() override;
    void undo() override;

private:
    int m_page;
    QVariant m_before;
    QVariant m_after;
};

}  // namespace actions

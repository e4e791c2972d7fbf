#pragma once

#include "actionedittarget.h"
#include "baseundocommand.h"

namespace actions {

// The base of the motion editor's commands: an editing command like the canvas's
// (type string, merge id, JSON form) that calls back the editor it was made for.
class ActionUndoCommand : public BaseUndoCommand
{
public:
    ActionUndoCommand(ActionEditTarget *p_editor, const QString &p_type, int p_mergeId,
                      QUndoCommand *p_parent = nullptr)
        : BaseUndoCommand(p_type, p_mergeId, p_parent), m_editor(p_editor)
    {
    }

protected:
    ActionEditTarget *m_editor;
};

}  // namespace actions

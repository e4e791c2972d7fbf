#pragma once

#include "actionundocommand.h"

namespace actions {

// Switches one servo's torque in a step on or off.
class ServeEnableCommand : public ActionUndoCommand
{
public:
    ServeEnableCommand(ActionEditTarget *p_editor, int p_page, int p_step, int p_serve, bool p_enabled,
                       QUndoCommand *p_parent = nullptr);

    void redo() override;
    void undo() override;

private:
    int m_page;
    int m_step;
    int m_serve;
    bool m_enabled;
};

}  // namespace actions

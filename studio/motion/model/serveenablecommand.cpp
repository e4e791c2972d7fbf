/*
 * Switches a servo flag through the editor, storing only the new state and not the previous one.
 */
#include "serveenablecommand.h"

namespace actions {

ServeEnableCommand::ServeEnableCommand(ActionEditTarget *p_editor, int p_page, int p_step, int p_serve,
                                       bool p_enabled, QUndoCommand *p_parent)
    : ActionUndoCommand(p_editor, QStringLiteral("ccode_resize"), -1, p_parent), m_page(p_page), m_step(p_step),
      m_serve(p_serve), m_enabled(p_enabled)
{
}

void ServeEnableCommand::redo()
{
    m_editor->setServeEnable(m_page, m_step, m_serve, m_enabled);
}

void ServeEnableCommand::undo()
{
    // Undo derives the old state by negation, so the command must describe a real change.
    m_editor->setServeEnable(m_page, m_step, m_serve, !m_enabled);
}

}  // namespace actions

#include "varcreatecommand.h"

#include "canvasservices.h"
#include "commonhelper.h"

VarCreateCommand::VarCreateCommand(const QString &p_name, QUndoCommand *p_parent)
    : BaseUndoCommand(QStringLiteral("var_create"), -1, p_parent), m_name(p_name)
{
}

void VarCreateCommand::redo()
{
    if (const auto &add = CanvasServices::instance().addVariable)
        add(m_name);
    postToMainThread([] { CommonHelper::refreshPalette(); });
}

void VarCreateCommand::undo()
{
    if (const auto &remove = CanvasServices::instance().removeVariable)
        remove(m_name);
    postToMainThread([] { CommonHelper::refreshPalette(); });
}

#include "vardeletecommand.h"

#include "canvasservices.h"

VarDeleteCommand::VarDeleteCommand(const QString &p_name, QUndoCommand *p_parent)
    : BaseUndoCommand(QStringLiteral("var_delete"), -1, p_parent), m_name(p_name)
{
}

void VarDeleteCommand::redo()
{
    if (const auto &remove = CanvasServices::instance().removeVariable)
        remove(m_name);
}

void VarDeleteCommand::undo()
{
    if (const auto &add = CanvasServices::instance().addVariable)
        add(m_name);
}

/*
 * Removes a variable by name and adds it back on undo; the document must outlive the command.
 */
#include "vardeletecommand.h"

#include "programdocument.h"

VarDeleteCommand::VarDeleteCommand(ProgramDocument *p_document, const QString &p_name, QUndoCommand *p_parent)
    : BaseUndoCommand(QStringLiteral("var_delete"), -1, p_parent), m_document(p_document), m_name(p_name)
{
}

void VarDeleteCommand::redo()
{
    m_document->removeVariable(m_name);
}

void VarDeleteCommand::undo()
{
    m_document->addVariable(m_name);
}

/*
 * Adds a variable by name as an undoable step and refreshes the palette after either direction.
 */
#include "varcreatecommand.h"

#include "posttomainthread.h"
#include "commonhelper.h"
#include "programdocument.h"

VarCreateCommand::VarCreateCommand(ProgramDocument *p_document, const QString &p_name, QUndoCommand *p_parent)
    : BaseUndoCommand(QStringLiteral("var_create"), -1, p_parent), m_document(p_document), m_name(p_name)
{
}

void VarCreateCommand::redo()
{
    // The document changes first, so the refresh finds the new list.
    m_document->addVariable(m_name);
    postToMainThread([] { CommonHelper::refreshPalette(); });
}

void VarCreateCommand::undo()
{
    m_document->removeVariable(m_name);
    postToMainThread([] { CommonHelper::refreshPalette(); });
}

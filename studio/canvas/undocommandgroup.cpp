#include "undocommandgroup.h"

#include "posttomainthread.h"
#include "commonhelper.h"
#include "scriptspane.h"

UndoCommandGroup::UndoCommandGroup(QUndoCommand *p_parent)
    : BaseUndoCommand(QStringLiteral("command_group"), -1, p_parent)
{
}

void UndoCommandGroup::redo()
{
    QUndoCommand::redo();
    postRefresh();
}

void UndoCommandGroup::undo()
{
    QUndoCommand::undo();
    postRefresh();
}

void UndoCommandGroup::postRefresh()
{
    postToMainThread([] {
        ScriptsPane::notifyScriptsChanged();
        CommonHelper::refreshPalette();
    });
}

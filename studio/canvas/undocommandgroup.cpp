/*
 * Runs its child commands as one step, then posts a single refresh.
 */
#include "undocommandgroup.h"

#include "posttomainthread.h"
#include "commonhelper.h"
#include "scriptspane.h"

#include <QPointer>

UndoCommandGroup::UndoCommandGroup(ScriptsPane *p_canvas, QUndoCommand *p_parent)
    : BaseUndoCommand(QStringLiteral("command_group"), -1, p_parent)
{
    m_canvas = p_canvas;
}

void UndoCommandGroup::redo()
{
    // The base class runs the children, in order here and in reverse order in undo().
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
    // The canvas may be gone when the posted call runs; the pointer is then null and only the
    // palette refreshes.
    QPointer<ScriptsPane> canvas = m_canvas;
    postToMainThread([canvas] {
        if (canvas)
            canvas->notifyScriptsChanged();
        CommonHelper::refreshPalette();
    });
}

#include "scriptspanehooks.h"

#include "eventcontext.h"
#include "scriptspane.h"

QGraphicsView *ScriptsPaneHooks::canvasView()
{
    return m_canvas;
}

void ScriptsPaneHooks::pushCommand(QUndoCommand *p_command)
{
    m_canvas->undoStack()->push(p_command);
}

void ScriptsPaneHooks::undo()
{
    m_canvas->undo();
}

void ScriptsPaneHooks::redo()
{
    m_canvas->redo();
}

void ScriptsPaneHooks::showToolTip(const QPoint &p_viewPos, const QString &p_text)
{
    m_canvas->showToolTip(p_viewPos, p_text);
}

void ScriptsPaneHooks::notifyScriptsChanged()
{
    ScriptsPane::notifyScriptsChanged();
}

void ScriptsPaneHooks::attachItem(QGraphicsItem *p_item)
{
    m_canvas->attachItem(p_item);
}

void ScriptsPaneHooks::updateComments()
{
    m_canvas->updateComments();
}

void ScriptsPaneHooks::markGestureConsumed()
{
    if (EventContext *context = EventContext::current())
        context->consumed = true;
}

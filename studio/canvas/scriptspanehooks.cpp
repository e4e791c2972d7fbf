#include "scriptspanehooks.h"

#include "blockargbase.h"
#include "blockmenus.h"
#include "canvaspickers.h"
#include "eventcontext.h"
#include "focusmanager.h"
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
    m_canvas->notifyScriptsChanged();
}

void ScriptsPaneHooks::attachItem(QGraphicsItem *p_item)
{
    m_canvas->attachItem(p_item);
}

void ScriptsPaneHooks::updateComments()
{
    m_canvas->updateComments();
}

void ScriptsPaneHooks::showBlockMenu(const QPointF &p_pos, ZVBlockBase *p_block, BlockArgBase *p_arg,
                                     const QString &p_menu, QGraphicsView *p_view)
{
    BlockMenus::showMenu(m_canvas, p_pos, p_block, p_arg, p_menu, p_view);
}

void ScriptsPaneHooks::focusNext(BlockArgBase *p_arg)
{
    FocusManager::instance()->nextFocusN(m_canvas, p_arg);
}

void ScriptsPaneHooks::focusPrevious(BlockArgBase *p_arg)
{
    FocusManager::instance()->prevFocusN(m_canvas, p_arg);
}

void ScriptsPaneHooks::openPicker(Picker p_picker, BlockArgBase *p_slot)
{
    m_canvas->canvasPickers().open(p_picker, p_slot);
}

const BlockCanvasView *ScriptsPaneHooks::blockCanvasView()
{
    return m_canvas;
}

QStringList ScriptsPaneHooks::variableNames() const
{
    return m_canvas->document()->variableNames();
}

void ScriptsPaneHooks::markGestureConsumed()
{
    if (EventContext *context = EventContext::current())
        context->consumed = true;
}

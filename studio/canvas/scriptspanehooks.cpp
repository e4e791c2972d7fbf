/*
 * Gives canvas items and argument slots one interface to the canvas, so they need not call
 * ScriptsPane themselves. Most calls are forwarded to the pane held in m_canvas, while menus,
 * focus moves and pickers go to their own helpers with the pane or its context. The lookups answer
 * from live state: the document's variable names, the scene a block is in, and the run monitors if
 * there are any.
 */
#include "scriptspanehooks.h"

#include "blockargbase.h"
#include "blockmenus.h"
#include "canvaspickers.h"
#include "canvascontext.h"
#include "eventcontext.h"
#include "focusmanager.h"
#include "runmonitors.h"
#include "scriptspane.h"
#include "zvblockbase.h"

#include <QGraphicsScene>

QGraphicsView *ScriptsPaneHooks::canvasView()
{
    return m_canvas;
}

void ScriptsPaneHooks::pushCommand(QUndoCommand *p_command)
{
    // QUndoStack takes ownership of the command and calls its redo() during the push, so the edit
    // must not also be applied by the caller.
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
    m_canvas->context().pickers().open(p_picker, p_slot);
}

const BlockCanvasView *ScriptsPaneHooks::blockCanvasView()
{
    return this;
}

QStringList ScriptsPaneHooks::variableNames() const
{
    return m_canvas->document()->variableNames();
}

void ScriptsPaneHooks::markGestureConsumed()
{
    // There may be no current event context, and then the mark is simply dropped.
    if (EventContext *context = EventContext::current())
        context->consumed = true;
}

bool ScriptsPaneHooks::containsBlock(const ZVBlockBase *p_block) const
{
    const QGraphicsScene *scene = m_canvas->scene();
    // The scene test matters: without it, a block in no scene would match a view that has none,
    // since both pointers are null.
    return p_block && scene && p_block->scene() == scene;
}

BlockKeyView *ScriptsPaneHooks::debugViewKeys() const
{
    // Null tells the caller that no monitors exist, so the result must be checked before use.
    return m_monitors ? m_monitors->debugViewKeys() : nullptr;
}

BlockKeyView *ScriptsPaneHooks::chartBarNames() const
{
    return m_monitors ? m_monitors->chartBarNames() : nullptr;
}

QList<ZVBlockBase *> ScriptsPaneHooks::blocksByIds(const QStringList &p_ids) const
{
    QList<ZVBlockBase *> blocks;
    for (const QString &id : p_ids) {
        ZVBlockBase *block = ZVBlockBase::blockById(id);
        // The id lookup is not tied to this canvas, so blocks outside its scene are dropped here,
        // as are null results. Order and repeats are kept: ids a, b, a with b elsewhere give a, a.
        if (containsBlock(block))
            blocks << block;
    }
    return blocks;
}

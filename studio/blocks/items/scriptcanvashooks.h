#pragma once

#include "slotvaluesource.h"

#include <QPoint>
#include <QPointF>
#include <QString>

#include <functional>

class BlockArgBase;
class BlockCanvasView;
class EditCommandFactory;
class QGraphicsItem;
class QGraphicsView;
class QUndoCommand;
class ZVBlockBase;

// What block items ask of the script canvas they lie on: its view, its undo stack,
// its tool tips, menus, focus chain and pickers, and its script bookkeeping. The
// canvas implements it and gives it to its scene (a CanvasScene); an item on no
// such scene reaches no canvas.
class ScriptCanvasHooks
{
public:
    virtual ~ScriptCanvasHooks() = default;

    virtual QGraphicsView *canvasView() = 0;
    // Makes the editing commands the items record on this canvas.
    virtual EditCommandFactory &editCommands() = 0;
    // Takes ownership; pushing runs the command's first redo.
    virtual void pushCommand(QUndoCommand *p_command) = 0;
    virtual void undo() = 0;
    virtual void redo() = 0;
    // Shows p_text at a point of the view for 3000 ms.
    virtual void showToolTip(const QPoint &p_viewPos, const QString &p_text) = 0;
    virtual void notifyScriptsChanged() = 0;
    // Puts a loose item (already in the canvas scene, placed at its scene
    // position) under the script root, keeping where it shows.
    virtual void attachItem(QGraphicsItem *p_item) = 0;
    virtual void updateComments() = 0;
    // Marks the current mouse gesture as handled by a pop-up.
    virtual void markGestureConsumed() = 0;

    // The block and argument menus; p_arg and p_block may be null.
    virtual void showBlockMenu(const QPointF &p_pos, ZVBlockBase *p_block, BlockArgBase *p_arg,
                               const QString &p_menu, QGraphicsView *p_view) = 0;
    // The focus chain of the text slots.
    virtual void focusNext(BlockArgBase *p_arg) = 0;
    virtual void focusPrevious(BlockArgBase *p_arg) = 0;

    // The pickers a click on a slot opens; a canvas without them opens nothing.
    enum class Picker { Led9Color, FullColor, D4Color, LedMatrix, Emotion, Symbol };
    virtual void openPicker(Picker p_picker, BlockArgBase *p_slot) = 0;
    // The variables of this canvas's program, with the LED tables.
    virtual const SlotValueSource &slotValues() = 0;
    // The canvas as the argument rules ask it (its blocks, debug view and chart bar), or null.
    virtual const BlockCanvasView *blockCanvasView() = 0;

    // The canvas whose scene holds the item, or null.
    static ScriptCanvasHooks *of(const QGraphicsItem *p_item);
    static QGraphicsView *viewOf(const QGraphicsItem *p_item);
    // Builds a command with the item's canvas and pushes it onto its undo stack;
    // false when the item lies on no canvas or no command was made.
    static bool push(const QGraphicsItem *p_item, const std::function<QUndoCommand *(EditCommandFactory &)> &p_make);
};

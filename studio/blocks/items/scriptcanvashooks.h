#pragma once

#include <QPoint>
#include <QString>

class QGraphicsItem;
class QGraphicsView;
class QObject;
class QUndoCommand;

// What block items ask of the one script canvas: its view, its undo stack, its
// tool tips and its script bookkeeping. The canvas implements it and registers
// itself at construction; once the canvas is destroyed current() reads null.
class ScriptCanvasHooks
{
public:
    virtual ~ScriptCanvasHooks() = default;

    virtual QGraphicsView *canvasView() = 0;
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

    static void setCurrent(QObject *p_owner, ScriptCanvasHooks *p_hooks);
    static ScriptCanvasHooks *current();
    static QGraphicsView *currentView();
};

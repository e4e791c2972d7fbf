/*
 * Finds the canvas an item lies on through the item's scene and reaches its view or undo stack
 * from there; an item that is null, in no scene or in another kind of scene gives null or false.
 */
#include "scriptcanvashooks.h"

#include "canvasscene.h"
#include "editcommandfactory.h"

#include <QGraphicsItem>
#include <QUndoCommand>

ScriptCanvasHooks *ScriptCanvasHooks::of(const QGraphicsItem *p_item)
{
    auto *scene = p_item ? qobject_cast<CanvasScene *>(p_item->scene()) : nullptr;
    return scene ? scene->canvas() : nullptr;
}

QGraphicsView *ScriptCanvasHooks::viewOf(const QGraphicsItem *p_item)
{
    ScriptCanvasHooks *canvas = of(p_item);
    return canvas ? canvas->canvasView() : nullptr;
}

bool ScriptCanvasHooks::push(const QGraphicsItem *p_item,
                             const std::function<QUndoCommand *(EditCommandFactory &)> &p_make)
{
    ScriptCanvasHooks *canvas = of(p_item);
    if (!canvas)
        return false;
    // The command is made only once a canvas is found, so p_make does not run for an item off the
    // canvas.
    QUndoCommand *command = p_make(canvas->editCommands());
    if (!command)
        return false;
    canvas->pushCommand(command);
    return true;
}

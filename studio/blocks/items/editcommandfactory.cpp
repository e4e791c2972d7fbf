/*
 * Holds one factory for the whole process and puts the commands it makes on the current canvas.
 */
#include "editcommandfactory.h"

#include "scriptcanvashooks.h"

#include <QUndoCommand>

namespace {
EditCommandFactory *s_factory = nullptr;
}

void EditCommandFactory::setInstance(EditCommandFactory *p_factory)
{
    s_factory = p_factory;
}

EditCommandFactory *EditCommandFactory::instance()
{
    return s_factory;
}

bool EditCommandFactory::push(const std::function<QUndoCommand *(EditCommandFactory &)> &p_make)
{
    ScriptCanvasHooks *canvas = ScriptCanvasHooks::current();
    // Checked before p_make runs, so no command is made that has nowhere to go.
    if (!canvas || !s_factory)
        return false;
    QUndoCommand *command = p_make(*s_factory);
    if (!command)
        return false;
    canvas->pushCommand(command);
    return true;
}

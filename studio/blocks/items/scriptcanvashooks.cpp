#include "scriptcanvashooks.h"

#include <QGraphicsView>
#include <QPointer>

namespace {
QPointer<QObject> s_owner;
ScriptCanvasHooks *s_hooks = nullptr;
}

void ScriptCanvasHooks::setCurrent(QObject *p_owner, ScriptCanvasHooks *p_hooks)
{
    s_owner = p_owner;
    s_hooks = p_owner ? p_hooks : nullptr;
}

ScriptCanvasHooks *ScriptCanvasHooks::current()
{
    return s_owner ? s_hooks : nullptr;
}

QGraphicsView *ScriptCanvasHooks::currentView()
{
    ScriptCanvasHooks *hooks = current();
    return hooks ? hooks->canvasView() : nullptr;
}

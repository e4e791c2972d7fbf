#pragma once

#include <QGraphicsScene>

class ScriptCanvasHooks;

// The scene of a script canvas: the items on it reach their canvas through it.
class CanvasScene : public QGraphicsScene
{
    Q_OBJECT
public:
    explicit CanvasScene(ScriptCanvasHooks *p_canvas, QObject *p_parent = nullptr)
        : QGraphicsScene(p_parent), m_canvas(p_canvas)
    {
    }

    ScriptCanvasHooks *canvas() const { return m_canvas; }
    // Puts another canvas between the items and this one (tests watch what the items ask).
    void setCanvas(ScriptCanvasHooks *p_canvas) { m_canvas = p_canvas; }

private:
    ScriptCanvasHooks *m_canvas;
};

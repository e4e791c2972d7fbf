#pragma once

#include "canvascommandfactory.h"
#include "scriptcanvashooks.h"

class ScriptsPane;

// The canvas as the block items see it.
class ScriptsPaneHooks : public ScriptCanvasHooks
{
public:
    explicit ScriptsPaneHooks(ScriptsPane *p_canvas) : m_canvas(p_canvas) {}

    QGraphicsView *canvasView() override;
    EditCommandFactory &editCommands() override { return m_commands; }
    void pushCommand(QUndoCommand *p_command) override;
    void undo() override;
    void redo() override;
    void showToolTip(const QPoint &p_viewPos, const QString &p_text) override;
    void notifyScriptsChanged() override;
    void attachItem(QGraphicsItem *p_item) override;
    void updateComments() override;
    void markGestureConsumed() override;

private:
    ScriptsPane *m_canvas;
    CanvasCommandFactory m_commands;
};

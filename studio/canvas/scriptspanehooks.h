#pragma once

#include "canvascommandfactory.h"
#include "scriptcanvashooks.h"

class ScriptsPane;

// The canvas as the block items see it; its slots read the variables of the canvas's document.
class ScriptsPaneHooks : public ScriptCanvasHooks, public SlotValueSource
{
public:
    explicit ScriptsPaneHooks(ScriptsPane *p_canvas) : m_canvas(p_canvas), m_commands(p_canvas) { }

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
    void showBlockMenu(const QPointF &p_pos, ZVBlockBase *p_block, BlockArgBase *p_arg, const QString &p_menu,
                       QGraphicsView *p_view) override;
    void focusNext(BlockArgBase *p_arg) override;
    void focusPrevious(BlockArgBase *p_arg) override;
    void openPicker(Picker p_picker, BlockArgBase *p_slot) override;
    const SlotValueSource &slotValues() override { return *this; }
    const BlockCanvasView *blockCanvasView() override;

    QStringList variableNames() const override;

private:
    ScriptsPane *m_canvas;
    CanvasCommandFactory m_commands;
};

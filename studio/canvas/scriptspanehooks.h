#pragma once

#include "blockcanvasview.h"
#include "canvascommandfactory.h"
#include "scriptcanvashooks.h"

#include <QList>

class RunMonitors;
class ScriptsPane;

// The canvas as the block items see it; its slots read the variables of the canvas's
// document, and the argument rules ask it about its blocks and monitor panels.
class ScriptsPaneHooks : public ScriptCanvasHooks, public SlotValueSource, public BlockCanvasView
{
public:
    explicit ScriptsPaneHooks(ScriptsPane *p_canvas) : m_canvas(p_canvas), m_commands(p_canvas) { }

    // The panels the argument rules ask for names; none until the canvas has made them.
    void setMonitors(const RunMonitors *p_monitors) { m_monitors = p_monitors; }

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

    bool containsBlock(const ZVBlockBase *p_block) const override;
    BlockKeyView *debugViewKeys() const override;
    BlockKeyView *chartBarNames() const override;
    // The blocks of the canvas with the given ids, in that order; ids it lacks are skipped.
    QList<ZVBlockBase *> blocksByIds(const QStringList &p_ids) const;

private:
    ScriptsPane *m_canvas;
    const RunMonitors *m_monitors = nullptr;
    CanvasCommandFactory m_commands;
};

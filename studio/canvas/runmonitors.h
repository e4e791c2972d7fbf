#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class BlockArgBase;
class BlockKeyView;
class ChartBar;
class DebugView;
class MonitorPanel;
class QEvent;
class QGraphicsScene;
class QGraphicsView;
class QString;
class RunController;
class ToolBox;
class ZVBlockBase;

// The debug view and the chart bar of the online run: which blocks of the canvas they
// list and under what name, and the values the script threads send those blocks.
class RunMonitors : public QObject
{
    Q_OBJECT
public:
    // Makes both panels on the canvas, hidden, and gives them to the tool box.
    RunMonitors(QGraphicsView *p_canvas, ToolBox *p_toolBox);

    MonitorPanel *debugView() const;
    MonitorPanel *chartBar() const;
    // The same panels as the argument rules ask them for names.
    BlockKeyView *debugViewKeys() const;
    BlockKeyView *chartBarNames() const;

    // A debugger or chart block gets its entry under a name no other entry has; the
    // panel shows the first time it lists one.
    void listen(ZVBlockBase *p_block);
    void listenAll(const QList<ZVBlockBase *> &p_scripts);
    // The blocks of that scene leave the panels.
    void forgetScene(const QGraphicsScene *p_scene);
    // Emitted from the block's destructor: only its base fields are still there.
    void blockDestroyed(ZVBlockBase *p_block);
    void nameChanged(ZVBlockBase *p_block, BlockArgBase *p_arg, int p_index);
    // A value a script thread posted: true when the event is one, taken or not.
    bool takeRunValue(QEvent *p_event, const RunController *p_run);
    void runStatusChanged(bool p_isRunning);

private slots:
    void onArgChanged(BlockArgBase *p_arg, int p_index);

private:
    // The canvas block a run thread's value belongs to, when the run has it and it is on the canvas.
    ZVBlockBase *liveRunBlock(const QString &p_id, const RunController *p_run) const;

    QGraphicsView *m_canvas;
    ToolBox *m_toolBox;
    QPointer<DebugView> m_debugView;
    QPointer<ChartBar> m_chartBar;
    int m_debugKeyCounter = 0;
    int m_chartNameCounter = 0;
};

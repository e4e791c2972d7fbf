#pragma once

#include "mouseevent.h"
#include "programdocument.h"

#include <QGraphicsView>
#include <QHash>
#include <QList>
#include <QPoint>
#include <QPointF>
#include <QPointer>
#include <QStringList>

#include <memory>

class BlockArgBase;
class CanvasNavigator;
class CanvasPickers;
class CanvasContext;
class CanvasShell;
class CanvasToolTip;
class QGraphicsRectItem;
class QProcess;
class RunController;
class RunMonitors;
class SceneRetirer;
class StackHolder;
class ToolBox;
class ScriptsPaneHooks;
class TesseraComment;
class ZVBlockBase;

namespace eventhandle {
class EventHandleBase;
}

// The script canvas: the scene of every stack and comment of the program, its
// undo stack, the gesture engine and the view controls.
class ScriptsPane : public QGraphicsView
{
    Q_OBJECT
public:
    explicit ScriptsPane(QWidget *p_parent = nullptr);
    ~ScriptsPane() override;

    // Puts an item on the canvas, a stack in a holder of its own.
    void attachItem(QGraphicsItem *p_item);
    QList<ZVBlockBase *> scripts();
    // The blocks that head a stack or lie loose on the canvas, held or not.
    QList<ZVBlockBase *> topLevelBlocks() const;
    void refreshItemLists();
    void clear();
    // Scrolls to the origin and puts the start hat back in its place for the block style.
    void resetView();
    // The scripts changed: the document is modified, the code view and the mini map follow.
    void notifyScriptsChanged();
    void addComment(ZVBlockBase *p_block, qreal p_x, qreal p_y);
    void updateComments();
    QList<TesseraComment *> stackComments(ZVBlockBase *p_block) const;
    QList<QGraphicsItem *> commentsOf(ZVBlockBase *p_block);
    void rememberCommentOrigins(ZVBlockBase *p_block);
    QList<ZVBlockBase *> procedureDefinitions();
    ZVBlockBase *procedureDefinitionBySpec(const QString &p_spec);
    QStringList procedureNames();
    QList<ZVBlockBase *> callBlocksOf(const QString &p_spec, bool p_includeDefinition);
    ZVBlockBase *addProcedureDefinition(const QString &p_spec, const QStringList &p_names,
                                        const QStringList &p_defaults, bool p_flag);
    void openLedMatrixEditor(ZVBlockBase *p_block, BlockArgBase *p_arg);
    void palettePress(eventhandle::MouseEvent &p_event);
    void paletteDragMove(eventhandle::MouseEvent &p_event);
    void paletteRelease(eventhandle::MouseEvent &p_event);

    // Checks the document before anything changes; only then clears and builds.
    bool loadProject(const QByteArray &p_bytes);
    // Appends the block-program document; leaves the undo history alone.
    bool saveProject(QByteArray &p_out);
    QString generateCCode(int p_codeId);
    void setupDebugListener(ZVBlockBase *p_block);
    void refreshMonitorPanels();

    // Online run: one interpreter thread per script under a start hat, on a copy of the
    // scripts taken now; editing the canvas meanwhile does not change the running program.
    void runScripts();
    // Stops every thread (bounded wait) and, when the link is open, the robot.
    void stopRun();
    // The run's state and its script runner.
    const RunController &runController() const { return *m_run; }

    void showToolTip(const QPoint &p_viewPos, const QString &p_text);
    void updateAutoScroll();
    void setSceneSize(qreal p_x, qreal p_y);
    void setZoom(double p_zoom);

    // What the canvas asks of the window, the palette and the pickers.
    CanvasContext &context() const { return *m_context; }
    // The canvas as its items see it (and as the argument rules ask it), and where their
    // slots look up variables.
    ScriptsPaneHooks &hooks() const { return *m_hooks; }

    // The program this canvas shows, with its undo history and controller type.
    // Changed since the last load, save or clear; some edits bypass the undo stack: the
    // document's program is recorded anew at its next read after markStale().
    ProgramDocument *document() { return &m_document; }

    QList<TesseraComment *> comments() const { return m_comments; }
    QGraphicsRectItem *scriptRoot() const { return m_scriptRoot; }
    ZVBlockBase *startHat() const { return m_startHat; }
    void setStartHat(ZVBlockBase *p_hat) { m_startHat = p_hat; }
    QUndoStack *undoStack() { return m_document.undoStack(); }
    // The monitor panels add their buttons here.
    ToolBox *toolBox() const { return m_toolBox; }
    QPointF pressScenePos() const { return m_pressScenePos; }

signals:
    void generateCode(int p_codeId);
    void runStatusChanged(bool p_isRunning);

public slots:
    void zoomView(int p_scale);
    void onToolTipTimeout();
    void onScrollTimeout();
    void onZoomButtonClicked(int p_zoomType);
    void onDeviceRotationChanged(float p_x, float p_y, float p_z);
    void DoVolumChangSignal(float p_f);
    void DoShakeSignal();
    void goToNextBlock(bool p_param = false);
    void onSymbolPickerItemClicked();
    void onEmotionPickerItemClicked();
    void onFinished(int p_exitCode);
    void onPythonReadyReadStandardOutput();
    void onPythonReadyReadStandardError();
    void onBlockDestroyed(ZVBlockBase *p_block);
    void onBlockargChanged(BlockArgBase *p_arg, int p_index);
    void onNotificationWidgetHideFinished();
    void redo();
    void undo();
    void genMiniMap();
    void onHorizontalScrollValueChanged(int p_value);
    void onVerticalScrollValueChanged(int p_value);

private slots:
    void onMiniMapHideTimeout();

protected:
    bool event(QEvent *p_event) override;
    bool eventFilter(QObject *p_watched, QEvent *p_event) override;
    void mousePressEvent(QMouseEvent *p_event) override;
    void mouseReleaseEvent(QMouseEvent *p_event) override;
    void mouseMoveEvent(QMouseEvent *p_event) override;
    void wheelEvent(QWheelEvent *p_event) override;
    void keyPressEvent(QKeyEvent *p_event) override;
    void resizeEvent(QResizeEvent *p_event) override;

private:
    void itemsChanged();
    CanvasShell &canvasShell() const;
    CanvasPickers &canvasPickers() const;
    // Builds the items of the document's program in place of the current ones.
    void showDocumentProgram();
    // Puts a stack built off the canvas on it, at a cost that grows with its length.
    void attachStack(ZVBlockBase *p_top);
    void followDocumentType();
    void followSceneSize();
    void buildScriptRoot();
    void retireScene();

    QList<TesseraComment *> m_comments;
    QList<ZVBlockBase *> m_scriptList;
    QGraphicsRectItem *m_scriptRoot = nullptr;
    // Holders whose stacks have left, given to the next stacks put down.
    QList<StackHolder *> m_spareHolders;
    ZVBlockBase *m_startHat = nullptr;
    // Zoom, scrolling, scene growth and the mini map; the tool tip of the slots.
    CanvasNavigator *m_navigator = nullptr;
    CanvasToolTip *m_toolTip = nullptr;
    ToolBox *m_toolBox = nullptr;
    ProgramDocument m_document;
    QGraphicsScene *m_scene = nullptr;
    SceneRetirer *m_retirer = nullptr;
    QPoint m_pressScreenPos;
    QPointF m_pressScenePos;
    bool m_mouseDown = false;
    bool m_released = false;
    bool m_movedSincePress = false;
    bool m_notificationShown = false;
    // A child process whose output the logging slots print; none by default.
    QProcess *m_outputProcess = nullptr;
    std::unique_ptr<eventhandle::EventHandleBase> m_gesture;
    std::unique_ptr<ScriptsPaneHooks> m_hooks;
    std::unique_ptr<CanvasContext> m_context;
    std::unique_ptr<RunController> m_run;
    // The debug view and chart bar of the online run.
    RunMonitors *m_monitors = nullptr;
};

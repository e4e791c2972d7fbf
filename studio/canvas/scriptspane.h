#pragma once

#include "blockcanvasview.h"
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
class CanvasPalette;
class CanvasPickers;
class CanvasShell;
class CanvasToolTip;
class MiniMap;
class MonitorPanel;
class QGraphicsRectItem;
class QLabel;
class QProcess;
class RunController;
class RunMonitors;
class ScriptRunner;
class SceneRetirer;
class StackHolder;
class ToolBox;
class ScriptCanvasHooks;
class ScriptsPaneHooks;
class SlotValueSource;
class TesseraComment;
class ZoomButtons;
class ZVBlockBase;

namespace eventhandle {
class EventHandleBase;
}

// The script canvas: the scene of every stack and comment of the program, its
// undo stack, the gesture engine and the view controls.
class ScriptsPane : public QGraphicsView, public BlockCanvasView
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
    // Whether the item is a holder of stacks: never what the user points at.
    static bool isStackHolder(const QGraphicsItem *p_item);
    void refreshItemLists();
    void clear();
    // Deletes the programs that clear() dropped, on idle turns or at finish().
    SceneRetirer &retirer() { return *m_retirer; }
    // Scrolls to the origin and puts the start hat back in its place for the block style.
    void resetView();
    // The scripts changed: the document is modified, the code view and the mini map follow.
    void notifyScriptsChanged();
    void addComment(ZVBlockBase *p_block, qreal p_x, qreal p_y);
    void updateComments();
    QList<TesseraComment *> stackComments(ZVBlockBase *p_block) const;
    QList<QGraphicsItem *> commentsOf(ZVBlockBase *p_block);
    void rememberCommentOrigins(ZVBlockBase *p_block);
    // The blocks of this canvas with the given ids, in that order; ids it lacks are skipped.
    QList<ZVBlockBase *> blocksByIds(const QStringList &p_ids) const;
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
    // The items changed outside the undo stack and notifyScriptsChanged (an edit in
    // place, say): the document's program is recorded anew at its next read.
    void itemsChanged();
    // Appends the block-program document; leaves the undo history alone.
    bool saveProject(QByteArray &p_out);
    // The whole save: document, archive, commit; the undo history goes only after a commit.
    bool saveProjectFile(const QString &p_path, const QByteArray &p_actions);
    QString generateCCode(int p_codeId);
    void setupDebugListener(ZVBlockBase *p_block);
    void refreshMonitorPanels();

    // Online run: one interpreter thread per script under a start hat, on a copy of the
    // scripts taken now; editing the canvas meanwhile does not change the running program.
    void runScripts();
    // Stops every thread (bounded wait) and, when the link is open, the robot.
    void stopRun();
    bool isRunning() const;
    ScriptRunner *runner() const;
    MonitorPanel *debugView() const;
    MonitorPanel *chartBar() const;

    void showToolTip(const QPoint &p_viewPos, const QString &p_text);
    void updateAutoScroll();
    void setSceneSize(qreal p_x, qreal p_y);
    void setZoom(double p_zoom);

    // What the argument rules ask of this canvas.
    bool containsBlock(const ZVBlockBase *p_block) const override;
    BlockKeyView *debugViewKeys() const override;
    BlockKeyView *chartBarNames() const override;

    // What the canvas asks of the window, the palette and the pickers; each does nothing
    // until its owner gives it. The canvas does not own them.
    void setCanvasShell(CanvasShell *p_shell) { m_shell = p_shell; }
    void setCanvasPalette(CanvasPalette *p_palette) { m_palette = p_palette; }
    void setCanvasPickers(CanvasPickers *p_pickers) { m_pickers = p_pickers; }
    CanvasShell &canvasShell() const;
    CanvasPalette &canvasPalette() const;
    CanvasPickers &canvasPickers() const;
    // The canvas as its items see it, and where their slots look up variables.
    ScriptCanvasHooks &hooks() const;
    const SlotValueSource &slotValues() const;

    // The program this canvas shows, with its undo history and controller type.
    ProgramDocument *document() { return &m_document; }
    // Changed since the last load, save or clear; some edits bypass the undo stack.
    bool isModified() const { return m_document.isModified(); }
    void setModified(bool p_modified) { m_document.setModified(p_modified); }

    QList<TesseraComment *> comments() const { return m_comments; }
    QGraphicsRectItem *scriptRoot() const { return m_scriptRoot; }
    ZVBlockBase *startHat() const { return m_startHat; }
    void setStartHat(ZVBlockBase *p_hat) { m_startHat = p_hat; }
    QUndoStack *undoStack() { return m_document.undoStack(); }
    eventhandle::EventHandleBase *gesture() const { return m_gesture.get(); }
    double zoom() const;
    ZoomButtons *zoomButtons() const;
    // The monitor panels add their buttons here.
    ToolBox *toolBox() const { return m_toolBox; }
    // The tool box of panels belongs to the serial controllers.
    void showToolBoxFor(int p_type);
    MiniMap *miniMap() const;
    QLabel *toolTipLabel() const;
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
    void placeStartHat();
    // Builds the items of the document's program in place of the current ones.
    void showDocumentProgram();
    // Puts a stack built off the canvas on it, at a cost that grows with its length.
    void attachStack(ZVBlockBase *p_top);
    void followDocumentType();
    // The program as the items show it now: what the document records when read after a change.
    Program programOfItems();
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
    CanvasShell *m_shell = nullptr;
    CanvasPalette *m_palette = nullptr;
    CanvasPickers *m_pickers = nullptr;
    std::unique_ptr<RunController> m_run;
    // The debug view and chart bar of the online run.
    RunMonitors *m_monitors = nullptr;
};

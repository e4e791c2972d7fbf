/*
 * Declares the window that ties the block page and the motion editor to the helpers doing their
 * work. Other code can reach it through the MainWindowHooks overrides, while tool bar, canvas and
 * device signals arrive in the public slots. Most slots only forward, so the window itself keeps
 * little state: the exit code, the restart flag, the change timer and a few child widgets.
 */
#pragma once

#include "actioneditorpage.h"
#include "blockeditorpage.h"
#include "mainwindowhooks.h"
#include "modulesid.h"
#include "projectcommands.h"

#include <QMainWindow>
#include <QPointer>
#include <QSet>
#include <QStringList>

#include <functional>
#include <memory>

class CanvasWiring;
class DownloadRoad;
class EditorWindows;
class QTimer;
class RunCommands;
class UpgradeCommands;

namespace notification {
class Observer;
}

// The studio's one top-level window: the block-editor page (tool bar, category
// column, canvas, code preview, floating palette) and the motion editor page.
class MainWindow : public QMainWindow, public MainWindowHooks
{
    Q_OBJECT
public:
    static const QSet<int> serialTypes;
    static const QSet<int> humanoidTypes;
    static const QSet<int> playButtonTypes;
    static const QStringList dropSuffixes;

    // Result codes of the save slots.
    enum SaveResult { Saved = 0, NoFileName = -1, WriteFailed = -2, NoCanvas = -3 };
    // Answers of the save question.
    enum SaveAnswer { AnswerYes = 0, AnswerNo = 1, AnswerCancel = 2 };

    // The interactive steps; tests replace them, empty ones use the real dialogs.
    using Prompts = ProjectCommands::Prompts;

    explicit MainWindow(QWidget *p_parent = nullptr);
    // Defined in the source file, because the unique_ptr members need the complete types there to
    // delete their objects.
    ~MainWindow() override;

    // MainWindowHooks
    void updateBlockPalette() override;
    // Can return with the window still open and no restart, when a window refuses to close.
    void requestRestart() override;
    void switchCentralWidget(int p_type) override;
    QWidget *dialogParent() override;

    // 0 after an ordinary close and 100 when a restart goes through.
    int exitCode() const;
    void showBlockPalette(bool p_visible);
    void openFile(const QString &p_path);
    // Returns 1 when the window must stay open; closeEvent() relies on that value.
    int maybeSave();
    bool readProjectFile(const QString &p_path);
    bool writeProjectFile(const QString &p_path);
    void serialPortPlay(bool p_checked);
    bool connectSerialPort();
    bool connectTcp();
    void collapseCodeView(bool p_collapse);
    bool isCodeViewCollapsed() const;

    // The block-editor page and the motion editor page.
    const BlockEditorPage &page() const { return m_page; }
    // Ask again after a controller change instead of keeping the pointer, as replaceFor() may have
    // put another widget in its place.
    QWidget *actionEditorPage() const;

public slots:
    void onCategroyChanged(int cat);
    void onToolBarActivated();
    void onToolAction(bool b);
    void onSwitchSubProgram(modulesId p_id);
    void OnTest(QString name);
    void OnConnectBle(int n);
    void onDebugWidgetShow();

    // Project files.
    void newFile();
    void onControllerTypeChanged(int p_type);
    void openScriptFile();
    void openScript(const QString &filepath, bool p_saveModifited = true);
    int saveScriptView();
    int onSaveAsScriptView();
    void onActionDataChanged();

    // Program commands.
    void OnPlay(bool checked);
    void onRunStatusChanged(bool p_isRunning);
    void OnDownload(QString name);
    void showCodeView(int code = 1);
    void updateCodeView();
    void onGenerateCode(int p_codeId);
    void onAfterScriptChange();
    void onSplitterMoved(int pos, int index);
    void onCEditCode();
    void onPythonCodeEditor();
    void onSerialPort(bool p_checked);
    void onPortAdded(QString name);
    void onPortRemoved(QString name);
    void onServiceOTAStateChanged(QString p_deviceType);
    void onAppUpgrade();

protected:
    bool event(QEvent *p_event) override;
    void mousePressEvent(QMouseEvent *p_event) override;
    void keyPressEvent(QKeyEvent *p_event) override;
    void keyReleaseEvent(QKeyEvent *p_event) override;
    void resizeEvent(QResizeEvent *p_event) override;
    void closeEvent(QCloseEvent *p_event) override;
    void dragEnterEvent(QDragEnterEvent *p_event) override;
    void dropEvent(QDropEvent *p_event) override;

private:
    void initUI();
    void connectToolBar();
    void createCodePreview();
    void createPlayButton();

    BlockEditorPage m_page;
    std::unique_ptr<CanvasWiring> m_canvasWiring;
    QWidget *m_buildDialog = nullptr;
    QWidget *m_backdrop = nullptr;
    int m_exitCode = 0;
    // True only while requestRestart() closes the windows; closeEvent() then leaves the event loop
    // running.
    bool m_restarting = false;
    QTimer *m_scriptChangeTimer = nullptr;
    // Turns null if the dialog is deleted elsewhere, so onToolAction() makes a new one instead of
    // using a dangling pointer.
    QPointer<QWidget> m_toolsDialog;
    notification::Observer *m_playStateObserver = nullptr;
    ProjectCommands *m_project = nullptr;
    RunCommands *m_run = nullptr;
    EditorWindows *m_editors = nullptr;
    // m_download is constructed with *m_actionEditor. Members are destroyed in reverse order, so
    // keeping it declared after the host makes it go first.
    std::unique_ptr<ActionEditorHost> m_actionEditor;
    std::unique_ptr<DownloadRoad> m_download;
    std::unique_ptr<UpgradeCommands> m_upgrade;
};

#pragma once

#include "actioneditorpage.h"
#include "mainwindowhooks.h"
#include "modulesid.h"

#include <QMainWindow>
#include <QPointer>
#include <QSet>
#include <QStringList>

#include <functional>
#include <memory>

class CanvasWiring;
class BlockPalette;
class BlockToolBox;
class CodePreview;
class DownloadRoad;
class DragWidget;
class EditorWindows;
class ProjectCommands;
class QSplitter;
class QTimer;
class RunCommands;
class ScriptsPane;
class UpgradeCommands;
class ZVBlockWidget;
class ZWToolBar;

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
    struct Prompts
    {
        std::function<int()> saveQuestion;
        std::function<QString(const QString &p_caption)> saveFileName;
        std::function<QString()> openFileName;
        std::function<void(const QString &p_title, const QString &p_text)> critical;
        std::function<void(const QString &p_title, const QString &p_text)> warning;
        // The TCP host box: edits the address, false when cancelled.
        std::function<bool(QString &p_address)> hostAddress;
    };
    static Prompts &prompts();

    explicit MainWindow(QWidget *p_parent = nullptr);
    ~MainWindow() override;

    static MainWindow *instance();
    static bool isProjectModified();

    // MainWindowHooks
    void updateBlockPalette() override;
    void requestRestart() override;
    void switchCentralWidget(int p_type) override;
    QWidget *dialogParent() override;

    int exitCode() const;
    void showBlockPalette(bool p_visible);
    void openFile(const QString &p_path);
    int maybeSave();
    bool readProjectFile(const QString &p_path);
    bool writeProjectFile(const QString &p_path);
    void serialPortPlay(bool p_checked);
    bool connectSerialPort();
    bool connectTcp();
    void collapseCodeView(bool p_collapse);
    bool isCodeViewCollapsed() const;

    QString currentFilePath() const;
    ScriptsPane *canvas() const { return m_scriptsPane; }
    ZWToolBar *toolBar() const { return m_toolBar; }
    ZVBlockWidget *categoryColumn() const { return m_categoryColumn; }
    BlockPalette *blockPalette() const { return m_blockPalette; }
    BlockToolBox *blockToolBox() const { return m_blockToolBox; }
    QWidget *mainPage() const { return m_mainWidget; }
    QWidget *actionEditorPage() const;
    const ActionEditorPage &actionEditor() const;

    // The work behind the commands.
    ProjectCommands *projectCommands() const { return m_project; }
    CodePreview *codeView() const { return m_codeView; }
    RunCommands *runCommands() const { return m_run; }
    EditorWindows *editorWindows() const { return m_editors; }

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
    void onActionEditorDownload();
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
    void followControllerType(int p_type);

    ZWToolBar *m_toolBar = nullptr;
    QSplitter *m_splitter = nullptr;
    ZVBlockWidget *m_categoryColumn = nullptr;
    ScriptsPane *m_scriptsPane = nullptr;
    std::unique_ptr<CanvasWiring> m_canvasWiring;
    BlockPalette *m_blockPalette = nullptr;
    BlockToolBox *m_blockToolBox = nullptr;
    QWidget *m_buildDialog = nullptr;
    QWidget *m_mainWidget = nullptr;
    QWidget *m_backdrop = nullptr;
    int m_exitCode = 0;
    bool m_restarting = false;
    QTimer *m_scriptChangeTimer = nullptr;
    DragWidget *m_dragWidget = nullptr;
    QPointer<QWidget> m_toolsDialog;
    notification::Observer *m_playStateObserver = nullptr;
    ProjectCommands *m_project = nullptr;
    CodePreview *m_codeView = nullptr;
    RunCommands *m_run = nullptr;
    EditorWindows *m_editors = nullptr;
    std::unique_ptr<ActionEditorHost> m_actionEditor;
    std::unique_ptr<DownloadRoad> m_download;
    std::unique_ptr<UpgradeCommands> m_upgrade;
};

#pragma once

#include "mainwindowhooks.h"
#include "modulesid.h"
#include "programvariable.h"
#include "shellfeatures.h"

#include <QMainWindow>
#include <QPointer>
#include <QSet>
#include <QStringList>
#include <QVector>

#include <functional>
#include <memory>

class CanvasWiring;
class BlockPalette;
class BlockToolBox;
class LinkProbe;
class DragWidget;
class ZVBlockWidget;
class CodeGen;
class QSplitter;
class QTimer;
class QsciScintilla;
class ScriptsPane;
struct Program;
class ZWToolBar;
class zvButton;
class USBListenerBase;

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
    // Link set-up and the controller check still running off the GUI thread.
    bool isLinkBusy() const;
    QWidget *linkBusyIndicator() const { return m_linkBusy; }
    void collapseCodeView(bool p_collapse);
    bool isCodeViewCollapsed() const;

    QString currentFilePath() const { return m_currentFilePath; }
    ScriptsPane *canvas() const { return m_scriptsPane; }
    ZWToolBar *toolBar() const { return m_toolBar; }
    ZVBlockWidget *categoryColumn() const { return m_categoryColumn; }
    BlockPalette *blockPalette() const { return m_blockPalette; }
    BlockToolBox *blockToolBox() const { return m_blockToolBox; }
    QsciScintilla *codePreview() const { return m_codePreview; }
    QSplitter *splitter() const { return m_splitter; }
    zvButton *playButton() const { return m_playButton; }
    QWidget *mainPage() const { return m_mainWidget; }
    QWidget *actionEditorPage() const { return m_actionEditor.widget; }
    int codeViewKind() const { return m_codeViewKind; }
    QString codePreviewText() const;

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
    void showToolsEntryFor(const QKeyEvent *p_event);
    void createCodePreview();
    void createPlayButton();
    void placePlayButton();
    void connectHotPlug(int p_type);
    void followControllerType(int p_type);
    void createActionEditor(int p_type);
    void replaceActionEditorFor(int p_type);
    void announceControllerOfFile(int p_previousType);
    void resetToUntitled();
    void setTitle(const QString &p_path, bool p_readOnly);
    void clearModifiedLater();
    void updateModifiedLater(bool p_fromCanvas);
    void enableUndoRedo();
    bool canvasModified() const;
    QString generateProgram(int p_kind) const;
    static QString generateProgram(const Program &p_program, const QVector<ProgramVariable> &p_variables, int p_kind);
    void stopScripts();
    bool askTcpHost();
    void startLinkProbe(std::function<bool()> p_link, const QByteArray &p_request, bool p_run);
    void onLinkProbeFinished(int p_outcome);
    void onLinkStateChanged(bool p_connected);
    void uncheckPlayButton();
    void showCritical(const QString &p_title, const QString &p_text);
    void showWarning(const QString &p_title, const QString &p_text);
    int askSaveQuestion();
    QString askSaveFileName(const QString &p_caption);
    void openEditorWindow(QWidget *p_window);

    ZWToolBar *m_toolBar = nullptr;
    ZVBlockWidget *m_categoryColumn = nullptr;
    ScriptsPane *m_scriptsPane = nullptr;
    QString m_currentFilePath;
    // The servo action document as read, written back unchanged while no editor owns it.
    QsciScintilla *m_codePreview = nullptr;
    zvButton *m_playButton = nullptr;
    USBListenerBase *m_usbListener = nullptr;
    QPointer<QWidget> m_cEditor;
    QPointer<QWidget> m_pythonEditor;
    std::unique_ptr<CodeGen> m_codeGen;
    std::unique_ptr<CanvasWiring> m_canvasWiring;
    int m_codeViewKind = 0;
    QSplitter *m_splitter = nullptr;
    BlockPalette *m_blockPalette = nullptr;
    BlockToolBox *m_blockToolBox = nullptr;
    QWidget *m_buildDialog = nullptr;
    bool m_upgradeDialogCreated = false;
    QWidget *m_mainWidget = nullptr;
    ShellFeatures::ActionEditor m_actionEditor;
    // The controller type the action editor was built for.
    int m_actionEditorType = 0;
    QWidget *m_backdrop = nullptr;
    bool m_codeViewCollapsed = true;
    int m_exitCode = 0;
    bool m_restarting = false;
    QTimer *m_scriptChangeTimer = nullptr;
    DragWidget *m_dragWidget = nullptr;
    QPointer<QWidget> m_toolsDialog;
    notification::Observer *m_playStateObserver = nullptr;
    LinkProbe *m_linkProbe = nullptr;
    QWidget *m_linkBusy = nullptr;
    // What the running probe is for; None once the user has stopped the run meanwhile.
    enum class ProbePurpose { None, Link, Run };
    ProbePurpose m_probePurpose = ProbePurpose::None;
};

#pragma once

#include "gotodialog.h"
#include "replacedialog.h"
#include "searchdialog.h"

#include <QMainWindow>
#include <QPointer>
#include <QStringList>

class CodeEditor;
class FunctionTree;
class QSplitter;
class QTableWidgetItem;
class QsciLexer;
class codeedittoolbar;

// The window in which the controller program is written in C (".zqc" files): the API
// help tree, the editor, the output pane with the compile errors and the tool bar.
// The Python window derives from it and replaces its virtual steps.
class codeEditView : public QMainWindow
{
    Q_OBJECT

public:
    // Larger program texts are refused on opening: a pupil's program is far smaller, and
    // the editor would lay out a huge one for seconds on the GUI thread.
    static constexpr qint64 kMaxFileSize = 1024 * 1024;

    explicit codeEditView(QWidget *p_parent = nullptr);
    ~codeEditView() override;

    void initialize();
    // The hidden main window the editor goes back to and ends the studio through.
    void setMainWindow(QWidget *p_window) { m_mainWindow = p_window; }
    void setCode(const QString &p_code);
    void openFile(const QString &p_path);
    bool loadFile(const QString &p_path);
    bool maybeSave();
    bool saveAs();
    bool saveFile(const QString &p_path);

    QString currentFile() const { return m_currentFile; }
    CodeEditor *editor() const { return m_editor; }
    codeedittoolbar *toolBar() const { return m_toolBar; }
    QWidget *outputPane() const { return m_output; }
    FunctionTree *apiTree() const { return m_apiTree; }
    searchDialog *findDialog() const { return m_searchDialog; }
    replaceDialog *replacePopup() const { return m_replaceDialog; }
    gotoDialog *gotoPopup() const { return m_gotoDialog; }

    // The number of parallel tasks a program text uses: the highest N of the
    // "user_task"N functions it names, 0 to 8.
    static int taskCount(const QString &p_code);
    // Reads a text file: UTF-8, or GB18030 where the bytes are not UTF-8.
    static QString decodeText(const QByteArray &p_bytes);

public slots:
    void OnFile();
    void OnNew();
    void OnOpen();
    void OnSave();
    void OnSaveAs();
    void OnQuit();
    void OnDownload(QString name);
    void OnchgViewSignal(int n);
    void OnUndoAndRedo(bool b);
    void OnGoto();
    void OnSearch();
    void OnfindSignal();
    void OnReplace();
    void OntoFlowSignal();
    void OnLinesChanged();
    void OnSearchSignal(QString str, bool wholeword, bool caseSen, bool bUp, bool bNext);
    void OnReplaceSignal(QString oldString, QString newString, bool wholeword, bool caseSen, bool bAll, bool next);
    void OnGotoSignal(int line);
    void OnComDoubleClicked(QTableWidgetItem *item);
    void onItemDoubleClicked(QString p_code);
    void onCursorPositionChanged(int line, int index);
    void onMousePress(int line, int index);

protected:
    virtual FunctionTree *createApiTree();
    virtual QWidget *createOutputPane();
    virtual QsciLexer *createLexer();
    virtual void clearOutput();
    virtual void setCompileWidget(const QStringList &p_lines);
    virtual QString insertionText(const QString &p_code);
    virtual void compileAndDownload(const QString &p_name);
    virtual QString fileSuffix() const;
    virtual void applyBranding();
    // Builds and downloads through the download dialog; returns the compile errors.
    virtual QStringList buildAndDownload(const QString &p_name, const QString &p_code, int p_taskCount);

    void resizeEvent(QResizeEvent *p_event) override;
    void closeEvent(QCloseEvent *p_event) override;

    void setCurrentFile(const QString &p_path, bool p_readOnly);
    QWidget *m_output = nullptr;

private:
    void setupEditor();
    void setupToolBar();
    void selectLine(int p_line);
    void showMainWindow();

    CodeEditor *m_editor = nullptr;
    bool m_mouseClicked = false;
    bool m_closingStudio = false;
    QPointer<QWidget> m_mainWindow;
    QString m_currentFile;
    codeedittoolbar *m_toolBar = nullptr;
    QSplitter *m_innerSplitter = nullptr;
    QSplitter *m_outerSplitter = nullptr;
    FunctionTree *m_apiTree = nullptr;
    QPointer<searchDialog> m_searchDialog;
    QPointer<replaceDialog> m_replaceDialog;
    QPointer<gotoDialog> m_gotoDialog;
};

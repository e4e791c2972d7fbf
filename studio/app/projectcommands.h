#pragma once

#include <QObject>
#include <QString>

#include <functional>

class ActionEditorHost;
class MainWindow;
class QWidget;

// The main window's file commands: new, open, save, save as and the question
// before work is dropped; the window's title and modified mark follow the project.
class ProjectCommands : public QObject
{
    Q_OBJECT
public:
    // The interactive steps of the window's commands; tests replace them, empty ones use
    // the real dialogs.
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

    ProjectCommands(MainWindow *p_window, const ActionEditorHost &p_actionEditor);

    // The project's modified flag, one for the process.
    static bool isModified();
    QString currentFilePath() const { return m_currentFilePath; }

    void newFile();
    void openScriptFile();
    void openScript(const QString &p_path, bool p_saveModified);
    // Opens a shipped example as an untitled copy, so that Save asks where.
    void openExample(const QString &p_path);
    int save();
    int saveAs();
    // 1 when the user cancelled; anything else lets the caller go on.
    int maybeSave();
    bool readProjectFile(const QString &p_path);
    bool writeProjectFile(const QString &p_path);

    void resetToUntitled();
    void setTitle(const QString &p_path, bool p_readOnly);
    // The canvas reports a change: the modified mark follows once the event is done.
    void updateModifiedLater(bool p_fromCanvas);
    void enableUndoRedo();

    // Message boxes over p_parent, or the test prompts.
    static void showCritical(QWidget *p_parent, const QString &p_title, const QString &p_text);
    static void showWarning(QWidget *p_parent, const QString &p_title, const QString &p_text);

private:
    void clearModifiedLater();
    void refreshModified(bool p_fromCanvas);
    bool canvasModified() const;
    void announceControllerOfFile(int p_previousType);
    int askSaveQuestion();
    QString askSaveFileName(const QString &p_caption);

    MainWindow *m_window;
    const ActionEditorHost &m_actionEditor;
    QString m_currentFilePath;
};

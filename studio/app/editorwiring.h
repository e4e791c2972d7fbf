#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class QWidget;

// Gives the C and Python editors the shell's program-name field and about box.
void installEditorWiring();

// The C and Python editor windows the main window opens, one of each at a time;
// the main window hides while one is in front.
class EditorWindows : public QObject
{
    Q_OBJECT
public:
    // A new window with the text, or with the file opened; empty means none.
    using Opener = std::function<QWidget *(const QString &p_codeOrPath)>;

    explicit EditorWindows(QWidget *p_mainWindow);

    void openCEditor(const QString &p_code);
    void openPythonEditor(const QString &p_code);
    void openCFile(const QString &p_path);
    void openPythonFile(const QString &p_path);
    void setCFileOpener(Opener p_opener) { m_openCFile = std::move(p_opener); }
    // Deletes both windows.
    void closeAll();

private:
    void show(QPointer<QWidget> &p_slot, const Opener &p_opener, const QString &p_argument);

    QWidget *m_mainWindow;
    Opener m_openCEditor;
    Opener m_openPythonEditor;
    Opener m_openCFile;
    Opener m_openPythonFile;
    QPointer<QWidget> m_cEditor;
    QPointer<QWidget> m_pythonEditor;
};

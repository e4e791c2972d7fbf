/*
 * Connects the C and Python editors to the main window. installEditorWiring sets process-wide
 * hooks for the name field and the about box. EditorWindows keeps one opener for each combination
 * of language and input, but only one window slot per language, so a file and a piece of code in
 * the same language replace each other. The four open calls all go through show, which swaps the
 * window and hides the main one.
 */
#include "editorwiring.h"

#include "aboutdialog.h"
#include "appnameedit.h"
#include "codeedittoolbar.h"
#include "codeeditview.h"
#include "featurenotice.h"
#include "programnamefield.h"
#include "pythoneditview.h"

#include <QHBoxLayout>

namespace {

// The shell's program-name field (with the slot list) in the editors' tool bar.
class AppNameField : public ProgramNameField
{
public:
    // Adapts the shell's edit to the interface the editors expect; the calls below are forwarded
    // to it unchanged.
    explicit AppNameField(QWidget *p_parent)
        : ProgramNameField(p_parent)
        , m_edit(new AppNameEdit(this))
    {
        auto *layout = new QHBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(m_edit);
    }
    QString text() const override { return m_edit->text(); }
    void setPage(int p_page) override { m_edit->setPage(p_page); }
    void updateForController() override { m_edit->updateForController(); }

private:
    AppNameEdit *m_edit;
};

// Returns a function that builds a new editor at each call and captures the main window's pointer.
// The window is linked and initialized before the text goes in, so setCode meets a finished
// editor. The type must offer setMainWindow, initialize and setCode.
template<typename Window>
EditorWindows::Opener withCode(QWidget *p_mainWindow)
{
    return [p_mainWindow](const QString &p_code) -> QWidget * {
        auto *window = new Window();
        window->setMainWindow(p_mainWindow);
        window->initialize();
        window->setCode(p_code);
        return window;
    };
}

// The same sequence as withCode, but ending in openFile with a path instead of the text.
template<typename Window>
EditorWindows::Opener withFile(QWidget *p_mainWindow)
{
    return [p_mainWindow](const QString &p_path) -> QWidget * {
        auto *window = new Window();
        window->setMainWindow(p_mainWindow);
        window->initialize();
        window->openFile(p_path);
        return window;
    };
}

} // namespace

void installEditorWiring()
{
    ProgramNameField::setFactory([](QWidget *p_parent) { return new AppNameField(p_parent); });
    codeedittoolbar::setAboutRunner([](QWidget *p_parent) {
        aboutDialog dialog(p_parent);
        dialog.exec();
    });
}

EditorWindows::EditorWindows(QWidget *p_mainWindow)
    : QObject(p_mainWindow)
    , m_mainWindow(p_mainWindow)
    , m_openCEditor(withCode<codeEditView>(p_mainWindow))
    , m_openPythonEditor(withCode<pythonEditView>(p_mainWindow))
    , m_openCFile(withFile<codeEditView>(p_mainWindow))
    , m_openPythonFile(withFile<pythonEditView>(p_mainWindow))
{
}

void EditorWindows::openCEditor(const QString &p_code)
{
    show(m_cEditor, m_openCEditor, p_code);
}

void EditorWindows::openPythonEditor(const QString &p_code)
{
    show(m_pythonEditor, m_openPythonEditor, p_code);
}

void EditorWindows::openCFile(const QString &p_path)
{
    show(m_cEditor, m_openCFile, p_path);
}

void EditorWindows::openPythonFile(const QString &p_path)
{
    show(m_pythonEditor, m_openPythonFile, p_path);
}

void EditorWindows::closeAll()
{
    // Deleting a null pointer does nothing, and each slot turns null once its window is gone, so
    // repeated calls are harmless.
    delete m_cEditor.data();
    delete m_pythonEditor.data();
}

void EditorWindows::show(QPointer<QWidget> &p_slot, const Opener &p_opener, const QString &p_argument)
{
    // The old window is destroyed before the new one is made, so two editors of one language never
    // exist together in a slot.
    delete p_slot.data();
    // An empty opener, which setCFileOpener can install, gives null and leads to the notice.
    p_slot = p_opener ? p_opener(p_argument) : nullptr;
    if (!p_slot) {
        FeatureNotice::notAvailable(m_mainWindow);
        return;
    }
    p_slot->showMaximized();
    // Hidden only once the editor is shown, so when no window was made this function leaves the
    // main window on screen.
    m_mainWindow->hide();
}

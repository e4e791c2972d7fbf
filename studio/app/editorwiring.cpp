#include "editorwiring.h"

#include "aboutdialog.h"
#include "appnameedit.h"
#include "codeedittoolbar.h"
#include "codeeditview.h"
#include "programnamefield.h"
#include "pythoneditview.h"
#include "pythonscript.h"
#include "shellfeatures.h"

#include <QHBoxLayout>

namespace {

// The shell's program-name field (with the slot list) in the editors' tool bar.
class AppNameField : public ProgramNameField
{
public:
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

template<typename Window>
QWidget *openWithCode(const QString &p_code)
{
    auto *window = new Window();
    window->initialize();
    window->setCode(p_code);
    return window;
}

template<typename Window>
QWidget *openWithFile(const QString &p_path)
{
    auto *window = new Window();
    window->initialize();
    window->openFile(p_path);
    return window;
}

} // namespace

void installEditorFeatures()
{
    ShellFeatures &features = ShellFeatures::instance();
    features.createPython = [] { PythonScript::createInstance(); };
    features.destroyPython = [] { PythonScript::destroyInstance(); };
    features.openCEditor = openWithCode<codeEditView>;
    features.openPythonEditor = openWithCode<pythonEditView>;
    features.openCFile = openWithFile<codeEditView>;
    features.openPythonFile = openWithFile<pythonEditView>;
    ProgramNameField::setFactory([](QWidget *p_parent) { return new AppNameField(p_parent); });
    codeedittoolbar::setAboutRunner([](QWidget *p_parent) {
        aboutDialog dialog(p_parent);
        dialog.exec();
    });
}

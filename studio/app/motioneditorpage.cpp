#include "motioneditorpage.h"

#include "aboutdialog.h"
#include "actionchannel.h"
#include "mainwidget.h"
#include "motionimagebuilder.h"
#include "portopendailog.h"
#include "projectio.h"

#include <memory>

namespace {

// Until the user edits the actions, the project keeps the "action.json" it was read with
// (or a new project's empty one) byte for byte: a document the editor refused (newer
// version, damaged) is never emptied by a save, and other writers' files stay as they are.
struct ReadDocument
{
    QByteArray bytes = ProjectIO::newActionDocument();
    bool edited = false;
};

}  // namespace

ShellFeatures::ActionEditor createMotionEditorPage(QWidget *p_parent, bool)
{
    actions::ActionChannel::setSerialOpener([] { return PortOpenDailog::openSerialPort(true); });
    actions::MainWidget::setAboutDialog([](QWidget *) {
        aboutDialog dialog;
        dialog.exec();
    });

    // The multi-servo editor serves the humanoid types too until they have their own.
    auto *editor = new actions::MainWidget(p_parent);
    auto state = std::make_shared<ReadDocument>();
    QObject::connect(editor, &actions::EditorBase::dataChanged, editor, [state] { state->edited = true; });
    QObject::connect(editor->actionModel(), &QAbstractItemModel::rowsInserted, editor,
                     [state] { state->edited = true; });

    ShellFeatures::ActionEditor page;
    page.widget = editor;
    page.load = [editor, state](const QByteArray &p_bytes) {
        const bool ok = editor->load(p_bytes);
        state->bytes = p_bytes;
        state->edited = false;
        return ok;
    };
    page.write = [editor, state](QByteArray &p_bytes) {
        if (!state->edited) {
            p_bytes = state->bytes;
            return true;
        }
        editor->save(p_bytes);
        return true;
    };
    page.clear = [editor, state] {
        editor->clear();
        state->bytes = ProjectIO::newActionDocument();
        state->edited = false;
    };
    page.isModified = [editor] { return editor->isModified(); };
    page.motionImage = [editor] { return actions::buildMotionImage(editor->actionModel(), editor->window()); };
    return page;
}

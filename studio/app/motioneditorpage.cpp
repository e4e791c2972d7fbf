#include "motioneditorpage.h"

#include "aboutdialog.h"
#include "actionchannel.h"
#include "actiondocument.h"
#include "mainwidget.h"
#include "mainwindow.h"
#include "motionimagebuilder.h"
#include "portopendailog.h"
#include "programdocument.h"
#include "projectio.h"
#include "scriptspane.h"

#include <QPointer>

ActionEditorPage createMotionEditorPage(QWidget *p_parent, bool)
{
    actions::ActionChannel::setSerialOpener([] { return PortOpenDailog::openSerialPort(true); });
    actions::MainWidget::setAboutDialog([](QWidget *) {
        aboutDialog dialog;
        dialog.exec();
    });

    // The multi-servo editor serves the humanoid types too until they have their own.
    auto *editor = new actions::MainWidget(p_parent);
    // The editor reads and reports a document itself; the action document keeps the bytes
    // read until the user edits the actions, and hands what is saved to the program.
    auto *document = new actions::ActionDocument(editor->actionModel(), editor);
    document->adopt(ProjectIO::newActionDocument());
    document->setWriter([editor](QByteArray &p_bytes) { editor->save(p_bytes); });
    QObject::connect(editor, &actions::EditorBase::dataChanged, document, &actions::ActionDocument::markEdited);
    auto *window = qobject_cast<MainWindow *>(p_parent);
    QPointer<ScriptsPane> canvas = window ? window->page().canvas() : nullptr;

    ActionEditorPage page;
    page.widget = editor;
    page.load = [editor, document](const QByteArray &p_bytes) {
        const bool ok = editor->load(p_bytes);
        document->adopt(p_bytes);
        return ok;
    };
    page.write = [document, canvas](QByteArray &p_bytes) {
        p_bytes = document->bytes();
        if (canvas)
            canvas->document()->setActions(p_bytes);
        return true;
    };
    page.clear = [editor, document] {
        editor->clear();
        document->adopt(ProjectIO::newActionDocument());
    };
    page.isModified = [editor] { return editor->isModified(); };
    page.motionImage = [editor] { return actions::buildMotionImage(editor->actionModel(), editor->window()); };
    return page;
}

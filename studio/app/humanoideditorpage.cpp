/*
 * Wraps a humanoid motion editor in the set of callbacks that make up an editor page, and adds or
 * removes the servo panel in the canvas's tool box. The callbacks capture the bare editor pointer,
 * so they may be called only while the page widget lives.
 */
#include "humanoideditorpage.h"

#include "aboutdialog.h"
#include "editactionstoolbar.h"
#include "humaneditor.h"
#include "motionimagebuilder.h"
#include "scriptspane.h"
#include "serveinfoview.h"
#include "toolbox.h"

ActionEditorPage createHumanoidEditorPage(QWidget *p_parent)
{
    editactionstoolbar::setAboutDialog([](QWidget *p_over) {
        aboutDialog dialog(p_over);
        dialog.exec();
    });
    auto *editor = new HumanEditor(p_parent);
    ActionEditorPage page;
    page.widget = editor;
    page.load = [editor](const QByteArray &p_bytes) { return editor->load(p_bytes); };
    page.write = [editor](QByteArray &p_bytes) {
        editor->save(p_bytes);
        return true;
    };
    page.clear = [editor] { editor->clear(); };
    page.isModified = [editor] { return editor->isModified(); };
    page.motionImage = [editor] { return actions::buildMotionImage(editor->model(), editor->window()); };
    return page;
}

void addServeInfoPanel(ScriptsPane *p_canvas)
{
    auto *panel = new ServeInfoView(p_canvas);
    panel->hide();
    p_canvas->toolBox()->addPanel(panel, QStringLiteral(":/serve_info.svg"));
}

void followServeInfoPanel(ScriptsPane *p_canvas, int p_type)
{
    auto *panel = p_canvas->findChild<ServeInfoView *>(QString(), Qt::FindDirectChildrenOnly);
    // A repeated 19 adds no second panel, because the first is found; another type without a panel
    // changes nothing.
    if (p_type == 19 && !panel) {
        addServeInfoPanel(p_canvas);
    } else if (p_type != 19 && panel) {
        // Out of the tool box and hidden at once, while deleteLater() keeps the object alive until
        // the event loop runs again.
        p_canvas->toolBox()->removePanel(panel);
        panel->hide();
        panel->deleteLater();
    }
}

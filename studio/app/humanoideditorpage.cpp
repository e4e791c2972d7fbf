#include "humanoideditorpage.h"

#include "aboutdialog.h"
#include "actionwriter.h"
#include "commonhelper.h"
#include "editactionstoolbar.h"
#include "humaneditor.h"
#include "scriptspane.h"
#include "serveinfoview.h"
#include "toolbox.h"

ShellFeatures::ActionEditor createHumanoidEditorPage(QWidget *p_parent)
{
    editactionstoolbar::setAboutDialog([](QWidget *p_over) {
        aboutDialog dialog(p_over);
        dialog.exec();
    });
    auto *editor = new HumanEditor(p_parent);
    ShellFeatures::ActionEditor page;
    page.widget = editor;
    page.load = [editor](const QByteArray &p_bytes) { return editor->load(p_bytes); };
    page.write = [editor](QByteArray &p_bytes) {
        editor->save(p_bytes);
        return true;
    };
    page.clear = [editor] { editor->clear(); };
    page.isModified = [editor] { return editor->isModified(); };
    page.motionImage = [editor] {
        QByteArray image;
        if (CommonHelper::instance()->controllerType() == 20) {
            actions::ActionWriter writer(editor->model());
            writer.write(image);
        }
        return image;
    };
    return page;
}

void addServeInfoPanel(ScriptsPane *p_canvas)
{
    auto *panel = new ServeInfoView(p_canvas);
    panel->hide();
    p_canvas->toolBox()->addPanel(panel, QStringLiteral(":/serve_info.svg"));
}

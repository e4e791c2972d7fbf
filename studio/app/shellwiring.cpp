#include "shellwiring.h"

#include "builddialog.h"
#include "config.h"
#include "editorwiring.h"
#include "mainwindow.h"
#include "notificationwidget.h"
#include "portopendailog.h"

void installShellWiring()
{
    installEditorWiring();
    // The download dialog asks the shell's port chooser and shows the shell's toasts.
    BuildDialogSetup setup = BuildDialogSetup::standard();
    setup.portChooser = [](const QStringList &p_names) { return PortOpenDailog::selectPort(p_names); };
    setup.toast = [](const QString &p_title, const QString &p_text, int p_mode) {
        NotificationWidget::showMessage(p_title, p_text, p_mode);
    };
    BuildDialogSetup::setStandard(setup);
    // Settings are written as they change; one that could not be means it is lost at the next start.
    Config::setSaveFailedNotice([] {
        NotificationWidget::showMessage(MainWindow::tr("提示"),
                                        MainWindow::tr("设置无法保存,这项更改在关闭软件后会丢失"), 1);
    });
}

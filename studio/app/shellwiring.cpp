#include "shellwiring.h"

#include "builddialog.h"
#include "editorwiring.h"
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
}

#include "shellwiring.h"

#include "builddialog.h"
#include "editorwiring.h"
#include "notificationwidget.h"
#include "portopendailog.h"

void installShellWiring()
{
    installEditorWiring();
    // The download dialog asks the shell's port chooser and shows the shell's toasts.
    buildDialog::setPortChooser([](const QStringList &p_names) { return PortOpenDailog::selectPort(p_names); });
    buildDialog::setToast([](const QString &p_title, const QString &p_text, int p_mode) {
        NotificationWidget::showMessage(p_title, p_text, p_mode);
    });
}

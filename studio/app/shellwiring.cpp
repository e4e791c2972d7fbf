#include "shellwiring.h"

#include "builddialog.h"
#include "canvasservices.h"
#include "commonhelper.h"
#include "notificationwidget.h"
#include "portopendailog.h"
#include "primitivetable.h"
#include "scriptrunner.h"
#include "scriptsnapshot.h"
#include "scriptspane.h"
#include "shellfeatures.h"

#include <QCoreApplication>
#include <QPointer>

namespace {

// The online run of the canvas, created on first use on the GUI thread.
ScriptRunner *runner()
{
    static QPointer<ScriptRunner> instance;
    if (!instance) {
        instance = new ScriptRunner(QCoreApplication::instance());
        QObject::connect(instance, &ScriptRunner::runStatusChanged, [](bool p_running) {
            if (ScriptsPane *canvas = ScriptsPane::current())
                emit canvas->runStatusChanged(p_running);
        });
    }
    return instance;
}

} // namespace

void installShellFeatures()
{
    ShellFeatures &features = ShellFeatures::instance();
    features.initPrimitives = [] { primitives::initPrimitives(); };
    features.releasePrimitives = [] { primitives::releasePrimitives(); };

    features.runScripts = [] {
        ScriptsPane *canvas = ScriptsPane::current();
        if (!canvas)
            return;
        const int type = CommonHelper::instance()->m_controllerType;
        runner()->setEventTarget(canvas);
        runner()->runProgram(ScriptSnapshot::build(canvas->scripts(), ScriptRunner::startHatIds(type)));
    };
    features.stopRun = [] { runner()->stopRun(); };
    features.isRunning = [] { return runner()->isRunning(); };
    // The download dialog asks the shell's port chooser and shows the shell's toasts.
    buildDialog::setPortChooser([](const QStringList &p_names) { return PortOpenDailog::selectPort(p_names); });
    buildDialog::setToast([](const QString &p_title, const QString &p_text, int p_mode) {
        NotificationWidget::showMessage(p_title, p_text, p_mode);
    });

    // Clearing the canvas stops a run first.
    CanvasServices::instance().stopRun = features.stopRun;
}

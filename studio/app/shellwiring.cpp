#include "shellwiring.h"

#include "bluetoothdialog.h"
#include "bluetoothinstance.h"
#include "builddialog.h"
#include "editorwiring.h"
#include "humanoideditorpage.h"
#include "mainwindow.h"
#include "motioneditorpage.h"
#include "notificationwidget.h"
#include "portopendailog.h"
#include "ledtables.h"
#include "primitivetable.h"
#include "scriptspane.h"
#include "shellfeatures.h"
#include "upgradewiring.h"

namespace {

// The script canvas of the main window, when there is one.
ScriptsPane *windowCanvas()
{
    MainWindow *window = MainWindow::instance();
    return window ? window->canvas() : nullptr;
}

} // namespace

void installShellFeatures()
{
    ShellFeatures &features = ShellFeatures::instance();
    features.createActionEditor = [](QWidget *p_parent, bool p_humanoid) {
        return p_humanoid ? createHumanoidEditorPage(p_parent) : createMotionEditorPage(p_parent, false);
    };
    features.initLedTables = [] {
        initLedEmoticons();
        initLedSymbols();
    };
    installEditorFeatures();
    features.initPrimitives = [] { primitives::initPrimitives(); };
    features.releasePrimitives = [] { primitives::releasePrimitives(); };

    // The canvas runs its own scripts (and stops them when it is cleared).
    features.runScripts = [] {
        if (ScriptsPane *canvas = windowCanvas())
            canvas->runScripts();
    };
    features.stopRun = [] {
        if (ScriptsPane *canvas = windowCanvas())
            canvas->stopRun();
    };
    features.isRunning = [] {
        ScriptsPane *canvas = windowCanvas();
        return canvas && canvas->isRunning();
    };
    // Bluetooth LE: the process-wide object on its own thread, over the BluetoothAPI library.
    features.createBluetooth = [] { BluetoothInstance::createInstance(); };
    features.destroyBluetooth = [] { BluetoothInstance::destroyInstance(); };
    features.bluetoothOn = [] {
        BluetoothInstance *bluetooth = BluetoothInstance::instance();
        return bluetooth && bluetooth->isBluetoothOn();
    };
    features.bluetoothConnected = [] {
        BluetoothInstance *bluetooth = BluetoothInstance::instance();
        return bluetooth && bluetooth->isConnected();
    };
    // One connect dialog over the main window, created on first use and kept.
    features.showBluetoothDialog = [] {
        MainWindow *window = MainWindow::instance();
        if (!window)
            return;
        auto *dialog = window->findChild<BluetoothDialog *>(QString(), Qt::FindDirectChildrenOnly);
        if (!dialog)
            dialog = new BluetoothDialog(window);
        dialog->show();
        dialog->raise();
    };
    features.disconnectBluetooth = [] {
        if (BluetoothInstance *bluetooth = BluetoothInstance::instance())
            bluetooth->disconnectDevice();
    };
    installUpgradeFeatures(features);
    // The download dialog asks the shell's port chooser and shows the shell's toasts.
    buildDialog::setPortChooser([](const QStringList &p_names) { return PortOpenDailog::selectPort(p_names); });
    buildDialog::setToast([](const QString &p_title, const QString &p_text, int p_mode) {
        NotificationWidget::showMessage(p_title, p_text, p_mode);
    });
}

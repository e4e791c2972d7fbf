#include "upgradewiring.h"

#include "appdownloader.h"
#include "fwupgradedialog.h"
#include "hotfix.h"
#include "kflashdialog.h"
#include "settingsdialog.h"
#include "shellfeatures.h"
#include "toolbatterydialog.h"
#include "upgradedialog.h"

#include <QPointer>

namespace {
// The main window's update window; it goes with the main window.
QPointer<UpgradeDialog> s_upgradeDialog;
}

void installUpgradeFeatures(ShellFeatures &p_features)
{
    p_features.createUpgradeDialog = [](QWidget *p_window) {
        s_upgradeDialog = new UpgradeDialog(p_window);
        Hotfix::setCurrent(s_upgradeDialog->hotfix());
        s_upgradeDialog->startCheck();
        s_upgradeDialog->deleteOldInstaller();
    };
    p_features.startAppUpgradeCheck = [] {
        if (!s_upgradeDialog || s_upgradeDialog->isVisible())
            return;
        s_upgradeDialog->show();
        s_upgradeDialog->startCheck();
    };
    p_features.checkFirmwareUpdates = [] {
        if (s_upgradeDialog)
            s_upgradeDialog->checkFirmwareUpdates();
    };
    p_features.runHotfixCheck = [](const QString &p_url) {
        Hotfix *hotfix = Hotfix::current();
        if (!hotfix) {
            ShellFeatures::notAvailable();
            return;
        }
        hotfix->url = p_url;
        hotfix->check();
    };
    p_features.fetchFirmware = [](const QString &p_id, const QString &p_target, QObject *p_context,
                                  ShellFeatures::FetchDone p_done) {
        auto *downloader = new AppDownloader(p_target, p_id, QStringLiteral("0.0.0"), p_context);
        QObject::connect(downloader, &AppDownloader::finished, p_context,
                         [p_done](AppDownloader *p_download, int p_errorId, const QString &p_message) {
                             p_download->deleteLater();
                             p_done(p_errorId, p_message, p_download->m_reply.appVersion);
                         });
        downloader->check();
    };
    p_features.startBluetoothFirmwareUpgrade = [](QWidget *p_window, const QString &p_modelCode) {
        FWUpgradeDialog::open(p_window, 2, p_modelCode);
    };
    p_features.runSettingsDialog = [](QWidget *) {
        SettingsDialog dialog(nullptr);
        dialog.exec();
    };
    // Flashing goes through the embedded interpreter that start-up creates.
    p_features.runKFlashDialog = [](QWidget *) {
        KFlashDialog dialog(nullptr);
        dialog.exec();
    };
    p_features.runBatteryDialog = [](QWidget *) {
        ToolBatteryDialog dialog(nullptr);
        dialog.exec();
    };
}

/*
 * Carries out the update commands of the main window and of the tools. UpgradeCommands holds the
 * update window through a guarded pointer, and until createDialog has run its other update-window
 * commands do nothing. The free functions open modal dialogs or start a download that reports
 * through a callback.
 */
#include "upgradewiring.h"

#include "appdownloader.h"
#include "featurenotice.h"
#include "fwupgradedialog.h"
#include "hotfix.h"
#include "kflashdialog.h"
#include "settingsdialog.h"
#include "toolbatterydialog.h"
#include "upgradedialog.h"

UpgradeCommands::UpgradeCommands(QWidget *p_window)
    : m_window(p_window)
{
}

void UpgradeCommands::createDialog()
{
    m_dialog = new UpgradeDialog(m_window);
    // Registers the hot fix that runHotfixCheck later picks up through Hotfix::current().
    Hotfix::setCurrent(m_dialog->hotfix());
    m_dialog->startCheck();
    m_dialog->deleteOldInstaller();
    m_created = true;
}

void UpgradeCommands::startAppUpgradeCheck()
{
    // The QPointer turns null once the window is destroyed, while m_created stays true, so test
    // the pointer before use, not hasDialog().
    if (!m_dialog || m_dialog->isVisible())
        return;
    m_dialog->show();
    m_dialog->startCheck();
}

void UpgradeCommands::checkFirmwareUpdates()
{
    if (m_dialog)
        m_dialog->checkFirmwareUpdates();
}

void UpgradeCommands::startBluetoothFirmwareUpgrade(const QString &p_modelCode)
{
    FWUpgradeDialog::open(m_window, 2, p_modelCode);
}

namespace upgrade_commands {

void fetchFirmware(const QString &p_id, const QString &p_target, QObject *p_context, FetchDone p_done)
{
    auto *downloader = new AppDownloader(p_target, p_id, QStringLiteral("0.0.0"), p_context);
    // With p_context as receiver, destroying it drops the connection and p_done is never called on
    // a dead object.
    QObject::connect(downloader, &AppDownloader::finished, p_context,
                     [p_done](AppDownloader *p_download, int p_errorId, const QString &p_message) {
                         // The downloader is still emitting here, so deletion waits for the event
                         // loop; that also keeps m_reply readable below.
                         p_download->deleteLater();
                         p_done(p_errorId, p_message, p_download->m_reply.appVersion);
                     });
    downloader->check();
}

void runHotfixCheck(const QString &p_url)
{
    Hotfix *hotfix = Hotfix::current();
    if (!hotfix) {
        FeatureNotice::notAvailable();
        return;
    }
    hotfix->url = p_url;
    hotfix->check();
}

void runSettingsDialog()
{
    SettingsDialog dialog(nullptr);
    dialog.exec();
}

void runKFlashDialog()
{
    KFlashDialog dialog(nullptr);
    dialog.exec();
}

void runBatteryDialog()
{
    ToolBatteryDialog dialog(nullptr);
    dialog.exec();
}

} // namespace upgrade_commands

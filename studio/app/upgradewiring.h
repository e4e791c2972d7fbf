#pragma once

#include <QPointer>
#include <QString>

#include <functional>

class QObject;
class QWidget;
class UpgradeDialog;

// The main window's studio update and firmware upgrade commands: the update window
// goes with the main window, created once start-up has settled.
class UpgradeCommands
{
public:
    explicit UpgradeCommands(QWidget *p_window);

    // Creates the update window, checks for a new studio and removes an old installer.
    void createDialog();
    bool hasDialog() const { return m_created; }
    // Shows the update window and checks again, unless it is already shown.
    void startAppUpgradeCheck();
    void checkFirmwareUpdates();
    // An upgrading controller asks for its firmware over Bluetooth LE (mode 2).
    void startBluetoothFirmwareUpgrade(const QString &p_modelCode);

private:
    QWidget *m_window;
    QPointer<UpgradeDialog> m_dialog;
    bool m_created = false;
};

namespace upgrade_commands {

// p_done gets (code 0 ok / 1 failed, message, version the service reported).
using FetchDone = std::function<void(int, const QString &, const QString &)>;
using FirmwareFetcher =
    std::function<void(const QString &p_id, const QString &p_target, QObject *p_context, FetchDone p_done)>;
// The version service fetches one firmware file into p_target.
void fetchFirmware(const QString &p_id, const QString &p_target, QObject *p_context, FetchDone p_done);
// The hot fix of the update window, from the given address.
void runHotfixCheck(const QString &p_url);
void runSettingsDialog();
// Flashing goes through the embedded interpreter that start-up creates.
void runKFlashDialog();
void runBatteryDialog();

} // namespace upgrade_commands

#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

class QObject;
class QWidget;
class ScriptsPane;

// The seams through which the shell reaches features of subsystems that plug in
// later (editors, motion editor, monitors, Bluetooth, updater, Python bridge,
// palette). An empty slot means "not available": commands then tell the user so
// (ShellFeatures::notAvailable) and start-up skips the step.
struct ShellFeatures
{
    // Start-up and shut-down services.
    std::function<void()> createBluetooth;
    std::function<void()> destroyBluetooth;
    std::function<void()> createPython;
    std::function<void()> destroyPython;
    std::function<void()> initPrimitives;
    std::function<void()> releasePrimitives;
    std::function<void()> initLedTables;

    // Motion editor page: a widget with the signals dataChanged(), fileNew(),
    // fileOpen(), fileSave(), fileSaveAs() and download(); its data through the four calls.
    struct ActionEditor
    {
        QWidget *widget = nullptr;
        std::function<bool(const QByteArray &)> load;
        std::function<bool(QByteArray &)> write;
        std::function<void()> clear;
        std::function<bool()> isModified;
        std::function<QByteArray()> motionImage;
    };
    std::function<ActionEditor(QWidget *p_parent, bool p_humanoid)> createActionEditor;

    // Code editors: a new window with the text, or with the file opened.
    std::function<QWidget *(const QString &p_code)> openCEditor;
    std::function<QWidget *(const QString &p_code)> openPythonEditor;
    std::function<QWidget *(const QString &p_path)> openCFile;
    std::function<QWidget *(const QString &p_path)> openPythonFile;

    // Online run: the canvas scripts in interpreter threads.
    std::function<void()> runScripts;
    std::function<void()> stopRun;
    std::function<bool()> isRunning;

    // Online run over Bluetooth LE.
    std::function<bool()> bluetoothOn;
    std::function<bool()> bluetoothConnected;
    std::function<void()> showBluetoothDialog;
    std::function<void()> disconnectBluetooth;

    // Controller firmware upgrade over Bluetooth LE (mode 2) for an upgrading controller's model code.
    std::function<void(QWidget *p_window, const QString &p_modelCode)> startBluetoothFirmwareUpgrade;

    // Dialogs of other subsystems run modally with the given parent.
    std::function<void(QWidget *)> runSettingsDialog;
    std::function<void(QWidget *)> runBatteryDialog;
    std::function<void(QWidget *)> runKFlashDialog;

    // Studio update and hot fix.
    std::function<void(QWidget *p_window)> createUpgradeDialog;
    std::function<void()> startAppUpgradeCheck;
    std::function<void()> checkFirmwareUpdates;
    std::function<void(const QString &p_url)> runHotfixCheck;

    // Version service: fetches one firmware file into p_target; p_done gets
    // (code 0 ok / 1 failed, message, version the service reported).
    using FetchDone = std::function<void(int, const QString &, const QString &)>;
    std::function<void(const QString &p_id, const QString &p_target, QObject *p_context, FetchDone p_done)>
        fetchFirmware;

    static ShellFeatures &instance();
    // The toast for a command whose feature has not been built in.
    static void notAvailable(QWidget *p_parent = nullptr);
};

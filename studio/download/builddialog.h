#pragma once

#include "builddialogsetup.h"
#include "buildmessage.h"
#include "buildportcheck.h"
#include "buildprogress.h"
#include "buildrun.h"
#include "controllercheck.h"
#include "downloadhid.h"
#include "filesendrun.h"
#include "firmwarefilecheck.h"
#include "hidconnecting.h"
#include "upgrade.h"
#include "versionrequest.h"

#include <QDialog>
#include <QList>
#include <QProcess>
#include <QTimer>

#include <memory>

class QCheckBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QTextEdit;

// The download dialog: builds a program with the build tree, checks the connected
// controller and downloads the image; it also upgrades the controller's firmware.
class buildDialog : public QDialog
{
    Q_OBJECT
public:
    using Timings = BuildDialogSetup::Timings;
    using Outcome = BuildMessage::Outcome;

    explicit buildDialog(QWidget *p_parent = nullptr, const BuildDialogSetup &p_setup = BuildDialogSetup::standard());
    ~buildDialog() override;

    // Builds and downloads a program; returns when the user has closed the dialog.
    int build(const QString &p_name, const QString &p_code, int p_taskCount);
    // The same road without the modal loop.
    void startBuild(const QString &p_name, const QString &p_code, int p_taskCount);
    QStringList compileErrors() const;
    // The caller lists the program's compile errors in its output pane (the code editors).
    void setErrorsInOutputPane(bool p_on) { m_errorsInOutputPane = p_on; }
    void compile(const QString &p_name, const QString &p_code, int p_taskCount);
    void writeCode(const QString &p_projectFolder, const QString &p_code);
    static QString modelFolder();
    void showCompiling();

    int checkSerialPort(bool p_interactive);
    int probeSerialPorts(bool p_interactive);
    void waitForSerialPort(const QString &p_name, const QString &p_code, int p_taskCount);

    void showFirmwareUpgrade();
    // Upgrade mode without the modal loop; false when type 19 has no port ready.
    bool prepareFirmwareUpgrade();
    bool autoCheckVersion();
    bool hasNewLocalFirmware();
    QString ignoreVersionKey() const;
    void ignoreFirmwareVersion(const QString &p_version);
    void showFirmwareInfo(const QString &p_firstLine);
    void startFirmwareUpgrade();
    QString readSerialFirmwareVersion();
    static int compareVersionText(const QString &p_a, const QString &p_b);

    // What the user sees, for the callers and the tests.
    QString messageText() const;
    QString iconPath() const { return m_text->iconPath(); }
    Outcome outcome() const { return m_text->outcome(); }
    QString imagePath() const { return m_run.imagePath(); }
    int programSlot() const { return m_run.programSlot(); }
    QString buildOutput() const { return m_run.output(); }
    QPushButton *startButton() const { return m_startButton; }
    QPushButton *closeButton() const { return m_closeButton; }
    QCheckBox *checkBox() const { return m_checkBox; }

    // The servo motion image of type 20, set before build.
    QByteArray motionImage;

    // Palette types for which the firmware check of the main window was asked.
    static QList<int> &notifiedPaletteTypes;
    static constexpr int kFirmwareCheckEvent = ControllerCheck::kFirmwareCheckEvent;

public slots:
    void OnBuildEnd(int p_exitCode, QProcess::ExitStatus p_exitStatus);
    void onBuildError(QProcess::ProcessError p_error);
    void onCheckControllerConnectCompleted(bool p_success);
    void onCheckControllerTypeCompleted(int p_error);
    void onBeforeDownloadCheckVersionResponse(QString p_version);
    void onVersionRequestConnectCompleted(bool p_success);
    void onConnectCompleted(bool p_success);
    void onDownloadCompleted(bool p_success);
    void onFileSendCompleted(bool p_error, QString p_errorMsg);
    void onTxFileProgress(int p_value);
    void onBuildTimeout();
    void on_pushButton_clicked();

    void onAutoCheckVersionResponse(QString p_version);
    void onUpgradeVersionResponse(QString p_version);
    void on_selectButton_released();
    void on_startButton_released();
    void onUpgradeConnectCompleted(bool p_success);
    void onUpgradeDownloadCompleted(bool p_success);
    void onUpgradeTxFileCompleted(bool p_error, QString p_errorMsg);
    void onUpdateTxFileProgress(int p_value);
    void onProgressTimeout();
    void onUpdateSoundConnectCompleted(bool p_success);
    void onUpdateSoundCommandCompleted(int p_error);
    void onUpdateSoundSendFileCompleted(bool p_success);

protected:
    void paintEvent(QPaintEvent *p_event) override;
    void closeEvent(QCloseEvent *p_event) override;

private:
    void setupUi();
    // Ends the build with a message when its name or task count must not reach make.
    bool refuseRequest(const QString &p_name, int p_taskCount);
    // The build ends here: the words stay and the button only closes the dialog.
    void endBuild(const QString &p_text);
    void showUpgradePrompt();
    void showDownloadEnd(bool p_error, const QString &p_errorText);

    QLabel *m_title = nullptr;
    QPushButton *m_closeButton = nullptr;
    QLabel *m_icon = nullptr;
    QProgressBar *m_progressBar = nullptr;
    QPushButton *m_startButton = nullptr;
    QPushButton *m_selectButton = nullptr;
    QCheckBox *m_checkBox = nullptr;
    QTextEdit *m_message = nullptr;

    Timings m_timings;
    BuildPortCheck m_ports;
    std::unique_ptr<BuildMessage> m_text;
    bool m_errorsInOutputPane = false;

    BuildRun m_run;
    std::unique_ptr<BuildProgress> m_progress;

    QString m_controllerVersion;
    FirmwareFileCheck m_firmware;
    ControllerCheck m_check;
    DownloadHid m_download;
    Upgrade m_upgrade;
    VersionRequest m_version;
    FileSendRun m_fileSend;
    QTimer m_probeTimer;

    QString m_firmwarePath;
    int m_upgradePasses = 2;
    HidConnecting *m_soundPoll = nullptr;
    ControllerQuery m_soundQuery;
    DownloadHid *m_soundStep = nullptr;
};

#pragma once

#include "fwinforeader.h"

#include <QWidget>

class HttpDownload;
class HttpResponse;
class QLabel;
class QProgressBar;
class QTimer;
class TransporterAsync;
class zvButton;

// The full-screen window that finds the firmware of a controller linked over
// Bluetooth LE, keeps the newest one of its kind in the firmware cache and
// checks the cached file before an over-the-air transfer.
class FWUpgradeDialog : public QWidget
{
    Q_OBJECT
public:
    explicit FWUpgradeDialog(QWidget *parent);
    ~FWUpgradeDialog() override;

    // The one window of the process under p_window: made on first use, full screen, shown, started.
    static FWUpgradeDialog *open(QWidget *p_window, int p_mode, const QString &p_firmwareId);

    // 1: ask the controller for its firmware; 2: the firmware id is given.
    void start(int mode, const QString &firmwareId);
    static QString firmwareId();
    static QString firmwareFilePath();

    QLabel *versionLabel() const { return m_versionLabel; }
    QLabel *messageLabel() const { return m_messageLabel; }
    QProgressBar *progressBar() const { return m_progress; }
    zvButton *okButton() const { return m_okButton; }
    zvButton *closeButton() const { return m_closeButton; }
    QString localVersion() const { return m_localVersion; }
    bool isUpgrading() const { return m_upgrading; }

signals:
    // The cached firmware was checked, downloaded or found current (tests and logs).
    void firmwareCacheUpdated(QString p_version);

public slots:
    void onFwCheckReplyFinished(HttpResponse *reply);
    void onDownloadProgress(qlonglong bytesReceived, qlonglong bytesTotal);
    void onDownloadFinished();
    void onOkButtonReleased();
    void onCloseButtonReleased();
    void onOtaProgress(int p_progress);
    void onOtaFinished(int p_errorId);
    void onReceive(QByteArray data);
    void onProgressTimerUpdate();

protected:
    void mousePressEvent(QMouseEvent *p_event) override;

private:
    void buildUi();
    void firstStep();
    void checkFirmwareVersion();
    void updateVersionInfo();
    void toast(const QString &p_text);
    bool bluetoothConnected() const;
    static void cacheOffsets(int &p_versionOffset, int &p_projectIdOffset);

    HttpDownload *m_download = nullptr;
    QLabel *m_background = nullptr;
    QProgressBar *m_progress = nullptr;
    QTimer *m_creepTimer = nullptr;
    QLabel *m_title = nullptr;
    QLabel *m_versionLabel = nullptr;
    QLabel *m_messageLabel = nullptr;
    zvButton *m_okButton = nullptr;
    zvButton *m_closeButton = nullptr;
    FwInfoReader m_reader;
    QString m_localVersion = QStringLiteral("0.0.0");
    bool m_upgrading = false;
    TransporterAsync *m_transporter = nullptr;
    int m_mode = 0;
};

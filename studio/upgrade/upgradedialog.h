/*
 * Declares the widget that joins the application, hotfix and firmware checks with the controls
 * that present them. Checks are started through the public methods, and their outcomes come back
 * through the slots: HttpResponse objects for version queries, an AppDownloader with an error id
 * for firmware, and UpdateInfo pairs for hotfixes. The offered version, its address, the download
 * and the OK action are kept as members, so one slot can leave state for a later one. The two
 * static hooks return references, which lets a caller replace the installer starter for the whole
 * process.
 */
#pragma once

#include "hotfix.h"

#include <QWidget>

// These types appear here only as pointers, so declaring them is enough. Hotfix needs its full
// header because the slots use its nested UpdateInfo, which can't be declared ahead from outside
// the class.
class AppDownloader;
class HttpDownload;
class HttpResponse;
class QCheckBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;

// The studio's update window: studio releases, hot fixes and the background
// firmware checks. Hidden unless there is something to offer.
class UpgradeDialog : public QWidget
{
    Q_OBJECT
public:
    explicit UpgradeDialog(QWidget *parent);

    void startCheck();
    void checkAppVersion(bool aboutPanel);
    void checkFirmwareUpdates();
    void deleteOldInstaller();

    // The accessors return the members unchecked, so a caller gets null for as long as a pointer
    // is unset.
    Hotfix *hotfix() const { return m_hotfix; }
    QLabel *contentLabel() const { return m_contentLabel; }
    QLabel *versionLabel() const { return m_versionLabel; }
    QLabel *titleLabel() const { return m_title; }
    QProgressBar *progressBar() const { return m_progress; }
    QPushButton *okButton() const { return m_okButton; }
    QPushButton *cancelButton() const { return m_cancelButton; }
    QCheckBox *notPromptedBox() const { return m_notPrompted; }
    QTimer *guardTimer() const { return m_guardTimer; }
    HttpDownload *download() const { return m_download; }
    int okAction() const { return m_okAction; }

    // The supported controller types the firmware checks run over.
    static const QList<int> &firmwareTypes();
    // Starts the installer; tests replace it. True when it started.
    static std::function<bool(const QString &p_path)> &installerStarter();

signals:
    void iOSVersionCheckFinished(bool p_error, QString p_msg, bool p_update, QString p_url);
    // Emitted once per firmware check that ended (tests and logs).
    void firmwareCheckEnded(QString p_appId, int p_errorId, bool p_hasUpdate);

public slots:
    void onVersionCheckfinished(HttpResponse *p_response);
    void onIOSVersionCheckfinished(HttpResponse *p_response);
    // The counts are 64-bit, whereas QProgressBar takes int values; a download above 2147483647
    // bytes can't be passed to the bar unscaled.
    void onDownloadProgress(qlonglong bytesReceived, qlonglong bytesTotal);
    void onDownloadFinished();
    void onFwDownloadFinished(AppDownloader *p_download, int p_errorId, QString p_errorMsg);
    void onOkButtonReleased();
    void onCancelButtonReleased();
    void onHotfix_checkResult(Hotfix::UpdateInfo oldVersion, Hotfix::UpdateInfo newVersion);
    void onHotfix_downloadProgress(int value, QString message);
    void onHotfix_downloadCompletion();
    void onHotfix_error(int errorId, QString errorMsg);

protected:
    void mousePressEvent(QMouseEvent *p_event) override;

private:
    void buildUi();
    void setUpdateFound(bool found);
    void createDownload(const QString &url, const QString &filePath);
    void networkFWCheck(int type);
    QString firmwareId(int type) const;
    QString localFirmwareVersion(int type) const;
    bool runInstaller();
    static QString appVersion();

    QString m_appUrl;
    QString m_offeredVersion;
    HttpDownload *m_download = nullptr;
    QLabel *m_background = nullptr;
    QProgressBar *m_progress = nullptr;
    QLabel *m_title = nullptr;
    QLabel *m_versionLabel = nullptr;
    QLabel *m_contentLabel = nullptr;
    QPushButton *m_cancelButton = nullptr;
    QPushButton *m_okButton = nullptr;
    QPushButton *m_closeButton = nullptr;
    QCheckBox *m_notPrompted = nullptr;
    QTimer *m_guardTimer = nullptr;
    Hotfix *m_hotfix = nullptr;
    QString m_hotfixVersion;
    // okAction() reports 1 until something assigns another value.
    int m_okAction = 1;
};

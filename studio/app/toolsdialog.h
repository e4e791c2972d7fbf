/*
 * Declares the tools dialog: private slots for its buttons, static helpers that need no dialog
 * object, and a firmware series whose download step can be swapped. Files are fetched through a
 * stored function with the signature from upgradewiring.h, and its outcome has a matching handler
 * here. The list of pending ids and the firmware folder are public, so code outside the class can
 * read and change them too.
 */
#pragma once

#include <QDialog>
#include <QJsonArray>
#include <QStringList>

#include "upgradewiring.h"

// The class keeps these types only as pointers, so a forward declaration is enough; code that
// calls into them has to include their headers itself.
class DownloadHid;
class QComboBox;
class QLabel;
class QLineEdit;
class QMovie;
class QProgressBar;
class QPushButton;
class QSpinBox;

// The hidden dialog of developer and production tools.
class ToolsDialog : public QDialog
{
    Q_OBJECT
public:
    enum class RollbackResult { Done, NotApplicable, TargetExists, WriteFailed };

    explicit ToolsDialog(QWidget *p_parent = nullptr);
    ~ToolsDialog() override;

    static const QStringList toolsDeviceCodes;

    static QString safeFileName(const QString &p_name);
    // Progress of the block-image tool after record d of n in category i.
    static int blockImageProgress(int p_category, int p_record, int p_records, int p_step);
    static QByteArray servoIdPayload(int p_oldId, int p_newId);
    // Works through a non-const reference and returns nothing, so the result lands in the caller's
    // own array; copy it first if the original is still needed.
    static void downgradeBlock(QJsonArray &p_block);
    // Writes "<base>-old.<suffix>" beside a version-3 project; never over an existing file.
    static RollbackResult rollbackProject(const QString &p_path, QString *p_target = nullptr);
    // The renamed firmware file; empty when the reported version is not a plain version text.
    static QString firmwareTargetName(const QString &p_dir, const QString &p_id, const QString &p_version);

    QStringList pendingFirmwareIds;
    QString firmwareDir;

    // These hand out the dialog's own widgets, so a change made through them shows in the dialog.
    QProgressBar *progressBar() const { return m_progressBar; }
    QLabel *translationVersionLabel() const { return m_transVersion; }
    QSpinBox *danceSlotBox() const { return m_spinBox; }
    QLineEdit *hotfixUrlEdit() const { return m_hotfixUrlEdit; }

    void startFirmwareSeries(const QString &p_dir);
    // The version service's firmware download; empty means none.
    void setFirmwareFetcher(upgrade_commands::FirmwareFetcher p_fetcher) { m_fetchFirmware = std::move(p_fetcher); }

private slots:
    // The names have the on_<objectName>_<signal> form that QMetaObject::connectSlotsByName
    // matches at run time; where it is used, renaming a slot or its widget breaks the link without
    // a compile error.
    void on_blockImage_released();
    void on_batterySetting_released();
    void on_danceButton_released();
    void on_pushButton_released();
    void on_pushButton_2_released();
    void on_convertButton_released();
    void on_svg_convertButton_released();
    void on_firmwareButton_released();
    void on_set_serveId_button_released();
    void on_withdrawButton_released();
    void onConnectCompleted(bool p_success);
    void onDownloadCompleted(bool p_success);

private:
    void setupUi();
    void downloadDanceFile(const QString &p_path);
    void networkFWCheck(const QString &p_id);
    // The last three parameters follow FetchDone: code 0 for success or 1 for failure, then
    // message, then reported version. The id and path are not part of that callback, so the caller
    // must supply them.
    void onFwDownloadFinished(const QString &p_id, const QString &p_downloaded, int p_code,
                              const QString &p_message, const QString &p_version);
    static void toast(const QString &p_text, const QString &p_title = QString());

    DownloadHid *danceDownload = nullptr;
    QMovie *loadingMovie = nullptr;

    QSpinBox *m_spinBox = nullptr;
    QLabel *m_loading = nullptr;
    QLineEdit *m_hotfixUrlEdit = nullptr;
    QComboBox *m_outputImageType = nullptr;
    QComboBox *m_svgOutputImageType = nullptr;
    QSpinBox *m_scaleSpinBox = nullptr;
    QProgressBar *m_progressBar = nullptr;
    // Starts as the real service, so setFirmwareFetcher is optional. Calling an empty
    // std::function throws, so it must be tested before each use.
    upgrade_commands::FirmwareFetcher m_fetchFirmware = upgrade_commands::fetchFirmware;
    QSpinBox *m_originServeId = nullptr;
    QSpinBox *m_newServeId = nullptr;
    QLabel *m_transVersion = nullptr;
};

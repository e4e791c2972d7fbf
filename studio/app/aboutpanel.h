#pragma once

#include <QWidget>

#include <functional>

class QPushButton;
class UpgradeDialog;

namespace setting {

// The about box's update corner: a link that asks the version service for a newer studio,
// the firmware upgrade of the controller linked over Bluetooth LE, and the line with the
// version of the installed resources.
class AboutPanel : public QWidget
{
    Q_OBJECT
public:
    explicit AboutPanel(QWidget *p_parent = nullptr);

    // "资源: " and the resource version, or "资源错误" when "UpdateInfo.json" does not read or
    // fails its check sum; empty without the updater program.
    static QString resourceLine();
    // Opens a release address in the browser; tests replace it. True when it was handed on.
    static std::function<bool(const QUrl &p_url)> &browser();

    QPushButton *updateLink() const { return m_updateLink; }
    QPushButton *firmwareButton() const { return m_firmwareButton; }
    UpgradeDialog *upgradeDialog() const { return m_upgrade; }

private slots:
    void onUpdateLinkClicked();
    void onVersionCheckFinished(bool p_error, QString p_msg, bool p_update, QString p_url);
    void onFirmwareButtonClicked();

private:
    static void toast(const QString &p_text);

    UpgradeDialog *m_upgrade = nullptr;
    QPushButton *m_updateLink = nullptr;
    QPushButton *m_firmwareButton = nullptr;
};

} // namespace setting

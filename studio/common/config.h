#pragma once

#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

// Keys of config.json, shared by every reader and writer.
constexpr char CONFIG_ID_CONTROLLER_TYPE[] = "controller_type";
constexpr char CONFIG_ID_LANG[] = "lang.current";
constexpr char CONFIG_ID_FILE_OPEN_PATH[] = "file.open_path";
constexpr char CONFIG_ID_SERIAL_AUTO_LINK[] = "serial.auto_link";
constexpr char CONFIG_ID_SCRIPTSPANE_ZOOM[] = "scriptspane.zoom";
constexpr char CONFIG_ID_FONTSIZE_CODE_PREVIEW[] = "fontsize.code_preview";
constexpr char CONFIG_ID_FONTSIZE_CODE_EDITOR[] = "fontsize.code_editor";
constexpr char CONFIG_ID_FW_UPDATE_TIME[] = "fw.update_time";
// For types other than 1 followed by "." and the type name.
constexpr char CONFIG_ID_FW_IGNORE_VERSION[] = "fw.ignore_version";
constexpr char CONFIG_ID_APP_UPGRADE_IGNORE_VERSION[] = "app_upgrade.ignore_version";
constexpr char CONFIG_ID_HOTFIX_IGNORE_VERSION[] = "hotfix.ignore_version";
constexpr char CONFIG_ID_APP_UPGRADE_INSTALLER_DELETED[] = "app_upgrade.installer_deleted";
constexpr char CONFIG_ID_BUILD_ENV_VERSION[] = "build_env.version";
constexpr char CONFIG_ID_BUILD_ENV_APPDIR[] = "build_env.appdir";

struct ConfigEntry
{
    enum Kind { Text = 1, List = 2 };
    int kind = Text;
    QString text;
    QStringList list;
};

// The persistent user settings: dotted keys to a text or a list of texts.
class Config : public QObject
{
    Q_OBJECT
public:
    Config();
    ~Config() override;

    // A configuration larger than this is not one the studio wrote: it is not read.
    static constexpr qint64 kMaxFileSize = 1024 * 1024;

    static void init();
    static void load();
    // Writes the file; the first failure after a good save calls the save-failed notice.
    static void save();
    static bool writeFile();
    // How the shell tells the user that a setting did not stick.
    static void setSaveFailedNotice(std::function<void()> p_notice);

    static QString getString(const QString &p_key);
    static QStringList getList(const QString &p_key);
    static void setString(const QString &p_key, const QString &p_text);
    static void setList(const QString &p_key, const QStringList &p_list);

    static QString folderPath();
    static QString filePath();
    // Forgets every entry; for tests that load several files in one process.
    static void clear();

private:
    QMap<QString, ConfigEntry> m_entries;
};

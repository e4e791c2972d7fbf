#include "config.h"

#include "jsonutil.h"
#include "userfile.h"
#include "wholefilewriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QStandardPaths>
#include <QtDebug>

// Constructed before main runs, so every part can read it from start-up on.
static Config s_config;
static std::function<void()> s_saveFailedNotice;
// The user hears of failed saves once, until a save succeeds again.
static bool s_saveFailureTold = false;

Config::Config() = default;
Config::~Config() = default;

QString Config::folderPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)
           + QStringLiteral("/configs");
}

QString Config::filePath()
{
    return folderPath() + QStringLiteral("/config.json");
}

void Config::init()
{
    QDir folder(folderPath());
    if (!folder.exists())
        folder.mkpath(QStringLiteral("."));
    load();
}

// A file that exists but holds no JSON object would be replaced by the next
// save; a copy beside it keeps the user's settings recoverable.
static void keepBrokenFileAside(const QString &p_path, const QByteArray &p_bytes)
{
    const QString backup = p_path + QStringLiteral(".bak");
    // Settings may hold the user's paths: the copy is the user's alone, and a link
    // planted in its place is replaced, not followed.
    WholeFileWriter writer(backup);
    writer.setReplaceLink(true);
    writer.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    if (writer.write(p_bytes))
        qWarning() << "Config file is not a JSON object, kept as" << backup;
    else
        qWarning() << "Config file is not a JSON object and could not be copied to" << backup;
}

void Config::load()
{
    const QString path = filePath();
    qInfo() << "Config file path" << path;
    // Read as a user's file: a FIFO would block the start for good and a link to a
    // device would read without end.
    QByteArray bytes;
    QString reason;
    const UserFile::Status status = UserFile::readAll(path, kMaxFileSize, bytes, &reason);
    if (status != UserFile::Status::Ok) {
        bytes.clear();
        if (QFileInfo::exists(path) || QFileInfo(path).isSymLink())
            qWarning() << "Config file refused:" << path << reason;
    }

    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    const bool isObject = error.error == QJsonParseError::NoError && document.isObject();
    if (!isObject && !bytes.trimmed().isEmpty())
        keepBrokenFileAside(path, bytes);

    const QJsonObject object = document.object();
    for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
        ConfigEntry entry;
        if (it.value().isArray()) {
            entry.kind = ConfigEntry::List;
            entry.list = jsonArrayToStringList(it.value().toArray());
        } else {
            entry.kind = ConfigEntry::Text;
            entry.text = it.value().toString();
        }
        s_config.m_entries.insert(it.key(), entry);
    }
}

void Config::save()
{
    if (writeFile()) {
        s_saveFailureTold = false;
        return;
    }
    if (s_saveFailureTold || !s_saveFailedNotice)
        return;
    s_saveFailureTold = true;
    s_saveFailedNotice();
}

void Config::setSaveFailedNotice(std::function<void()> p_notice)
{
    s_saveFailedNotice = std::move(p_notice);
    s_saveFailureTold = false;
}

bool Config::writeFile()
{
    QJsonObject object;
    for (auto it = s_config.m_entries.constBegin(); it != s_config.m_entries.constEnd(); ++it) {
        if (it.value().kind == ConfigEntry::List)
            object.insert(it.key(), QJsonArray::fromStringList(it.value().list));
        else
            object.insert(it.key(), it.value().text);
    }
    const QString path = filePath();
    // Replaces config.json itself: a link there never leads the save to another file.
    WholeFileWriter writer(path);
    writer.setReplaceLink(true);
    if (writer.write(QJsonDocument(object).toJson()))
        return true;
    qWarning() << "Config file could not be written" << path;
    return false;
}

QString Config::getString(const QString &p_key)
{
    const auto it = s_config.m_entries.constFind(p_key);
    return it == s_config.m_entries.constEnd() ? QString() : it.value().text;
}

QStringList Config::getList(const QString &p_key)
{
    const auto it = s_config.m_entries.constFind(p_key);
    return it == s_config.m_entries.constEnd() ? QStringList() : it.value().list;
}

void Config::setString(const QString &p_key, const QString &p_text)
{
    ConfigEntry entry;
    entry.kind = ConfigEntry::Text;
    entry.text = p_text;
    s_config.m_entries.insert(p_key, entry);
}

void Config::setList(const QString &p_key, const QStringList &p_list)
{
    ConfigEntry entry;
    entry.kind = ConfigEntry::List;
    entry.list = p_list;
    s_config.m_entries.insert(p_key, entry);
}

void Config::clear()
{
    s_config.m_entries.clear();
}

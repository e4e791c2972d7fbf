#include "config.h"

#include "jsonutil.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QStandardPaths>
#include <QtDebug>

// Constructed before main runs, so every part can read it from start-up on.
static Config s_config;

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
static void keepBrokenFileAside(const QString &p_path)
{
    const QString backup = p_path + QStringLiteral(".bak");
    QFile::remove(backup);
    if (QFile::copy(p_path, backup))
        qWarning() << "Config file is not a JSON object, kept as" << backup;
    else
        qWarning() << "Config file is not a JSON object and could not be copied to" << backup;
}

void Config::load()
{
    const QString path = filePath();
    qInfo() << "Config file path" << path;
    QByteArray bytes;
    QFile file(path);
    if (file.open(QIODevice::ReadOnly))
        bytes = file.readAll();
    file.close();

    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    const bool isObject = error.error == QJsonParseError::NoError && document.isObject();
    if (!isObject && !bytes.trimmed().isEmpty())
        keepBrokenFileAside(path);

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
    writeFile();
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
    if (jsonToFile(object, path))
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

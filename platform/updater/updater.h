#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QMap>
#include <QString>

// The updater's three runs. The resource server holds, under the resource
// address, "UpdateInfo.json" (the newest record, with "Files": relative path ->
// MD5) and every file under "files/". Downloads are staged in ".hotfix-staging"
// of the application folder; the fix run moves them into place.
class Updater
{
public:
    explicit Updater(const QString &p_appFolder);

    int check(const QString &p_url);
    int download(const QString &p_url);
    int fix(qint64 p_parentPid, const QString &p_parentPath);

    static QByteArray frame(const QJsonObject &p_object);
    static QString checkSum(const QJsonObject &p_record);

private:
    bool fetch(const QString &p_url, QByteArray &p_body, QString &p_error);
    void send(const QJsonObject &p_object);
    int fail(int p_id, const QString &p_message);
    bool inside(const QString &p_relative) const;
    QString stagingFolder() const;

    QString m_appFolder;
};

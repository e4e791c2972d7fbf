#pragma once

#include <QJsonObject>
#include <QString>

// The version service's answer for one application id.
struct VersionReply
{
    int state = 0;
    QString appVersion;
    QString appUrl;
    QString content;
    QString enContent;
    QString ftzwContent;
    int update = 0;
    QString appName;
    QString msg;
};

namespace versionservice {

// The studio's own application id.
extern const char kAppId[];

// p_formatError becomes msg when "state" is missing; "appname" is read only with p_readAppName.
VersionReply parseVersionReply(const QJsonObject &p_object, const QString &p_formatError,
                               bool p_readAppName = false);
// The release notes for a UI language id (1 simplified Chinese, 2 English, 3 traditional).
QString releaseNotes(const VersionReply &p_reply, int p_languageId);
QString releaseNotes(const VersionReply &p_reply);
// Whether the published version is newer than the local one.
bool isNewer(const VersionReply &p_reply, const QString &p_localVersion);

// The service address ("upgrade.version_service_url", else the build's) without a trailing slash.
QString serviceUrl();
// The query for one application id; the id is percent-encoded as a query value.
QString queryUrl(const QString &p_appId);
// The hot-fix resource address ("upgrade.hotfix_resource_url" as base, else the build's).
QString hotfixResourceUrl();

}

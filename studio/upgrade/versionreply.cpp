/*
 * Turns the version service's JSON into a VersionReply and builds the addresses to ask. A reply
 * with state 1 fills the release fields; otherwise only state and msg are set. isNewer() and
 * releaseNotes() then work on the parsed reply without touching the JSON. Addresses are read from
 * the configuration on each call, so a changed setting applies to the next query.
 */
#include "versionreply.h"

#include "commonhelper.h"
#include "config.h"
#include "language.h"

#include <QJsonValue>
#include <QUrl>

namespace versionservice {

// A const array at namespace scope is private to its file by default; the extern declaration in
// the header is what makes it linkable.
const char kAppId[] = "com.zelvorine.tessera";

namespace {

const char kDefaultServiceUrl[] = "https://version.zelvorine.com";
const char kDefaultHotfixUrl[] = "https://res.zelvorine.com";

QString text(const QJsonObject &p_object, const char *p_key)
{
    // A missing key or a value of another JSON type gives an empty string.
    const QJsonValue value = p_object.value(QLatin1String(p_key));
    return value.isString() ? value.toString() : QString();
}

QString withoutTrailingSlash(QString p_url)
{
    // A loop, because a configured address may end in several slashes and the callers append paths
    // that begin with one.
    while (p_url.endsWith(QLatin1Char('/')))
        p_url.chop(1);
    return p_url;
}

}

VersionReply parseVersionReply(const QJsonObject &p_object, const QString &p_formatError, bool p_readAppName)
{
    VersionReply reply;
    if (!p_object.contains(QLatin1String("state"))) {
        reply.msg = p_formatError;
        return reply;
    }
    const QJsonValue state = p_object.value(QLatin1String("state"));
    // Only a JSON number counts: the string "1" becomes 0 and takes the msg branch.
    reply.state = state.isDouble() ? state.toInt() : 0;
    if (reply.state == 1) {
        reply.appUrl = text(p_object, "appurl");
        reply.content = text(p_object, "content");
        reply.enContent = text(p_object, "en_content");
        reply.ftzwContent = text(p_object, "ftzw_content");
        // Read as text first, so "1" gives 1, while missing or non-numeric text gives 0.
        reply.update = text(p_object, "update").toInt();
        reply.appVersion = text(p_object, "appversion");
        if (p_readAppName)
            reply.appName = text(p_object, "appname");
    } else {
        reply.msg = text(p_object, "msg");
    }
    return reply;
}

QString releaseNotes(const VersionReply &p_reply, int p_languageId)
{
    switch (p_languageId) {
    case Language::English:
        return p_reply.enContent;
    case Language::ChineseTraditional:
        return p_reply.ftzwContent;
    // Languages without notes of their own also get the simplified Chinese text.
    default:
        return p_reply.content;
    }
}

QString releaseNotes(const VersionReply &p_reply)
{
    return releaseNotes(p_reply, Language::instance()->languageId());
}

bool isNewer(const VersionReply &p_reply, const QString &p_localVersion)
{
    return CommonHelper::compareVersions(p_reply.appVersion, p_localVersion) == 1;
}

QString serviceUrl()
{
    const QString configured = Config::getString(QStringLiteral("upgrade.version_service_url"));
    return withoutTrailingSlash(configured.isEmpty() ? QString::fromLatin1(kDefaultServiceUrl) : configured);
}

QString queryUrl(const QString &p_appId)
{
    // Encoding keeps a character such as "&" inside the value, where it would otherwise start
    // another parameter.
    return serviceUrl() + QStringLiteral("/app/version?appid=")
           + QString::fromLatin1(QUrl::toPercentEncoding(p_appId));
}

QString hotfixResourceUrl()
{
    const QString configured = Config::getString(QStringLiteral("upgrade.hotfix_resource_url"));
    const QString base = withoutTrailingSlash(configured.isEmpty() ? QString::fromLatin1(kDefaultHotfixUrl)
                                                                   : configured);
    QString name = QString::fromLatin1(kAppId);
    name.replace(QLatin1Char('.'), QLatin1Char('_'));
    return base + QStringLiteral("/_res/hotfix_") + name + QStringLiteral("/git/");
}

}

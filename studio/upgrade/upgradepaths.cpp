/*
 * Builds the download paths from one per-user folder, which is created on demand whenever a path
 * is asked for, and checks ids by pattern.
 */
#include "upgradepaths.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>

namespace upgradepaths {

QString upgradeTempDir()
{
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)
                        + QStringLiteral("/upgrade");
    QDir().mkpath(dir);
    // Runs on each call, so a folder that already existed with wider permissions is narrowed too.
    // The execute bit is what allows entering a directory.
    QFile::setPermissions(dir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return dir;
}

QString installerPath()
{
    return upgradeTempDir() + QStringLiteral("/zelvorine_tile_foundry_installer.exe");
}

QString upgradeConfigPath()
{
    return upgradeTempDir() + QStringLiteral("/upgrade_config.json");
}

QString fwDownloadPath()
{
    return upgradeTempDir() + QStringLiteral("/UPDATE.bin");
}

bool isSafeFirmwareId(const QString &p_id)
{
    // Anchored to the very end: "$" alone would also let a trailing line break through.
    static const QRegularExpression plain(QRegularExpression::anchoredPattern(QStringLiteral("[A-Za-z0-9_-]+")));
    return plain.match(p_id).hasMatch();
}

}

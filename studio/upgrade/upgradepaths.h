#pragma once

#include <QString>

// Where the update windows keep what they download: a folder of this user's
// own (owner-only), not a shared temporary folder.
namespace upgradepaths {

// Made with owner-only permissions when missing.
QString upgradeTempDir();
QString installerPath();
QString upgradeConfigPath();
// The newest firmware of the Bluetooth upgrade window, before it reaches the cache.
QString fwDownloadPath();

// Firmware ids become folder names: letters, digits, "_" and "-" only.
bool isSafeFirmwareId(const QString &p_id);

}

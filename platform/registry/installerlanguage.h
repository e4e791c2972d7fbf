#pragma once

#include <QVariant>

// The language the installer chose, stored as a Windows language identifier in the
// value "Installer Language" of the product's registry key. Other systems have no
// such value; tests feed one with setTestValue.
class InstallerLanguage
{
public:
    static const char *const registryPath;
    static const char *const valueName;

    // The stored value, or an invalid QVariant when there is none.
    static QVariant value();

    // Replaces the registry for the rest of the process (or until clearTestValue);
    // an invalid QVariant stands for an absent value.
    static void setTestValue(const QVariant &p_value);
    static void clearTestValue();
};

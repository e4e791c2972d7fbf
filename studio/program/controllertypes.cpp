#include "controllertypes.h"

const QSet<int> acceptedControllerTypes = {1, 2, 3, 5, 6, 19, 20};

// Type 9 has no type name: it can be neither stored nor read back.
const QMap<int, QString> controllerTypeNames = {
    {1, QStringLiteral("Brontel_Module4")},
    {2, QStringLiteral("Brontel_Module7")},
    {3, QStringLiteral("Brontel_Module_Mini")},
    {4, QStringLiteral("Brontel_Module1")},
    {5, QStringLiteral("Brontel_Module0")},
    {6, QStringLiteral("Brontel_Module5")},
    {7, QStringLiteral("Lum_Io")},
    {8, QStringLiteral("LUM_IO_D7")},
    {10, QStringLiteral("ZIPPA_4404")},
    {11, QStringLiteral("ZIPPA_4407")},
    {12, QStringLiteral("ZIPPA_4405")},
    {13, QStringLiteral("TN_4404")},
    {14, QStringLiteral("Brontel_Module1407")},
    {15, QStringLiteral("TN_4407")},
    {16, QStringLiteral("Brontel_Module3")},
    {17, QStringLiteral("PF_4404")},
    {18, QStringLiteral("PF_4407")},
    {19, QStringLiteral("ZIPPA_7404")},
    {20, QStringLiteral("JX_4404")},
    {21, QStringLiteral("PF_4405")},
};

// Older type names, consulted only when a name is turned into an id.
const QMap<QString, int> controllerTypeAliases = {
    {QStringLiteral("Brontel_Module9"), 19},
};

QString ControllerTypes::name(int p_type)
{
    return controllerTypeNames.value(p_type);
}

int ControllerTypes::fromName(const QString &p_name)
{
    const auto alias = controllerTypeAliases.constFind(p_name);
    if (alias != controllerTypeAliases.constEnd())
        return alias.value();
    for (auto it = controllerTypeNames.constBegin(); it != controllerTypeNames.constEnd(); ++it) {
        if (it.value() == p_name)
            return it.key();
    }
    return 0;
}

bool ControllerTypes::isSupported(int p_type)
{
    return acceptedControllerTypes.contains(p_type);
}

int ControllerTypes::storedType(int p_type)
{
    // Types 6 and 14 are variants that files record as their base type.
    if (p_type == 6)
        return 1;
    if (p_type == 14)
        return 4;
    return p_type;
}

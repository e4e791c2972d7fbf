#pragma once

#include <QMap>
#include <QSet>
#include <QString>

// The types this build works with; start-up falls back to 1 outside it.
extern const QSet<int> acceptedControllerTypes;
// The names project files record the controller type by.
extern const QMap<int, QString> controllerTypeNames;
extern const QMap<QString, int> controllerTypeAliases;

class ControllerTypes
{
public:
    static QString name(int p_type);
    // 0 for a name that is neither a type name nor an alias.
    static int fromName(const QString &p_name);
    static bool isSupported(int p_type);
    // The type a project file records for p_type.
    static int storedType(int p_type);
};

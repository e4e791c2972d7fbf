#pragma once

#include <QObject>
#include <QString>

// Reads the version out of a vision module firmware package (a ZIP archive
// holding "flash-list.json").
class KFlashReader : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // True when the package opens and holds "flash-list.json"; version is then its "version".
    bool read(const QString &p_path);

    QString version;
    QString filePath;
};

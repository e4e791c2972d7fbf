#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

// The version and project id a controller firmware file carries at fixed offsets.
class FwInfoReader : public QObject
{
    Q_OBJECT
public:
    static constexpr int kVersionOffset = 512;
    static constexpr int kProjectIdOffset = 516;
    static constexpr int kCompactVersionOffset = 32;
    static constexpr int kCompactProjectIdOffset = 80;

    explicit FwInfoReader(QObject *p_parent = nullptr);

    // False when the file does not open; the fields then keep their values.
    bool read(const QString &p_filePath, int p_versionOffset = kVersionOffset,
              int p_projectIdOffset = kProjectIdOffset);
    // "major.minor.patch"; empty when fewer than three version bytes were read.
    QString versionString() const;

    QByteArray m_version;
    QString m_projectId;
    QString m_filePath;
};

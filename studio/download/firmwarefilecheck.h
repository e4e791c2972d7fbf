#pragma once

#include "fwinforeader.h"

#include <QString>

// The firmware file side of an upgrade: the file read, its version against the
// controller's, and the versions the user chose to ignore (kept per controller type).
class FirmwareFileCheck
{
public:
    // What the upgrade dialog says about the file, and whether it may be sent.
    struct Notice
    {
        QString text;
        bool sendable = true;
    };

    // False when the file does not open; the last file read is then kept.
    bool read(const QString &p_path) { return m_reader.read(p_path); }
    QString filePath() const { return m_reader.m_filePath; }
    // The file's version as "Vmajor.minor.patch".
    QString fileVersion() const;
    // The current type's firmware file is this model's and of a version not ignored.
    bool hasNewLocalFirmware();
    QString ignoreVersionKey() const;
    void ignoreFirmwareVersion(const QString &p_version);
    Notice notice(const QString &p_firstLine, const QString &p_controllerVersion) const;

private:
    FwInfoReader m_reader;
};

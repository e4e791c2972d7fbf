#pragma once

#include <QList>
#include <QSet>
#include <QString>

// One removable drive and the disk device it lies on.
struct DriveRecord
{
    // The drive's place in the file system (its mount point on Linux).
    QString driveLetter;
    // "vendor model" of the disk device; empty when none was found.
    QString friendlyName;
    // Identifies the disk device; 0 when it cannot be read.
    int deviceNumber = 0;
    // The block device the drive was mounted from ("/dev/sdb1").
    QString device;
};

// Devices whose drives are listed first.
extern const QSet<QString> knownDeviceNames;

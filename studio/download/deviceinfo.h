#pragma once

#include "driverecord.h"

#include <QList>
#include <QObject>
#include <QPair>

// Removable drives and the processor the studio runs on. On Linux the drives come
// from the mounted volumes and the disk devices from sysfs.
class DeviceInfo : public QObject
{
    Q_OBJECT
public:
    explicit DeviceInfo(QObject *p_parent = nullptr);

    QList<DriveRecord> removableDrives();
    // (mount point, block device) pairs; the mounted volumes unless a test gives its own.
    QList<DriveRecord> removableDrivesOf(const QList<QPair<QString, QString>> &p_volumes);
    void fillFriendlyNames(QList<DriveRecord> &p_drives);
    int storageDeviceNumber(const QString &p_path);
    static bool isNative64Bit();

    // sysfs lives here ("/sys" unless a test gives a fake tree).
    static void setSysfsRoot(const QString &p_root);

private:
    // The disk a block device belongs to ("sdb" for "/dev/sdb1"); empty when unknown.
    QString diskOf(const QString &p_device) const;
};

/*
 * Finds mounted removable drives and names the disks behind them from sysfs. Each volume's block
 * device is traced to its whole disk, whose removable flag decides whether the drive is listed.
 * The disk's device number then links the drive to a vendor and model name, and drives with known
 * names move to the front. Numbers must therefore be set before names are filled, and names before
 * the sort.
 */
#include "deviceinfo.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>
#include <QSysInfo>

#include <algorithm>

const QSet<QString> knownDeviceNames = {QStringLiteral("Zelvor RK107 RobotDev"),
                                        QStringLiteral("Zelvor Flash Robot Disk USB Device")};

namespace {

// Process-wide, so setSysfsRoot changes the tree for every DeviceInfo object.
QString g_sysfsRoot = QStringLiteral("/sys");

// Reads at most 256 bytes of the first line without surrounding white space. A file that does not
// open gives an empty string, which callers treat as a missing value.
QString readLine(const QString &p_path)
{
    QFile file(p_path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLatin1(file.readLine(256)).trimmed();
}

bool isKnown(const QString &p_name)
{
    // Windows names USB disks "<vendor> <model> USB Device"; sysfs has no suffix.
    return knownDeviceNames.contains(p_name) || knownDeviceNames.contains(p_name + QStringLiteral(" USB Device"));
}

} // namespace

DeviceInfo::DeviceInfo(QObject *p_parent) : QObject(p_parent) {}

void DeviceInfo::setSysfsRoot(const QString &p_root)
{
    g_sysfsRoot = p_root;
}

QList<DriveRecord> DeviceInfo::removableDrives()
{
    QList<QPair<QString, QString>> volumes;
    for (const QStorageInfo &volume : QStorageInfo::mountedVolumes()) {
        // Volumes that are not ready, such as a card reader without a card, are left out.
        if (volume.isValid() && volume.isReady())
            volumes.append({volume.rootPath(), QString::fromLocal8Bit(volume.device())});
    }
    return removableDrivesOf(volumes);
}

QList<DriveRecord> DeviceInfo::removableDrivesOf(const QList<QPair<QString, QString>> &p_volumes)
{
    QList<DriveRecord> drives;
    for (const auto &volume : p_volumes) {
        const QString disk = diskOf(volume.second);
        // The flag is looked up on the disk, because a partition's sysfs folder has none. A
        // missing or unreadable flag counts as not removable.
        if (disk.isEmpty() || readLine(g_sysfsRoot + QStringLiteral("/block/") + disk + QStringLiteral("/removable")) != QLatin1String("1"))
            continue;
        DriveRecord record;
        record.driveLetter = volume.first;
        record.device = volume.second;
        record.deviceNumber = storageDeviceNumber(volume.second);
        drives.append(record);
    }
    fillFriendlyNames(drives);
    // The stable sort only lifts known devices; within both groups the drives keep their mount
    // order.
    std::stable_sort(drives.begin(), drives.end(), [](const DriveRecord &a, const DriveRecord &b) {
        return isKnown(a.friendlyName) && !isKnown(b.friendlyName);
    });
    for (const DriveRecord &record : drives)
        qDebug() << "GetLogicalDriveStrings: [" << record.driveLetter << record.friendlyName << record.deviceNumber << "]";
    return drives;
}

// For "/dev/sdb1" the class entry is a link that resolves to a path ending in "sdb/sdb1", and the
// parent folder's name gives "sdb". A whole disk has no "partition" file and returns its own name.
// Sources outside /dev, such as network shares, give an empty string.
QString DeviceInfo::diskOf(const QString &p_device) const
{
    if (!p_device.startsWith(QStringLiteral("/dev/")))
        return {};
    const QString name = QFileInfo(p_device).fileName();
    const QString entry = g_sysfsRoot + QStringLiteral("/class/block/") + name;
    if (!QFileInfo::exists(entry))
        return {};
    // A partition's sysfs folder sits inside its disk's folder.
    if (QFileInfo::exists(entry + QStringLiteral("/partition")))
        return QFileInfo(QFileInfo(entry).canonicalFilePath()).dir().dirName();
    return name;
}

// Names each record by comparing device numbers, so two partitions of one disk get the same name.
// Records must already carry their deviceNumber; those without a match keep the name they had.
void DeviceInfo::fillFriendlyNames(QList<DriveRecord> &p_drives)
{
    const QStringList disks = QDir(g_sysfsRoot + QStringLiteral("/block")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &disk : disks) {
        const QString folder = g_sysfsRoot + QStringLiteral("/block/") + disk + QStringLiteral("/device/");
        const QString name = (readLine(folder + QStringLiteral("vendor")) + QLatin1Char(' ')
                              + readLine(folder + QStringLiteral("model")))
                                 .trimmed();
        if (name.isEmpty())
            continue;
        const int number = storageDeviceNumber(QStringLiteral("/dev/") + disk);
        for (DriveRecord &record : p_drives) {
            // Zero means unreadable; without this test a disk whose number cannot be read would
            // give its name to every record that also has 0.
            if (record.deviceNumber != 0 && record.deviceNumber == number)
                record.friendlyName = name;
        }
    }
}

// A partition gets its disk's number: "/dev/sdb1" leads to sdb, and "8:16" there becomes 8 << 20 |
// 16 = 8388624. Linux minor numbers fit in 20 bits, so the two parts do not overlap.
int DeviceInfo::storageDeviceNumber(const QString &p_path)
{
    const QString disk = diskOf(p_path);
    const QString numbers = disk.isEmpty() ? QString() : readLine(g_sysfsRoot + QStringLiteral("/block/") + disk + QStringLiteral("/dev"));
    const QStringList parts = numbers.split(QLatin1Char(':'));
    // An empty string splits into one part, so an unknown disk and an unreadable file both end
    // here with 0.
    if (parts.size() != 2) {
        qDebug() << "DeviceIoControl fail : [" << p_path << "]";
        return 0;
    }
    // The disk's major and minor numbers; partitions of one disk share them.
    return parts[0].toInt() << 20 | parts[1].toInt();
}

bool DeviceInfo::isNative64Bit()
{
    static const QSet<QString> wide = {QStringLiteral("x86_64"), QStringLiteral("ia64"), QStringLiteral("arm64")};
    // Asks for the processor at run time rather than the build's target, so a 32-bit build can
    // still report a 64-bit machine.
    return wide.contains(QSysInfo::currentCpuArchitecture());
}

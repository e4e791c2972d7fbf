/*
 * Lets simulated controllers and the studio find each other through files in a per-user folder. A
 * simulator writes the path of its pseudo-terminal into an entry named after its process id, and
 * the studio lists those entries, keeps the ones whose process lives, and checks owner, type and
 * content before using them. HID sockets follow the same naming but are found by name alone,
 * without being read. The name patterns in the readers and in removeStale must change together
 * with serialEntry and hidSocket.
 */
#include "simannounce.h"

#include "runtimefolder.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>

#include <csignal>
#include <sys/stat.h>
#include <unistd.h>

namespace simannounce {

namespace {

// Ample for a valid entry: the longest path accepted has 15 characters, plus the line end.
constexpr int kMaxEntryBytes = 64;

// Signal 0 delivers nothing and just tests the process. Ids of 0 or below must be kept out, since
// kill would address process groups with them; the upper limit keeps the cast to pid_t in range.
bool processLives(qint64 pid)
{
    return pid > 0 && pid <= 0x3FFFFFFF && ::kill(pid_t(pid), 0) == 0;
}

// The entries of live processes matching "<prefix>-<pid><suffix>", in name order.
QStringList liveEntries(const QString& folder, const QString& prefix, const QString& suffix)
{
    if (!runtimefolder::isPrivate(folder))
        return {};
    const QRegularExpression pattern(QStringLiteral("^%1-([0-9]{1,10})%2$")
                                         .arg(QRegularExpression::escape(prefix), QRegularExpression::escape(suffix)));
    QStringList found;
    // QDir::System is needed for sockets, which are not listed as plain files.
    const QStringList names = QDir(folder).entryList(QDir::Files | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& name : names) {
        const QRegularExpressionMatch match = pattern.match(name);
        if (match.hasMatch() && processLives(match.captured(1).toLongLong()))
            found << folder + QLatin1Char('/') + name;
    }
    return found;
}

// Uses lstat, so a symbolic link is judged as a link and fails the type test, wherever it points.
bool ownedBy(const QString& path, mode_t type)
{
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 && (info.st_mode & S_IFMT) == type
           && info.st_uid == ::getuid();
}

}  // namespace

QString folder()
{
    return runtimefolder::folderFor(QStringLiteral("tile-foundry-sim"));
}

QString serialEntry(const QString& folder, qint64 pid)
{
    return QStringLiteral("%1/serial-%2.port").arg(folder).arg(pid);
}

QString hidSocket(const QString& folder, qint64 pid)
{
    return QStringLiteral("%1/hid-%2.sock").arg(folder).arg(pid);
}

bool isPtyPath(const QString& text)
{
    static const QRegularExpression pattern(QStringLiteral("^/dev/pts/[0-9]{1,6}$"));
    return pattern.match(text).hasMatch();
}

bool announceSerial(const QString& folder, const QString& ptyPath)
{
    if (!isPtyPath(ptyPath) || !runtimefolder::makePrivate(folder))
        return false;
    // Writes to a temporary file and renames it on commit, so a reader does not see half a path.
    QSaveFile file(serialEntry(folder, ::getpid()));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray bytes = ptyPath.toLatin1() + '\n';
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

void removeStale(const QString& folder)
{
    if (!runtimefolder::isPrivate(folder))
        return;
    static const QRegularExpression pattern(QStringLiteral("^(serial|hid)-([0-9]{1,10})\\.(port|sock)$"));
    for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::System | QDir::NoDotAndDotDot)) {
        const QRegularExpressionMatch match = pattern.match(name);
        // Entries of running processes and names outside the pattern are kept.
        if (match.hasMatch() && !processLives(match.captured(2).toLongLong()))
            QFile::remove(folder + QLatin1Char('/') + name);
    }
}

QStringList serialPorts()
{
    QStringList ports;
    for (const QString& entry : liveEntries(folder(), QStringLiteral("serial"), QStringLiteral(".port"))) {
        if (!ownedBy(entry, S_IFREG))
            continue;
        QFile file(entry);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QString path = QString::fromLatin1(file.read(kMaxEntryBytes)).trimmed();
        // The path goes to the serial library as a device name: a pseudo-terminal and nothing else.
        struct stat info {};
        // The entry can outlive its terminal, so the device must still exist and be a character
        // device. Two entries with the same path yield one port.
        if (isPtyPath(path) && ::stat(QFile::encodeName(path).constData(), &info) == 0 && S_ISCHR(info.st_mode)
            && !ports.contains(path))
            ports << path;
    }
    return ports;
}

QString liveHidSocket()
{
    // With several simulators the first in name order wins, which is text order: hid-1000.sock
    // comes before hid-999.sock.
    for (const QString& entry : liveEntries(folder(), QStringLiteral("hid"), QStringLiteral(".sock")))
        if (ownedBy(entry, S_IFSOCK))
            return entry;
    return {};
}

}  // namespace simannounce

#pragma once

// The per-user folder where local sockets and their announcements live. Whoever listens
// and whoever connects must find the same folder, and no other user may have made it.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <sys/stat.h>
#include <unistd.h>

namespace runtimefolder {

// A folder itself (not a link to one) of this user that no one else may enter: what is
// announced there (a port, a socket) comes from this user alone.
inline bool isPrivate(const QString& p_path)
{
    struct stat info {};
    if (p_path.isEmpty() || ::lstat(QFile::encodeName(p_path).constData(), &info) != 0)
        return false;
    return S_ISDIR(info.st_mode) && info.st_uid == ::getuid() && (info.st_mode & 0077) == 0;
}

// Creates the folder (mode 0700) when it is missing; true when it is then private. A folder
// someone else made first, or one others may enter, is refused, never adopted.
inline bool makePrivate(const QString& p_path)
{
    ::mkdir(QFile::encodeName(p_path).constData(), 0700);
    return isPrivate(p_path);
}

// p_name below XDG_RUNTIME_DIR, the user's own folder that only the user can reach; without
// one (or when it is not private), p_name-<uid> below the temp folder, which others can
// pre-create: callers check it with makePrivate or isPrivate before they use it.
inline QString folderFor(const QString& p_name)
{
    const QString runtime = QFile::decodeName(qgetenv("XDG_RUNTIME_DIR"));
    if (!runtime.isEmpty() && QDir::isAbsolutePath(runtime) && isPrivate(runtime))
        return QDir::cleanPath(runtime) + QLatin1Char('/') + p_name;
    return QDir::tempPath() + QLatin1Char('/') + p_name + QLatin1Char('-') + QString::number(::getuid());
}

}  // namespace runtimefolder

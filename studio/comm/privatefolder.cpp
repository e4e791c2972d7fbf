#include "privatefolder.h"

#include <QDir>
#include <QFile>

#include <sys/stat.h>
#include <unistd.h>

namespace privatefolder {

QString path(const QString& name)
{
    const QString runtime = QString::fromLocal8Bit(qgetenv("XDG_RUNTIME_DIR"));
    // Only an absolute runtime folder counts; a relative one would move with the working folder.
    if (!runtime.isEmpty() && QDir::isAbsolutePath(runtime))
        return QDir::cleanPath(runtime) + QLatin1Char('/') + name;
    return QDir::tempPath() + QStringLiteral("/%1-%2").arg(name).arg(::getuid());
}

bool isPrivate(const QString& path)
{
    struct stat info {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return false;
    return S_ISDIR(info.st_mode) && info.st_uid == ::getuid() && (info.st_mode & 0077) == 0;
}

bool make(const QString& path)
{
    ::mkdir(QFile::encodeName(path).constData(), 0700);
    return isPrivate(path);
}

}  // namespace privatefolder

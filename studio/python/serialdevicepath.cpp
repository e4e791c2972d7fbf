/*
 * Turns a port name into a path under /dev and checks it in two steps, first the text and then the
 * file itself, giving an empty string at the first test that fails.
 */
#include "serialdevicepath.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <sys/stat.h>

namespace {

// One part of a device path: no separators, no "." or "..", no leading dash.
bool plainPart(const QString &p_part)
{
    static const QRegularExpression part(QStringLiteral("^[A-Za-z0-9][A-Za-z0-9_.:+-]*$"));
    return part.match(p_part).hasMatch();
}

}

QString SerialDevicePath::resolve(const QString &p_port)
{
    static const QString devices = QStringLiteral("/dev/");
    const QString path = p_port.contains(QLatin1Char('/')) ? p_port : devices + p_port;
    if (!path.startsWith(devices) || path.size() > 255 || QDir::cleanPath(path) != path)
        return QString();
    for (const QString &part : path.mid(devices.size()).split(QLatin1Char('/'))) {
        if (!plainPart(part))
            return QString();
    }
    struct stat info;
    const QByteArray native = QFile::encodeName(path);
    // stat follows links, so a link to a character device passes, and the path returned is that of
    // the link.
    if (::stat(native.constData(), &info) != 0 || !S_ISCHR(info.st_mode))
        return QString();
    return path;
}

/*
 * Copies bytes in checked pieces to a file that takes the target's name only when all of them are
 * written, unless the direct-write fallback is in use. write() wraps its bytes in a buffer and
 * joins copyFrom(), which goes through QSaveFile or, with setReplaceLink, through replacePath()
 * and system calls. Both ways share copyChunks(), which leaves the reason of a failure in m_error.
 */
#include "wholefilewriter.h"

#include <QBuffer>
#include <QFile>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QtDebug>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const qint64 kChunkSize = 64 * 1024;

// Collects the mode bits by table: ReadOwner, WriteOwner and ReadGroup together give 0640. Flags
// outside the table, such as ReadUser, add nothing.
mode_t modeOf(QFileDevice::Permissions p_permissions)
{
    mode_t mode = 0;
    const struct { QFileDevice::Permission permission; mode_t bit; } bits[] = {
        {QFileDevice::ReadOwner, S_IRUSR}, {QFileDevice::WriteOwner, S_IWUSR}, {QFileDevice::ExeOwner, S_IXUSR},
        {QFileDevice::ReadGroup, S_IRGRP}, {QFileDevice::WriteGroup, S_IWGRP}, {QFileDevice::ExeGroup, S_IXGRP},
        {QFileDevice::ReadOther, S_IROTH}, {QFileDevice::WriteOther, S_IWOTH}, {QFileDevice::ExeOther, S_IXOTH}};
    for (const auto &bit : bits) {
        if (p_permissions & bit.permission)
            mode |= bit.bit;
    }
    return mode;
}

} // namespace

WholeFileWriter::WholeFileWriter(const QString &p_path) : m_path(p_path) {}

bool WholeFileWriter::write(const QByteArray &p_bytes)
{
    QBuffer source;
    source.setData(p_bytes);
    source.open(QIODevice::ReadOnly);
    return copyFrom(source);
}

bool WholeFileWriter::copyFrom(QIODevice &p_source)
{
    m_error.clear();
    if (m_replaceLink)
        return replacePath(p_source);
    QSaveFile file(m_path);
    file.setDirectWriteFallback(m_directWriteFallback);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        m_error = file.errorString();
        qWarning() << "cannot open for writing:" << m_path << m_error;
        return false;
    }
    if (!copyChunks(p_source, file)) {
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        m_error = file.errorString();
        qWarning() << "commit failed:" << m_path << m_error;
        return false;
    }
    return true;
}

bool WholeFileWriter::copyChunks(QIODevice &p_source, QFileDevice &p_file)
{
    qint64 done = 0;
    while (!p_source.atEnd()) {
        const QByteArray chunk = p_source.read(kChunkSize);
        // atEnd() has just said there is more, so an empty read is an error and not the end.
        if (chunk.isEmpty()) {
            m_error = p_source.errorString();
            qWarning() << "read failed after" << done << "bytes:" << m_path << m_error;
            return false;
        }
        qint64 taken = 0;
        // A write may take only part of the piece: if 40000 of 65536 bytes are taken, the next
        // call offers 25536 from offset 40000.
        while (taken < chunk.size()) {
            const qint64 size = chunk.size() - taken;
            const qint64 written = writeChunk(p_file, chunk.constData() + taken, size);
            // Zero would repeat forever and a count above size would push the offset past the
            // chunk, so both end the copy.
            if (written <= 0 || written > size) {
                m_error = p_file.error() != QFileDevice::NoError ? p_file.errorString()
                                                                  : QStringLiteral("short write (disk full?)");
                qWarning() << "write failed after" << done + taken << "bytes:" << m_path << m_error;
                return false;
            }
            taken += written;
        }
        done += taken;
    }
    if (!p_file.flush() || p_file.error() != QFileDevice::NoError) {
        m_error = p_file.errorString();
        qWarning() << "flush failed:" << m_path << m_error;
        return false;
    }
    return true;
}

bool WholeFileWriter::replacePath(QIODevice &p_source)
{
    const QByteArray target = QFile::encodeName(m_path);
    struct stat old;
    // lstat() looks at a link itself, so a link to a folder passes the folder test and is
    // replaced.
    const bool exists = ::lstat(target.constData(), &old) == 0;
    if (exists && S_ISDIR(old.st_mode)) {
        m_error = qt_error_string(EISDIR);
        qWarning() << "cannot replace a folder:" << m_path;
        return false;
    }
    // A regular file we may not write stays, as a save through QSaveFile leaves it.
    if (exists && S_ISREG(old.st_mode) && ::access(target.constData(), W_OK) != 0) {
        m_error = qt_error_string(errno);
        qWarning() << "cannot open for writing:" << m_path << m_error;
        return false;
    }
    // Given permissions, else the old file's, else 0666 less the umask (applied by open()).
    const bool keepOld = !m_hasPermissions && exists && S_ISREG(old.st_mode) && old.st_uid == ::geteuid();
    // Only the nine access bits carry over: an old 04755 becomes 0755.
    const mode_t mode = m_hasPermissions ? modeOf(m_permissions) : keepOld ? (old.st_mode & 0777) : 0666;

    // A fresh name beside the target, created here and nowhere a link could lead.
    QByteArray temporary;
    int fd = -1;
    // Only a name already taken earns another try; any other error leaves the loop with errno
    // intact for the message.
    for (int attempt = 0; fd < 0 && attempt < 16; ++attempt) {
        temporary = target + ".new-" + QByteArray::number(QRandomGenerator::global()->generate(), 16);
        fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0) {
        m_error = qt_error_string(errno);
        qWarning() << "cannot open for writing:" << m_path << m_error;
        return false;
    }
    // open() has taken the umask off the mode; this restores the old file's bits, so 0664 under
    // umask 022 does not end as 0644.
    if (keepOld && ::fchmod(fd, mode) != 0)
        qWarning() << "permissions not kept:" << m_path << qt_error_string(errno);
    QFile file;
    // On success the file object owns fd and closes it; if open() fails, fd must be closed by
    // hand.
    bool ok = file.open(fd, QIODevice::WriteOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle);
    if (!ok) {
        ::close(fd);
        m_error = file.errorString();
    }
    ok = ok && copyChunks(p_source, file);
    // The data must reach the disk before the rename, or a power loss could leave the target's
    // name on an incomplete file.
    if (ok && ::fsync(fd) != 0) {
        m_error = qt_error_string(errno);
        qWarning() << "sync failed:" << m_path << m_error;
        ok = false;
    }
    file.close();
    if (ok && ::rename(temporary.constData(), target.constData()) != 0) {
        m_error = qt_error_string(errno);
        qWarning() << "commit failed:" << m_path << m_error;
        ok = false;
    }
    if (!ok)
        ::unlink(temporary.constData());
    return ok;
}

bool WholeFileWriter::writeFile(const QString &p_path, const QByteArray &p_bytes, QString *p_error)
{
    WholeFileWriter writer(p_path);
    const bool ok = writer.write(p_bytes);
    if (!ok && p_error)
        *p_error = writer.errorString();
    return ok;
}

qint64 WholeFileWriter::writeChunk(QIODevice &p_device, const char *p_data, qint64 p_size)
{
    return p_device.write(p_data, p_size);
}

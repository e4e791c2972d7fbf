/*
 * Opens a path and either reads the file whole into memory or hands it over as a QFile. Both ways
 * share one helper that opens without blocking, checks the type on the open descriptor and then
 * switches it back to blocking reads. From then on the caller owns the descriptor, and each way
 * out closes it or gives it to the QFile. A refusal is returned as a status, with a text only when
 * the caller passed a place for it.
 */
#include "userfile.h"

#include <QCoreApplication>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString reasonText(UserFile::Status p_status, int p_errno)
{
    switch (p_status) {
    case UserFile::Status::Ok:
        return QString();
    case UserFile::Status::CannotOpen:
    case UserFile::Status::ReadFailed:
        return qt_error_string(p_errno);
    case UserFile::Status::NotRegular:
        return QCoreApplication::translate("UserFile", "不是普通文件");
    case UserFile::Status::TooLarge:
        return QCoreApplication::translate("UserFile", "文件太大");
    }
    return QString();
}

UserFile::Status refuse(UserFile::Status p_status, int p_errno, QString *p_reason)
{
    if (p_reason)
        *p_reason = reasonText(p_status, p_errno);
    return p_status;
}

// A descriptor on a regular file, opened without waiting for a writer; -1 otherwise.
int openRegular(const QString &p_path, UserFile::Status &p_status, qint64 *p_size, QString *p_reason)
{
    const QByteArray name = QFile::encodeName(p_path);
    int fd;
    do {
        // O_CLOEXEC keeps the descriptor out of programs started meanwhile, and O_NOCTTY keeps a
        // terminal from becoming the controlling one before its type is known.
        fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        p_status = refuse(UserFile::Status::CannotOpen, errno, p_reason);
        return -1;
    }
    struct stat info;
    // The type comes from the open descriptor, not from the path, so it describes the very file
    // that will be read even if the path is replaced in between.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        p_status = refuse(UserFile::Status::NotRegular, 0, p_reason);
        return -1;
    }
    // Only the open had to be non-blocking; the reads that follow expect a descriptor that waits
    // for its data.
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        // Saved first, because ::close() may overwrite errno.
        const int error = errno;
        ::close(fd);
        p_status = refuse(UserFile::Status::CannotOpen, error, p_reason);
        return -1;
    }
    *p_size = qint64(info.st_size);
    p_status = UserFile::Status::Ok;
    return fd;
}

} // namespace

UserFile::Status UserFile::readAll(const QString &p_path, qint64 p_maxSize, QByteArray &p_out, QString *p_reason)
{
    Status status;
    qint64 size = 0;
    const int fd = openRegular(p_path, status, &size, p_reason);
    if (fd < 0)
        return status;
    // A file already too large is refused before any of it is read.
    if (size > p_maxSize) {
        ::close(fd);
        return refuse(Status::TooLarge, 0, p_reason);
    }
    // The file may grow while it is read: never more than the limit.
    QByteArray bytes;
    bytes.reserve(int(size));
    char chunk[64 * 1024];
    for (;;) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            const int error = errno;
            ::close(fd);
            return refuse(Status::ReadFailed, error, p_reason);
        }
        if (n == 0)
            break;
        // Tested before appending, so the buffer stays within the limit. With a limit of 100000, a
        // first chunk of 65536 bytes and a second of 34464 just fit; one byte more is refused.
        if (bytes.size() + qint64(n) > p_maxSize) {
            ::close(fd);
            return refuse(Status::TooLarge, 0, p_reason);
        }
        bytes.append(chunk, int(n));
    }
    ::close(fd);
    // Assigned only after a complete read; on each earlier return p_out keeps its old content.
    p_out = bytes;
    return Status::Ok;
}

UserFile::Status UserFile::open(const QString &p_path, QFile &p_file, QString *p_reason)
{
    Status status;
    qint64 size = 0;
    const int fd = openRegular(p_path, status, &size, p_reason);
    if (fd < 0)
        return status;
    p_file.setFileName(p_path);
    // With AutoCloseHandle the QFile closes the descriptor once it has taken it over; when the
    // open fails, that is still left to this function.
    if (!p_file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        if (p_reason)
            *p_reason = p_file.errorString();
        return Status::CannotOpen;
    }
    return Status::Ok;
}

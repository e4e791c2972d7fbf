#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

// A tmpfs of a few KB mounted for one test, to meet a full disk for real. Needs root
// and a system that permits the mount; otherwise skipReason() says why.
class SmallTmpfs
{
public:
    // p_freeBytes is what stays free after filling (rounded to whole pages by tmpfs).
    SmallTmpfs(qint64 p_sizeBytes, qint64 p_freeBytes)
    {
        if (geteuid() != 0) {
            m_skip = QStringLiteral("needs root to mount a small tmpfs");
            return;
        }
        const QByteArray options = "size=" + QByteArray::number(p_sizeBytes);
        if (!m_dir.isValid() || mount("tmpfs", QFile::encodeName(m_dir.path()).constData(), "tmpfs", 0,
                                      options.constData()) != 0) {
            m_skip = QStringLiteral("mounting a tmpfs is not permitted here");
            return;
        }
        m_mounted = true;
        fill(p_freeBytes);
    }
    ~SmallTmpfs()
    {
        if (m_mounted)
            umount2(QFile::encodeName(m_dir.path()).constData(), MNT_DETACH);
    }
    SmallTmpfs(const SmallTmpfs &) = delete;
    SmallTmpfs &operator=(const SmallTmpfs &) = delete;

    QString skipReason() const { return m_skip; }
    QString path() const { return m_dir.path(); }
    QString filePath(const QString &p_name) const { return QDir(m_dir.path()).filePath(p_name); }
    qint64 freeBytes() const
    {
        struct statvfs info;
        if (statvfs(QFile::encodeName(m_dir.path()).constData(), &info) != 0)
            return -1;
        return qint64(info.f_bavail) * qint64(info.f_frsize);
    }
    // Puts a file in place before the disk is filled (the good copy a save must keep).
    bool place(const QString &p_name, const QByteArray &p_bytes, qint64 p_freeBytes)
    {
        QFile::remove(filePath(QStringLiteral(".filler")));
        QFile file(filePath(p_name));
        if (!file.open(QIODevice::WriteOnly) || file.write(p_bytes) != p_bytes.size() || !file.flush())
            return false;
        file.close();
        fill(p_freeBytes);
        return true;
    }

private:
    void fill(qint64 p_freeBytes)
    {
        QFile filler(filePath(QStringLiteral(".filler")));
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
            return;
        const QByteArray page(4096, 'f');
        while (freeBytes() > p_freeBytes && filler.write(page) == page.size()) {
        }
    }

    QTemporaryDir m_dir;
    QString m_skip;
    bool m_mounted = false;
};

/*
 * Reads the version bytes and the project id from the given offsets of a firmware file and keeps
 * them for later queries.
 */
#include "fwinforeader.h"

#include "userfile.h"

#include <QDebug>
#include <QFile>

namespace {
constexpr int kVersionSize = 4;
constexpr int kProjectIdSize = 20;
} // namespace

FwInfoReader::FwInfoReader(QObject *p_parent) : QObject(p_parent) {}

bool FwInfoReader::read(const QString &p_filePath, int p_versionOffset, int p_projectIdOffset)
{
    // Recorded even when the open fails, which lets FirmwareFileCheck::notice look at this path
    // and report the file missing.
    m_filePath = p_filePath;
    // A user's choice: only a regular file, so that a FIFO cannot hold the window.
    QFile file;
    if (UserFile::open(p_filePath, file) != UserFile::Status::Ok)
        return false;
    file.seek(p_versionOffset);
    // A file that ends early yields fewer bytes, or none, and read still returns true.
    m_version = file.read(kVersionSize);
    file.seek(p_projectIdOffset);
    const QByteArray id = file.read(kProjectIdSize);
    // A shorter id ends at its first zero byte; one that fills all 20 bytes has no terminator and
    // is taken whole.
    const int end = id.indexOf('\0');
    m_projectId = QString::fromLatin1(end < 0 ? id : id.left(end));
    qDebug() << "p_filePath: " << p_filePath;
    qDebug() << "p_versionOffset " << p_versionOffset << m_version.toHex(' ');
    qDebug() << "p_projectIdOffset " << p_projectIdOffset << m_projectId;
    file.close();
    return true;
}

QString FwInfoReader::versionString() const
{
    if (m_version.size() < 3)
        return {};
    // The bytes are stored with the patch number first: 03 02 01 becomes "1.2.3".
    return QStringLiteral("%1.%2.%3")
        .arg(quint8(m_version[2]))
        .arg(quint8(m_version[1]))
        .arg(quint8(m_version[0]));
}

/*
 * Packs a program document and an action document into one zip archive and takes them out again.
 * Reading goes from a path to the file's bytes, whose leading signature then decides between
 * unpacking and taking them as a bare document. Size limits hold for both building and reading.
 * The caller's outputs are assigned only after everything needed has been read, so a failed read
 * leaves them as they were.
 */
#include "projectarchive.h"

#include "userfile.h"
#include "zipentryreader.h"
#include "zipwriter.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtDebug>

const char ProjectArchive::kProgramEntry[] = "tessera.json";
const char ProjectArchive::kActionEntry[] = "action.json";

namespace {

const char kZipSignature[] = {'P', 'K', 3, 4};

bool hasZipSignature(const QByteArray &p_bytes)
{
    return p_bytes.size() >= 4 && p_bytes.startsWith(QByteArray::fromRawData(kZipSignature, 4));
}

// Reads a project file whole: a regular file only (a FIFO would block the open for good),
// and none larger than an archive of two entries within the limit.
bool readWholeFile(const QString &p_path, QByteArray &p_out)
{
    QString reason;
    if (UserFile::readAll(p_path, ProjectArchive::kMaxFileSize, p_out, &reason) == UserFile::Status::Ok)
        return true;
    qWarning() << "project file refused:" << p_path << reason;
    return false;
}

} // namespace

QByteArray ProjectArchive::build(const QByteArray &p_program, const QByteArray &p_actions)
{
    // No archive is made that its own reader would refuse.
    if (p_program.size() > kMaxEntrySize || p_actions.size() > kMaxEntrySize)
        return QByteArray();
    ZipWriter writer;
    if (!writer.addFile(QString::fromLatin1(kProgramEntry), p_program)
        || !writer.addFile(QString::fromLatin1(kActionEntry), p_actions))
        return QByteArray();
    return writer.finish();
}

bool ProjectArchive::unzipBytes(const QByteArray &p_archive, QByteArray &p_program, QByteArray &p_actions)
{
    const ZipEntryReader reader(p_archive, kMaxEntrySize);
    if (!reader.isValid())
        return false;
    const QStringList files = reader.fileNames();
    const QString program = QString::fromLatin1(kProgramEntry);
    const QString actions = QString::fromLatin1(kActionEntry);
    if (!files.contains(program) || !files.contains(actions))
        return false;
    // Both entries go to local buffers first; otherwise a failure on the second would leave the
    // caller with a new program beside old actions.
    QByteArray programBytes;
    QByteArray actionBytes;
    if (!reader.read(program, programBytes) || !reader.read(actions, actionBytes))
        return false;
    p_program = programBytes;
    p_actions = actionBytes;
    return true;
}

bool ProjectArchive::unzipFile(const QString &p_path, QByteArray &p_program, QByteArray &p_actions)
{
    QByteArray bytes;
    return readWholeFile(p_path, bytes) && unzipBytes(bytes, p_program, p_actions);
}

bool ProjectArchive::readFile(const QString &p_path, QByteArray &p_program, QByteArray &p_actions, QString *p_error)
{
    QByteArray bytes;
    const bool ok = readWholeFile(p_path, bytes) && readBytes(bytes, p_program, p_actions);
    // One message covers an unreadable file, a broken archive and an oversized bare document;
    // p_error may be null.
    if (!ok && p_error)
        *p_error = QCoreApplication::translate("ProjectIO", "打开文件失败");
    return ok;
}

bool ProjectArchive::readBytes(const QByteArray &p_file, QByteArray &p_program, QByteArray &p_actions)
{
    // The signature is final: an archive that fails to unpack is not tried again as a bare
    // document.
    if (hasZipSignature(p_file))
        return unzipBytes(p_file, p_program, p_actions);
    // The file step lets through up to 2 * 64 + 1 = 129 MiB, so a bare document of 65 MiB gets
    // this far and is refused here.
    if (p_file.size() > kMaxEntrySize)
        return false;
    p_program = p_file;
    // A bare document brings no actions; clearing keeps those of an earlier project from staying
    // behind.
    p_actions.clear();
    return true;
}

bool ProjectArchive::isZipFile(const QString &p_path)
{
    QFile file;
    return UserFile::open(p_path, file) == UserFile::Status::Ok && hasZipSignature(file.read(4));
}

QByteArray ProjectArchive::newActionDocument()
{
    const QJsonObject object{{QStringLiteral("version"), 1}, {QStringLiteral("actions"), QJsonArray()}};
    return QJsonDocument(object).toJson(QJsonDocument::Indented);
}

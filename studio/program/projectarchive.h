#pragma once

#include <QByteArray>
#include <QString>

// The project archive: the program document ("tessera.json") beside the servo
// actions ("action.json"). A bare document (no archive) is read as well.
class ProjectArchive
{
public:
    static const char kProgramEntry[];
    static const char kActionEntry[];
    // Entries larger than this are refused, whatever their headers declare.
    static constexpr qint64 kMaxEntrySize = 64 * 1024 * 1024;
    // A project file larger than two entries at the limit cannot be a project.
    static constexpr qint64 kMaxFileSize = 2 * kMaxEntrySize + 1024 * 1024;

    // The archive's bytes; empty when it could not be built or an entry is over the limit.
    static QByteArray build(const QByteArray &p_program, const QByteArray &p_actions);
    static bool unzipBytes(const QByteArray &p_archive, QByteArray &p_program, QByteArray &p_actions);
    static bool unzipFile(const QString &p_path, QByteArray &p_program, QByteArray &p_actions);
    // The open command's file step: an archive by its signature, else bare document
    // bytes; false with "打开文件失败" when the file cannot be read.
    static bool readFile(const QString &p_path, QByteArray &p_program, QByteArray &p_actions, QString *p_error);
    // The same for the file's bytes.
    static bool readBytes(const QByteArray &p_file, QByteArray &p_program, QByteArray &p_actions);
    static bool isZipFile(const QString &p_path);
    // What a new project's "action.json" holds: the action document with no actions.
    static QByteArray newActionDocument();
};

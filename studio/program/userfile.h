#pragma once

#include <QByteArray>
#include <QString>

class QFile;

// Opens files a user named (projects, editor texts, firmware images, ...). Only a regular
// file is opened: a FIFO or a device would block the open, or the read, for good.
class UserFile
{
public:
    enum class Status { Ok, CannotOpen, NotRegular, TooLarge, ReadFailed };

    // The whole file when it is a regular file of at most p_maxSize bytes. p_reason, when
    // given, says in a few words for a message box why the file was refused.
    static Status readAll(const QString &p_path, qint64 p_maxSize, QByteArray &p_out, QString *p_reason = nullptr);
    // p_file opened read-only on the path when it names a regular file.
    static Status open(const QString &p_path, QFile &p_file, QString *p_reason = nullptr);
};

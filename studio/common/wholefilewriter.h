#pragma once

#include <QByteArray>
#include <QFileDevice>
#include <QString>

class QIODevice;

// Writes a file whole or not at all. The temporary file is written unbuffered and
// every write is checked before the rename: a buffered QSaveFile loses a short write
// or a full disk in the flush inside commit(), and a truncated file replaces the good
// one. On failure the old file stays as it was.
class WholeFileWriter
{
public:
    explicit WholeFileWriter(const QString &p_path);
    virtual ~WholeFileWriter() = default;

    // A folder that forbids new files still takes the rewrite in place (not atomic then).
    void setDirectWriteFallback(bool p_enabled) { m_directWriteFallback = p_enabled; }
    // The path itself takes the new file: a link, FIFO or device there is replaced, never
    // written through (a save must not reach what a planted link points to).
    void setReplaceLink(bool p_enabled) { m_replaceLink = p_enabled; }
    // With setReplaceLink: the new file's permissions from its creation on, instead of
    // the old file's (or the umask's for a new one).
    void setPermissions(QFileDevice::Permissions p_permissions) { m_permissions = p_permissions; m_hasPermissions = true; }
    bool write(const QByteArray &p_bytes);
    // The same from a device read to its end piece by piece, so a large file is never held whole.
    bool copyFrom(QIODevice &p_source);
    QString errorString() const { return m_error; }

    static bool writeFile(const QString &p_path, const QByteArray &p_bytes, QString *p_error = nullptr);

protected:
    // One piece to the open file; returns the bytes taken or -1. Tests put a failing device here.
    virtual qint64 writeChunk(QIODevice &p_device, const char *p_data, qint64 p_size);

private:
    bool copyChunks(QIODevice &p_source, QFileDevice &p_file);
    bool replacePath(QIODevice &p_source);

    QString m_path;
    QString m_error;
    bool m_directWriteFallback = false;
    bool m_replaceLink = false;
    bool m_hasPermissions = false;
    QFileDevice::Permissions m_permissions;
};

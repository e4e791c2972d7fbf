#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

// Reads entries of a ZIP archive held in memory, trusting none of its numbers:
// every offset and compressed size is checked against the archive's length, and
// inflating stops as soon as the output passes the limit, whatever the headers say.
class ZipEntryReader
{
public:
    ZipEntryReader(const QByteArray &p_archive, qint64 p_maxEntrySize);

    // False when the archive's directory cannot be read; then it holds no entries.
    bool isValid() const { return m_valid; }
    QStringList fileNames() const;
    // A name the directory lists more than once, or empty. Tools differ in which of such
    // entries they show, so a reader that takes one shows another file than they do.
    QString repeatedName() const;
    // The entry's data, or false when it is missing, damaged, larger than the limit
    // or stored in a way this reader does not take (encrypted, not deflate or stored).
    bool read(const QString &p_name, QByteArray &p_out) const;
    // Bytes the last read inflated, kept or not: what a hostile entry cost.
    qint64 lastInflatedBytes() const { return m_lastInflated; }

private:
    struct Entry
    {
        QString name;
        quint16 flags = 0;
        quint16 method = 0;
        quint32 crc = 0;
        quint32 compressedSize = 0;
        quint32 size = 0;
        quint32 localOffset = 0;
    };

    bool readDirectory();
    bool inflateEntry(const Entry &p_entry, qint64 p_dataStart, QByteArray &p_out) const;

    QByteArray m_archive;
    qint64 m_maxEntrySize;
    qint64 m_directoryStart = 0;
    QVector<Entry> m_entries;
    bool m_valid = false;
    mutable qint64 m_lastInflated = 0;
};

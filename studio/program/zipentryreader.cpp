/*
 * Finds the end record of a ZIP archive, walks the central directory once at construction and
 * later hands out entries by name. A directory that fails a check leaves no entries, so lookups
 * need no validity test of their own. Reading an entry goes from the directory's numbers to its
 * local header, then to copying or inflating, and last to a test of length and checksum. Offsets
 * and sizes are unsigned 32-bit fields added up in 64 bits, so the sums cannot wrap around.
 */
#include "zipentryreader.h"

#include <QSet>
#include <QtDebug>

#include <zlib.h>

namespace {

const quint32 kLocalSignature = 0x04034B50;
const quint32 kDirectorySignature = 0x02014B50;
const quint32 kEndSignature = 0x06054B50;
// The header and record sizes cover the fixed part only; names, extra fields and comments follow
// it and are added from their length fields.
const int kLocalHeaderSize = 30;
const int kDirectoryHeaderSize = 46;
const int kEndRecordSize = 22;
const int kMaxCommentSize = 0xFFFF;
const quint16 kFlagEncrypted = 0x0001;
const quint16 kFlagUtf8 = 0x0800;
const quint16 kMethodStored = 0;
const quint16 kMethodDeflate = 8;
const int kInflateChunk = 64 * 1024;

quint16 le16(const QByteArray &p_bytes, qint64 p_at)
{
    // Read as unsigned bytes, since a signed char would carry its sign into the result: 50 4B
    // gives 0x4B50. There is no bounds check here; callers make sure the bytes lie inside the
    // archive.
    const auto *b = reinterpret_cast<const uchar *>(p_bytes.constData() + p_at);
    return quint16(b[0] | (b[1] << 8));
}

quint32 le32(const QByteArray &p_bytes, qint64 p_at)
{
    const auto *b = reinterpret_cast<const uchar *>(p_bytes.constData() + p_at);
    // Each byte is widened to unsigned before shifting, as a high byte shifted by 24 would not fit
    // a signed int.
    return quint32(b[0]) | (quint32(b[1]) << 8) | (quint32(b[2]) << 16) | (quint32(b[3]) << 24);
}

} // namespace

ZipEntryReader::ZipEntryReader(const QByteArray &p_archive, qint64 p_maxEntrySize)
    : m_archive(p_archive), m_maxEntrySize(p_maxEntrySize)
{
    // A directory that breaks off halfway has already filled in some entries; they are dropped so
    // that no partial list is offered.
    m_valid = readDirectory();
    if (!m_valid)
        m_entries.clear();
}

QStringList ZipEntryReader::fileNames() const
{
    QStringList names;
    for (const Entry &entry : m_entries)
        names << entry.name;
    return names;
}

QString ZipEntryReader::repeatedName() const
{
    QSet<QString> seen;
    for (const Entry &entry : m_entries) {
        if (seen.contains(entry.name))
            return entry.name;
        seen.insert(entry.name);
    }
    return QString();
}

bool ZipEntryReader::readDirectory()
{
    const qint64 length = m_archive.size();
    if (length < kEndRecordSize)
        return false;
    // The end record sits at the end, before a comment of at most 64 KiB.
    qint64 end = -1;
    // For an archive of 100000 bytes the search runs from 99978 down to 34443, which is the length
    // less 22 and less 65535.
    const qint64 lowest = qMax<qint64>(0, length - kEndRecordSize - kMaxCommentSize);
    for (qint64 at = length - kEndRecordSize; at >= lowest; --at) {
        // The signature alone is not enough: the comment length at offset 20 must also fit into
        // the bytes that remain. Bytes left over after the comment are accepted.
        if (le32(m_archive, at) == kEndSignature && at + kEndRecordSize + le16(m_archive, at + 20) <= length) {
            end = at;
            break;
        }
    }
    if (end < 0)
        return false;
    const quint16 count = le16(m_archive, end + 10);
    const qint64 directorySize = le32(m_archive, end + 12);
    const qint64 directoryStart = le32(m_archive, end + 16);
    // ZIP64 archives (all-ones markers) are never written for projects.
    if (count == 0xFFFF || directoryStart == 0xFFFFFFFF || directoryStart + directorySize > end)
        return false;
    // Kept as the upper limit for entry data, which read() holds each local header and its data
    // to.
    m_directoryStart = directoryStart;

    qint64 at = directoryStart;
    const qint64 directoryEnd = directoryStart + directorySize;
    for (int i = 0; i < count; ++i) {
        // The fixed header must fit before its fields are read, and the variable parts are tested
        // once their lengths are known. A count larger than the directory really holds therefore
        // ends in a refusal.
        if (at + kDirectoryHeaderSize > directoryEnd || le32(m_archive, at) != kDirectorySignature)
            return false;
        const qint64 nameSize = le16(m_archive, at + 28);
        const qint64 extraSize = le16(m_archive, at + 30);
        const qint64 commentSize = le16(m_archive, at + 32);
        const qint64 next = at + kDirectoryHeaderSize + nameSize + extraSize + commentSize;
        if (next > directoryEnd)
            return false;
        Entry entry;
        entry.flags = le16(m_archive, at + 8);
        entry.method = le16(m_archive, at + 10);
        entry.crc = le32(m_archive, at + 16);
        entry.compressedSize = le32(m_archive, at + 20);
        entry.size = le32(m_archive, at + 24);
        entry.localOffset = le32(m_archive, at + 42);
        // Taken with its length: a name holding a NUL byte must not end there and pass for another.
        const QByteArray name = m_archive.mid(int(at + kDirectoryHeaderSize), int(nameSize));
        // Without the flag each byte becomes one Latin-1 character, so a name in another encoding
        // still gives a usable key, though not its intended letters.
        entry.name = (entry.flags & kFlagUtf8) ? QString::fromUtf8(name.constData(), name.size())
                                               : QString::fromLatin1(name.constData(), name.size());
        m_entries << entry;
        at = next;
    }
    return true;
}

bool ZipEntryReader::read(const QString &p_name, QByteArray &p_out) const
{
    // Reset first, so that a refused or stored entry reports 0 and not the figure of the read
    // before.
    m_lastInflated = 0;
    const Entry *found = nullptr;
    for (const Entry &entry : m_entries) {
        // The first entry of that name wins; repeatedName() tells whether there are others.
        if (entry.name == p_name) {
            found = &entry;
            break;
        }
    }
    if (!found)
        return false;
    const Entry &entry = *found;
    // Because inflateEntry() stops at the declared size, this one test also bounds what inflating
    // can keep.
    if (qint64(entry.size) > m_maxEntrySize) {
        qWarning() << "archive entry too large:" << entry.name << entry.size;
        return false;
    }
    if ((entry.flags & kFlagEncrypted) || (entry.method != kMethodStored && entry.method != kMethodDeflate))
        return false;
    // The entry's data must lie between its local header and the directory.
    const qint64 local = entry.localOffset;
    // The directory start lies before the end record, so a header that ends by there can be read
    // without leaving the archive.
    if (local + kLocalHeaderSize > m_directoryStart || le32(m_archive, local) != kLocalSignature)
        return false;
    // The lengths come from the local header, as its extra field may differ from the directory's.
    // A header at 0 with a name of 12 bytes and no extra field puts the data at 42.
    const qint64 dataStart = local + kLocalHeaderSize + le16(m_archive, local + 26) + le16(m_archive, local + 28);
    if (dataStart + qint64(entry.compressedSize) > m_directoryStart) {
        qWarning() << "archive entry reaches past its data:" << entry.name;
        return false;
    }

    QByteArray data;
    if (entry.method == kMethodStored) {
        // Stored data is a plain copy, so two different sizes contradict each other.
        if (entry.compressedSize != entry.size)
            return false;
        data = m_archive.mid(int(dataStart), int(entry.size));
    } else if (!inflateEntry(entry, dataStart, data)) {
        return false;
    }
    // Covers both methods. Inflating only guards against too much output; a stream that ends
    // properly but gives too little is caught here.
    if (data.size() != qint64(entry.size)
        || quint32(crc32(0, reinterpret_cast<const Bytef *>(data.constData()), uInt(data.size()))) != entry.crc) {
        qWarning() << "archive entry damaged:" << entry.name;
        return false;
    }
    // Set only after all checks, so a failed read leaves p_out as it was.
    p_out = data;
    return true;
}

bool ZipEntryReader::inflateEntry(const Entry &p_entry, qint64 p_dataStart, QByteArray &p_out) const
{
    z_stream stream{};
    // Negative window bits select raw deflate: ZIP entries carry no zlib header or trailer, and
    // the checksum is in the ZIP headers.
    if (inflateInit2(&stream, -MAX_WBITS) != Z_OK)
        return false;
    // zlib's input pointer is not const, but inflate() does not write through it, so the shared
    // archive bytes stay unchanged.
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(m_archive.constData() + p_dataStart));
    stream.avail_in = uInt(p_entry.compressedSize);
    QByteArray out;
    char chunk[kInflateChunk];
    int result = Z_OK;
    // Never more than the declared size (itself within the limit): a bomb stops at once.
    while (result != Z_STREAM_END) {
        stream.next_out = reinterpret_cast<Bytef *>(chunk);
        stream.avail_out = kInflateChunk;
        result = inflate(&stream, Z_NO_FLUSH);
        // This also ends the loop on Z_BUF_ERROR, which zlib gives when input that was cut short
        // allows no further progress.
        if (result != Z_OK && result != Z_STREAM_END)
            break;
        const int produced = kInflateChunk - int(stream.avail_out);
        // Counted before the size test, so output that is then thrown away is included.
        m_lastInflated += produced;
        // An entry that declares 100 bytes but fills the first chunk is dropped after that one
        // round of 64 KiB, with nothing appended.
        if (out.size() + qint64(produced) > qint64(p_entry.size)) {
            qWarning() << "archive entry inflates past its size:" << p_entry.name;
            result = Z_DATA_ERROR;
            break;
        }
        out.append(chunk, produced);
        // No output, no input left and no end mark: another round could not get further.
        if (produced == 0 && stream.avail_in == 0 && result != Z_STREAM_END) {
            result = Z_DATA_ERROR;
            break;
        }
    }
    inflateEnd(&stream);
    if (result != Z_STREAM_END)
        return false;
    p_out = out;
    return true;
}

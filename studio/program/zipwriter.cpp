/*
 * Collects local entries and directory records in two byte arrays and joins them, with an end
 * record, into an archive. A file is checksummed and deflated before either array is touched, so a
 * failure leaves both as they were. The two records of an entry repeat the same values and must
 * stay in step. finish() builds a new array and changes no state, so files can still be added and
 * the archive finished again.
 */
#include "zipwriter.h"

#include <QDateTime>

#include <algorithm>

#include <zlib.h>

namespace {

constexpr quint32 kLocalSignature = 0x04034B50;
constexpr quint32 kCentralSignature = 0x02014B50;
constexpr quint32 kEndSignature = 0x06054B50;
constexpr quint16 kVersionNeeded = 20;
constexpr quint16 kVersionMadeBy = (3 << 8) | 20; // Unix, so that the permissions below are read
// The Unix mode sits in the upper 16 bits of the external attributes: a regular file, writable by
// its owner and readable by everyone.
constexpr quint32 kFilePermissions = 0100644u << 16;
constexpr quint16 kUtf8NameFlag = 1 << 11;

// Lowest byte first: 0x04034B50 in 4 bytes becomes 50 4B 03 04. Bits beyond p_bytes are cut off.
void putLe(QByteArray &p_out, quint32 p_value, int p_bytes)
{
    for (int i = 0; i < p_bytes; ++i)
        p_out.append(char((p_value >> (8 * i)) & 0xFF));
}

bool rawDeflate(const QByteArray &p_data, QByteArray &p_out)
{
    z_stream stream{};
    // Negative window bits leave out the zlib header and trailer, which a ZIP entry must not have.
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return false;
    // deflateBound() gives the largest possible output, so a single deflate() call with Z_FINISH
    // can complete. Any result but Z_STREAM_END then counts as failure.
    p_out.resize(int(deflateBound(&stream, uLong(p_data.size()))));
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(p_data.constData()));
    stream.avail_in = uInt(p_data.size());
    stream.next_out = reinterpret_cast<Bytef *>(p_out.data());
    stream.avail_out = uInt(p_out.size());
    const int result = deflate(&stream, Z_FINISH);
    p_out.resize(int(stream.total_out));
    deflateEnd(&stream);
    return result == Z_STREAM_END;
}

} // namespace

ZipWriter::ZipWriter()
{
    // Taken once, so all entries of an archive carry the time at which the writer was made.
    const QDateTime now = QDateTime::currentDateTime();
    const QDate date = now.date();
    const QTime time = now.time();
    // Hours, minutes and two-second steps packed in 5, 6 and 5 bits: 14:30:50 gives 14, 30 and 25,
    // together 0x73D9. An odd second is rounded down.
    m_dosTime = quint16((time.hour() << 11) | (time.minute() << 5) | (time.second() / 2));
    // Years count from 1980, so 2000 is stored as 20; a clock set earlier gives 0 in place of a
    // negative number.
    m_dosDate = quint16((std::max(date.year() - 1980, 0) << 9) | (date.month() << 5) | date.day());
}

bool ZipWriter::addFile(const QString &p_name, const QByteArray &p_data)
{
    const QByteArray name = p_name.toUtf8();
    // ASCII bytes mean the same with or without the UTF-8 flag, so it is set only when some byte
    // needs it.
    const bool asciiName = std::none_of(name.begin(), name.end(), [](char p_c) { return uchar(p_c) >= 0x80; });
    const quint16 flags = asciiName ? 0 : kUtf8NameFlag;
    const quint32 crc = quint32(crc32(crc32(0L, Z_NULL, 0), reinterpret_cast<const Bytef *>(p_data.constData()),
                                      uInt(p_data.size())));
    QByteArray data;
    quint16 method = 8;
    if (!rawDeflate(p_data, data))
        return false;
    // Equal size also goes to stored, which saves the inflating. Empty data always ends here,
    // since even an empty deflate stream takes some bytes.
    if (data.size() >= p_data.size()) {
        data = p_data;
        method = 0;
    }
    // Taken before anything is appended, so it points at this entry's local header. After a first
    // entry with a 5-byte name and 10 bytes of data the next offset is 45.
    const quint32 offset = quint32(m_local.size());

    m_local.reserve(m_local.size() + 30 + name.size() + data.size());
    putLe(m_local, kLocalSignature, 4);
    putLe(m_local, kVersionNeeded, 2);
    putLe(m_local, flags, 2);
    putLe(m_local, method, 2);
    putLe(m_local, m_dosTime, 2);
    putLe(m_local, m_dosDate, 2);
    putLe(m_local, crc, 4);
    // Compressed size first, then the original size; for a stored entry the two are equal.
    putLe(m_local, quint32(data.size()), 4);
    putLe(m_local, quint32(p_data.size()), 4);
    putLe(m_local, quint32(name.size()), 2);
    putLe(m_local, 0, 2);
    m_local.append(name);
    m_local.append(data);

    putLe(m_directory, kCentralSignature, 4);
    putLe(m_directory, kVersionMadeBy, 2);
    putLe(m_directory, kVersionNeeded, 2);
    putLe(m_directory, flags, 2);
    putLe(m_directory, method, 2);
    putLe(m_directory, m_dosTime, 2);
    putLe(m_directory, m_dosDate, 2);
    putLe(m_directory, crc, 4);
    putLe(m_directory, quint32(data.size()), 4);
    putLe(m_directory, quint32(p_data.size()), 4);
    putLe(m_directory, quint32(name.size()), 2);
    putLe(m_directory, 0, 2); // extra field
    putLe(m_directory, 0, 2); // comment
    putLe(m_directory, 0, 2); // disk
    putLe(m_directory, 0, 2); // internal attributes
    putLe(m_directory, kFilePermissions, 4);
    putLe(m_directory, offset, 4);
    m_directory.append(name);
    ++m_count;
    return true;
}

QByteArray ZipWriter::finish()
{
    QByteArray archive = m_local + m_directory;
    putLe(archive, kEndSignature, 4);
    putLe(archive, 0, 2);
    putLe(archive, 0, 2);
    // The count appears twice, for this disk and for the whole archive, which are the same in a
    // single-part archive.
    putLe(archive, quint32(m_count), 2);
    putLe(archive, quint32(m_count), 2);
    putLe(archive, quint32(m_directory.size()), 4);
    // The directory follows the local entries directly, so their total length is also its start
    // offset.
    putLe(archive, quint32(m_local.size()), 4);
    putLe(archive, 0, 2);
    return archive;
}

/*
 * Builds ZIP archives in memory whose headers may disagree with the data they describe. buildZip
 * compresses an entry with rawDeflate unless it brings its own stream, such as one from zeroBomb,
 * and writes the numbers with putLe. Local entries and central directory grow side by side and are
 * joined at the end, since the directory needs each entry's offset.
 */
#pragma once

// Deflate ZIP archives built byte by byte, so a test can make their headers say anything.

#include <QByteArray>
#include <QList>

#include <zlib.h>

namespace zipfixture {

inline QByteArray rawDeflate(const QByteArray &p_data)
{
    z_stream stream{};
    // Negative window bits give a bare deflate stream without zlib header or checksum, the form a
    // ZIP entry stores.
    deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 9, Z_DEFAULT_STRATEGY);
    // deflateBound gives the worst-case size, so a single deflate call with Z_FINISH can complete;
    // the array is cut to the real length afterwards.
    QByteArray out(int(deflateBound(&stream, uLong(p_data.size()))), Qt::Uninitialized);
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(p_data.constData()));
    stream.avail_in = uInt(p_data.size());
    stream.next_out = reinterpret_cast<Bytef *>(out.data());
    stream.avail_out = uInt(out.size());
    deflate(&stream, Z_FINISH);
    out.resize(int(stream.total_out));
    deflateEnd(&stream);
    return out;
}

// One archive entry as the test wants it written, lies in its headers included.
struct ZipFixtureEntry
{
    QByteArray name;
    QByteArray data;
    qint64 declaredSize = -1;       // uncompressed size in the directory; -1: the true one
    qint64 declaredCompressed = -1; // compressed size in the directory; -1: the true one
    QByteArray compressed;          // deflate data to store instead of compressing data
};

// Lowest byte first: 0x04034B50 in 4 bytes becomes 50 4B 03 04. Bits above p_bytes are dropped.
inline void putLe(QByteArray &p_out, quint32 p_value, int p_bytes)
{
    for (int i = 0; i < p_bytes; ++i)
        p_out.append(char((p_value >> (8 * i)) & 0xFF));
}

inline QByteArray buildZip(const QList<ZipFixtureEntry> &p_entries)
{
    QByteArray archive;
    QByteArray directory;
    for (const ZipFixtureEntry &entry : p_entries) {
        // The test is for null, so an empty but non-null array is stored as a stream of no bytes.
        const QByteArray compressed = entry.compressed.isNull() ? rawDeflate(entry.data) : entry.compressed;
        // The checksum covers data even when compressed is given, so it matches the inflated bytes
        // only if data holds them too.
        const quint32 crc = quint32(crc32(0, reinterpret_cast<const Bytef *>(entry.data.constData()),
                                          uInt(entry.data.size())));
        const quint32 size = quint32(entry.declaredSize >= 0 ? entry.declaredSize : entry.data.size());
        const quint32 packed = quint32(entry.declaredCompressed >= 0 ? entry.declaredCompressed : compressed.size());
        // Taken before the local header is appended, so it points at that header's first byte.
        const quint32 offset = quint32(archive.size());
        putLe(archive, 0x04034B50, 4);
        putLe(archive, 20, 2);
        putLe(archive, 0, 2);
        putLe(archive, 8, 2);
        putLe(archive, 0, 4);
        putLe(archive, crc, 4);
        putLe(archive, packed, 4);
        putLe(archive, size, 4);
        putLe(archive, quint32(entry.name.size()), 2);
        putLe(archive, 0, 2);
        archive += entry.name + compressed;
        putLe(directory, 0x02014B50, 4);
        putLe(directory, 20, 2);
        putLe(directory, 20, 2);
        putLe(directory, 0, 2);
        putLe(directory, 8, 2);
        putLe(directory, 0, 4);
        putLe(directory, crc, 4);
        putLe(directory, packed, 4);
        putLe(directory, size, 4);
        putLe(directory, quint32(entry.name.size()), 2);
        putLe(directory, 0, 2);
        putLe(directory, 0, 2);
        putLe(directory, 0, 2);
        putLe(directory, 0, 2);
        putLe(directory, 0, 4);
        putLe(directory, offset, 4);
        directory += entry.name;
    }
    const quint32 directoryStart = quint32(archive.size());
    archive += directory;
    putLe(archive, 0x06054B50, 4);
    putLe(archive, 0, 4);
    putLe(archive, quint32(p_entries.size()), 2);
    putLe(archive, quint32(p_entries.size()), 2);
    putLe(archive, quint32(directory.size()), 4);
    putLe(archive, directoryStart, 4);
    putLe(archive, 0, 2);
    return archive;
}

// Deflate data that inflates to p_megabytes MiB of zeros.
inline QByteArray zeroBomb(int p_megabytes)
{
    z_stream stream{};
    deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 9, Z_DEFAULT_STRATEGY);
    const QByteArray zeros(1024 * 1024, '\0');
    QByteArray out;
    char chunk[16384];
    for (int i = 0; i < p_megabytes; ++i) {
        stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(zeros.constData()));
        stream.avail_in = uInt(zeros.size());
        // Only the last MiB finishes the stream; with p_megabytes at 0 the loop never runs and the
        // result is empty.
        const int flush = i + 1 == p_megabytes ? Z_FINISH : Z_NO_FLUSH;
        // A full chunk may mean more output is waiting, so deflate runs again until it leaves
        // space unused.
        do {
            stream.next_out = reinterpret_cast<Bytef *>(chunk);
            stream.avail_out = sizeof chunk;
            deflate(&stream, flush);
            out.append(chunk, int(sizeof chunk - stream.avail_out));
        } while (stream.avail_out == 0);
    }
    deflateEnd(&stream);
    return out;
}

} // namespace zipfixture

#include "wholefilewriter.h"

#include <QBuffer>
#include <QSaveFile>
#include <QtDebug>

namespace {

const qint64 kChunkSize = 64 * 1024;

} // namespace

WholeFileWriter::WholeFileWriter(const QString &p_path) : m_path(p_path) {}

bool WholeFileWriter::write(const QByteArray &p_bytes)
{
    QBuffer source;
    source.setData(p_bytes);
    source.open(QIODevice::ReadOnly);
    return copyFrom(source);
}

bool WholeFileWriter::copyFrom(QIODevice &p_source)
{
    m_error.clear();
    QSaveFile file(m_path);
    file.setDirectWriteFallback(m_directWriteFallback);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        m_error = file.errorString();
        qWarning() << "cannot open for writing:" << m_path << m_error;
        return false;
    }
    qint64 done = 0;
    while (!p_source.atEnd()) {
        const QByteArray chunk = p_source.read(kChunkSize);
        if (chunk.isEmpty()) {
            m_error = p_source.errorString();
            qWarning() << "read failed after" << done << "bytes:" << m_path << m_error;
            file.cancelWriting();
            return false;
        }
        qint64 taken = 0;
        while (taken < chunk.size()) {
            const qint64 size = chunk.size() - taken;
            const qint64 written = writeChunk(file, chunk.constData() + taken, size);
            if (written <= 0 || written > size) {
                m_error = file.error() != QFileDevice::NoError ? file.errorString()
                                                                : QStringLiteral("short write (disk full?)");
                qWarning() << "write failed after" << done + taken << "bytes:" << m_path << m_error;
                file.cancelWriting();
                return false;
            }
            taken += written;
        }
        done += taken;
    }
    if (!file.flush() || file.error() != QFileDevice::NoError) {
        m_error = file.errorString();
        qWarning() << "flush failed:" << m_path << m_error;
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        m_error = file.errorString();
        qWarning() << "commit failed:" << m_path << m_error;
        return false;
    }
    return true;
}

bool WholeFileWriter::writeFile(const QString &p_path, const QByteArray &p_bytes, QString *p_error)
{
    WholeFileWriter writer(p_path);
    const bool ok = writer.write(p_bytes);
    if (!ok && p_error)
        *p_error = writer.errorString();
    return ok;
}

qint64 WholeFileWriter::writeChunk(QIODevice &p_device, const char *p_data, qint64 p_size)
{
    return p_device.write(p_data, p_size);
}

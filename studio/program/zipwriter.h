#pragma once

#include <QByteArray>
#include <QString>

// Builds a ZIP archive in memory: each entry deflated, or stored when deflating
// does not make it smaller.
class ZipWriter
{
public:
    ZipWriter();

    bool addFile(const QString &p_name, const QByteArray &p_data);
    // The finished archive; entries added later are not in it.
    QByteArray finish();

private:
    QByteArray m_local;
    QByteArray m_directory;
    int m_count = 0;
    quint16 m_dosTime = 0;
    quint16 m_dosDate = 0;
};

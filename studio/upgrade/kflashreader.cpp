/*
 * Opens a firmware package as a zip archive and takes its version from the flash-list.json at its
 * root.
 */
#include "kflashreader.h"

#include "jsonutil.h"

#include <QtGui/private/qzipreader_p.h>

bool KFlashReader::read(const QString &p_path)
{
    filePath = p_path;
    QZipReader zip(p_path);
    if (zip.status() != QZipReader::NoError || !zip.isReadable())
        return false;
    const QVector<QZipReader::FileInfo> entries = zip.fileInfoList();
    // The directory is scanned on demand, so a damaged archive may show only now.
    if (zip.status() != QZipReader::NoError)
        return false;
    for (const QZipReader::FileInfo &entry : entries) {
        if (entry.filePath != QLatin1String("flash-list.json"))
            continue;
        const QJsonObject list = jsonFromByteArray(zip.fileData(entry.filePath));
        // Without this key version keeps its earlier value and the read still succeeds.
        if (list.contains(QLatin1String("version")))
            version = list.value(QLatin1String("version")).toString();
        return true;
    }
    return false;
}

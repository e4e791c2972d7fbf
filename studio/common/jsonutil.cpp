/*
 * Converts between JSON objects and the bytes, files, strings, sizes and string lists used around
 * them. The readers signal failure by an empty object, so a caller cannot tell an unreadable or
 * malformed file from one that holds {}. On the writing side jsonToFile reports success and leaves
 * the disk work to WholeFileWriter.
 */
#include "jsonutil.h"

#include "wholefilewriter.h"

#include <QFile>
#include <QJsonDocument>
#include <QtDebug>

QJsonObject jsonFromByteArray(const QByteArray &p_bytes)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(p_bytes, &error);
    if (error.error != QJsonParseError::NoError) {
        qWarning() << "jsonFromByteArray " << error.errorString() << QString::fromUtf8(p_bytes);
        return QJsonObject();
    }
    // Valid JSON with an array at its top level also comes back as an empty object, without a
    // warning.
    return document.object();
}

QJsonObject jsonFromFile(const QString &p_path)
{
    QFile file(p_path);
    if (!file.open(QIODevice::ReadOnly))
        return QJsonObject();
    const QByteArray bytes = file.readAll();
    file.close();
    return QJsonDocument::fromJson(bytes).object();
}

bool jsonToFile(const QJsonObject &p_object, const QString &p_path)
{
    return WholeFileWriter::writeFile(p_path, QJsonDocument(p_object).toJson());
}

QString jsonStringValue(const QJsonObject &p_object, const QString &p_key)
{
    if (!p_object.contains(p_key))
        return QString();
    return p_object.value(p_key).toString();
}

QString jsonToString(const QJsonObject &p_object)
{
    return QString::fromUtf8(QJsonDocument(p_object).toJson());
}

QJsonObject sizeToJson(const QSize &p_size)
{
    QJsonObject object;
    object.insert(QStringLiteral("w"), p_size.width());
    object.insert(QStringLiteral("h"), p_size.height());
    return object;
}

QSize sizeFromJson(const QJsonObject &p_object)
{
    // A missing or non-numeric side reads as 0, so {"w": 40} gives 40 x 0.
    return QSize(p_object.value(QStringLiteral("w")).toInt(),
                 p_object.value(QStringLiteral("h")).toInt());
}

QStringList jsonArrayToStringList(const QJsonArray &p_array)
{
    QStringList list;
    list.reserve(p_array.size());
    // A non-string element becomes an empty string, which keeps list positions equal to array
    // positions.
    for (const QJsonValue &value : p_array)
        list.append(value.toString());
    return list;
}

#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QSize>
#include <QString>
#include <QStringList>

QJsonObject jsonFromByteArray(const QByteArray &p_bytes);
QJsonObject jsonFromFile(const QString &p_path);
// Written whole or not at all; false when the file could not be written.
bool jsonToFile(const QJsonObject &p_object, const QString &p_path);
QString jsonStringValue(const QJsonObject &p_object, const QString &p_key);
QString jsonToString(const QJsonObject &p_object);
QJsonObject sizeToJson(const QSize &p_size);
QSize sizeFromJson(const QJsonObject &p_object);
QStringList jsonArrayToStringList(const QJsonArray &p_array);

#pragma once

#include <QJsonArray>

// An array holding one element. Braces around a single QJsonArray build a copy of it
// under clang but a one-element array under gcc; this builds the same under both.
inline QJsonArray one(const QJsonValue &p_element)
{
    QJsonArray array;
    array.append(p_element);
    return array;
}

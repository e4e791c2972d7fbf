#pragma once

#include <QMap>
#include <QString>

namespace code_gen {

// The keyword pairs of the line-based Python-to-C translator.
class PythonToCKeywords
{
public:
    // Python text to C text, in key order.
    static const QMap<QString, QString> &pythonToCKeywords();
    // Every pair replaced over the whole text, key by key in that order.
    static QString applyPythonToCKeywords(const QString &p_source);
};

} // namespace code_gen

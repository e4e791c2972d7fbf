/*
 * Rewrites Python text towards C by plain substring replacement, driven by one table of pairs.
 */
#include "pythontockeywords.h"

namespace code_gen {

const QMap<QString, QString> &PythonToCKeywords::pythonToCKeywords()
{
    static const QMap<QString, QString> table = {
        {"\t", "    "}, {" and ", "&&"}, {" or ", "||"}, {"#", "//"}, {"'", "\""}, {":", ""},
        {"False", "false"}, {"Halcyon.", ""}, {"True", "true"}, {"def", "void"},
        {"elif", "else if"}, {"import Halcyon", ""}, {"not", "!"}, {"print", "Printf"},
    };
    return table;
}

QString PythonToCKeywords::applyPythonToCKeywords(const QString &p_source)
{
    QString text = p_source;
    const QMap<QString, QString> &pairs = pythonToCKeywords();
    // QMap iterates in key order, so that order and not the listing decides the sequence, and each
    // replacement sees the results of earlier ones: "a and not b" becomes "a&&not b", then "a&&!
    // b".
    for (auto it = pairs.constBegin(); it != pairs.constEnd(); ++it)
        text.replace(it.key(), it.value());
    return text;
}

} // namespace code_gen
